// The IQ-pack screen: one button per pack of ten levels, each opening at a main-mode level
// from a remotely tunable table, with a "coming soon" button for packs not made yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class IQPackButton : public eng::Component {
  public:
    /// Levels in one pack.
    static constexpr int kLevelsPerPack = 10;

    /// The pack; -1 is a coming-soon button.
    int idPack = -1;
    /// The main-mode level that opens the pack.
    int levelUnlock = 0;
    eng::Ref<eng::Text> unlockText;
    eng::Ref<eng::Text> completeText;
    eng::Ref<eng::Image> mainImg;
    eng::SpritePtr lockPackImg;
    eng::SpritePtr unlockPackImg;
    eng::Ref<eng::Image> completeImg;
    eng::SpritePtr normalSprite;
    eng::SpritePtr completeSprite;
    /// The unlocked main-mode level when last drawn.
    float currentLevel = 0.0f;
    eng::Ref<eng::GameObject> completeObj;
    /// One marker per level of the pack, lit once that level is won.
    std::vector<eng::Ref<eng::Image>> stepMarkers;
    eng::Color stepDoneColor{1.0f, 0.82f, 0.4f, 1.0f};
    eng::Color stepTodoColor{1.0f, 1.0f, 1.0f, 0.35f};

    void SetUp();
    /// False for the coming-soon button and for a pack whose first level does not ship.
    bool HasLevels() const;
    void OnClickBtn();
    bool isUnlocked() const;
    /// Levels of this pack won at least once.
    int LevelsDone() const;

    static void Reflect(eng::TypeBuilder<IQPackButton>& t);

  protected:
    void OnEnable() override { SetUp(); }

  private:
    void ShowMessage(const std::string& key, const std::string& suffix = "");
};

class IQPackPanel : public Panel {
  public:
    static inline eng::Ref<IQPackPanel> Instance;
    /// The table used when the store holds none.
    static inline const std::string kDefaultUnlockTable = "30,60,90,120,150";

    /// Packs that exist.
    int totalPackAvalble = 1;
    std::vector<eng::Ref<IQPackButton>> iQPackButtons;
    /// Main-mode level needed for pack i.
    std::vector<int> unlockPack;
    std::string unlock_iq_pack;
    std::vector<int> unlock_iq_pack_list;

    void PostInit() override;
    /// Reads the unlock table and hands each pack button its level.
    void LoadUnlockTable();
    void Show() override;
    void OnClickExitBtn();
    /// The back key leaves for the home screen, as the exit button does.
    void OnBack() override { OnClickExitBtn(); }
    static bool IsPackComplete(int idPack);

    static void Reflect(eng::TypeBuilder<IQPackPanel>& t);
};

}  // namespace pondra
