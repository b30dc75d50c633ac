// The new-challenge screen.
#include "game/ui/new_challenge_panel.h"

#include <algorithm>

#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/ui/ui_text.h"

namespace pondra {

// Offers a newly opened mode and leads on from the win. SetUp() stores the mode, which PlayNow()
// later reads to choose the level, and turns canTap off. Both ways out close the panel first and
// credit the earned coins before another level is set up.
void NewChallengePanel::Reflect(eng::TypeBuilder<NewChallengePanel>& t) {
    Panel::Reflect(t);
    t.Field("modeText", &NewChallengePanel::modeText)
        .Method("PlayNow", &NewChallengePanel::PlayNow)
        .Method("ContinueNormalMode", &NewChallengePanel::ContinueNormalMode);
}

void NewChallengePanel::PostInit() {
    Instance = this;
}

void NewChallengePanel::SetUp(GameMode mode) {
    currentMode = mode;
    sounds::PlayClip("newChallenge", 0.7f);
    const int index = ModeNumber(mode);
    // A mode number outside 0 to 2 gives an empty caption instead of reading past the names used
    // here.
    SetLabel(modeText,
             index >= 0 && index < 3 ? Controller::MODE_NAMES[static_cast<size_t>(index)] : "");
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void NewChallengePanel::PlayNow() {
    Close();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    game->CreditEarnedCoins();
    const int total = LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(currentMode)
                                             : LevelManager::DefaultTotalLevel(currentMode);
    // The unlocked level is capped at the mode's total: with 50 levels and 51 unlocked, level 50
    // starts.
    game->SetUp(std::min(PrefInfo::GetTotalUnlockedLevel(currentMode), total), currentMode);
    Analytics::Log("NEWCHALLENGEPANEL_" + std::string(ModeName(currentMode)) + "_PLAYNOW");
}

void NewChallengePanel::ContinueNormalMode() {
    Close();
    if (GameController* game = GameController::Instance.get()) {
        game->CreditEarnedCoins();
        game->NextLevel();
    }
}

}  // namespace pondra
