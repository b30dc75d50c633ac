// Announces a challenge mode that a main-mode win has just opened, in place of the win
// screen: play it now, or credit the win and go on in the main mode.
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

class NewChallengePanel : public Panel {
  public:
    static inline eng::Ref<NewChallengePanel> Instance;

    GameMode currentMode = GameMode::emoji;
    eng::Ref<eng::Text> modeText;
    eng::Ref<eng::Text> messageText;
    /// The main-mode level play goes on at (or the random-level text).
    eng::Ref<eng::Text> lvText;
    eng::Ref<eng::Image> previewImg;
    /// Entry m - 1 for mode m.
    std::vector<eng::SpritePtr> previewSprites;
    eng::Ref<eng::Image> backgroundPreview;
    std::vector<eng::SpritePtr> backgroundSprite;
    /// Played on opening.
    std::string clip = "newChallenge";

    void SetUp(GameMode mode);
    /// Starts the new mode at its unlocked level.
    void PlayNow();
    /// Credits the win's coins and goes on in the main mode.
    void ContinueNormalMode();
    /// The player has to choose: the back key does nothing here.
    void OnBack() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<NewChallengePanel>& t);
};

}  // namespace pondra
