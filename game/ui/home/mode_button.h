// The challenge-mode buttons of the home screen: each shows how many of its open levels are
// done ("03/15"), a badge while some are left, and a locked look until the main-mode level
// that opens it; the manager starts a mode at its next level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"

namespace pondra {

class ModeButton : public eng::Component {
  public:
    GameMode mode = GameMode::emoji;
    /// Progress: levels done / levels open.
    eng::Ref<eng::Text> text;
    /// The levels-left badge.
    eng::Ref<eng::GameObject> notiObj;
    /// The main-mode level that opens the mode.
    int levelToUnlockMode = 15;
    eng::Ref<eng::Button> button;
    eng::SpritePtr lockNormal;
    eng::SpritePtr lockPress;
    eng::SpritePtr unlockNormal;
    eng::SpritePtr unlockPress;

    /// Redraws the progress, the badge and the look (also on enable).
    void Refresh();
    void OnSelected();
    bool isLocked() const;

    /// "03/15": both numbers with a leading zero below ten.
    static std::string ProgressText(int done, int open);

    static void Reflect(eng::TypeBuilder<ModeButton>& t);

  protected:
    void OnEnable() override { Refresh(); }

  private:
    void ShowLook(bool locked);
};

class ModeButtonManager : public eng::Component {
  public:
    eng::Ref<eng::GameObject> holder;
    std::vector<eng::Ref<ModeButton>> buttons;

    /// Takes the buttons from the holder's children when none are listed.
    void SetUp();
    void OnSelected(GameMode mode);

    static void Reflect(eng::TypeBuilder<ModeButtonManager>& t);

  protected:
    void Awake() override { SetUp(); }
};

}  // namespace pondra
