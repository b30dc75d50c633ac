// One level button of the level-selection pages: its number, and whether it is done,
// current, locked or (for special levels) still to be opened by a video.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"

namespace pondra {

class LevelBtn : public eng::Component {
  public:
    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Text> levelTmp;
    eng::Ref<eng::GameObject> currentObj;
    eng::Ref<eng::GameObject> doneObj;
    eng::Ref<eng::GameObject> lockObj;
    bool isLock = false;
    int level = 1;
    GameMode mode = GameMode::VizirIrav;
    /// The video icon of a special level not opened yet.
    eng::Ref<eng::GameObject> iconAds;
    eng::Color currentColor = eng::Color::White();
    eng::Color doneColor = eng::Color::White();
    eng::Color lockColor = eng::Color::White();
    eng::Color normalColor = eng::Color::White();

    void SetUp(int level, GameMode mode);
    void OnClick();

    /// Main-mode levels a special level asks for: ten for each.
    static constexpr int kMainLevelsPerSpecial = 10;
    /// Whether main-mode progress has earned special level `specialLevel`.
    static bool IsSpecialEarned(int specialLevel);

    static void Reflect(eng::TypeBuilder<LevelBtn>& t);

  private:
    void SetMarkers(eng::GameObject* shown);
    void PlayNow(GameMode playMode);
};

}  // namespace pondra
