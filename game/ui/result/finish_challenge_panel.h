// Shown when the last available level of a challenge mode was passed: back to the main
// mode (or to the hearts panel when no heart is left).
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class FinishChallengePanel : public Panel {
  public:
    static inline eng::Ref<FinishChallengePanel> Instance;

    eng::Ref<eng::Text> modeText;
    /// Caption of the play-normal button: the main-mode level play goes on at.
    eng::Ref<eng::Text> playText;
    eng::Ref<eng::Image> previewImg;
    /// Entry m - 1 for mode m.
    std::vector<eng::SpritePtr> previewSprites;
    std::string clip = "newChallenge";
    GameMode currentMode = GameMode::emoji;

    void SetUp(GameMode mode);
    /// Back to the main mode; with no heart stored, home and the hearts panel.
    void PlayNormalLevel();
    void OnBack() override { PlayNormalLevel(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<FinishChallengePanel>& t);
};

}  // namespace pondra
