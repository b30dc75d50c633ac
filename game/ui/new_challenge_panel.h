// Announces a challenge mode that a main-mode win has just opened, with play-now and
// continue buttons.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel.h"

namespace pondra {

class NewChallengePanel : public Panel {
  public:
    static inline eng::Ref<NewChallengePanel> Instance;

    eng::Ref<eng::Text> modeText;
    GameMode currentMode = GameMode::emoji;

    void SetUp(GameMode mode);
    /// Starts the new mode at its unlocked level.
    void PlayNow();
    /// Credits the win's coins and goes on in the main mode.
    void ContinueNormalMode();
    void OnBack() override { ContinueNormalMode(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<NewChallengePanel>& t);
};

}  // namespace pondra
