// Shown when the last available level of a challenge mode was passed.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel.h"

namespace pondra {

class FinishChallengePanel : public Panel {
  public:
    static inline eng::Ref<FinishChallengePanel> Instance;

    eng::Ref<eng::Text> modeText;
    GameMode currentMode = GameMode::emoji;

    void SetUp(GameMode mode);
    /// Back to the main mode (home when no heart is left).
    void PlayNormalLevel();
    void OnBack() override { PlayNormalLevel(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<FinishChallengePanel>& t);
};

}  // namespace pondra
