// The challenge-finished screen.
#include "game/ui/finish_challenge_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/services/localization_source.h"
#include "game/ui/message_panel.h"
#include "game/ui/ui_text.h"

namespace pondra {

// Tells the player that a challenge mode is finished and leads back to the main one. SetUp shows
// the mode's name and blocks taps on the level; PlayNormalLevel, also reached by the back action,
// closes the panel and credits the coins. It then starts a VizirIrav level if a heart is left, or
// closes the game and shows the no-heart message.
void FinishChallengePanel::Reflect(eng::TypeBuilder<FinishChallengePanel>& t) {
    Panel::Reflect(t);
    t.Field("modeText", &FinishChallengePanel::modeText)
        .Method("PlayNormalLevel", &FinishChallengePanel::PlayNormalLevel);
}

void FinishChallengePanel::PostInit() {
    Instance = this;
}

void FinishChallengePanel::SetUp(GameMode mode) {
    currentMode = mode;
    std::string name(ModeName(mode));
    // The lambda takes an unsigned char because toupper is undefined for negative char values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    SetLabel(modeText, name);
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void FinishChallengePanel::PlayNormalLevel() {
    Close();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    // Credited before the heart check, so the coins count on both paths.
    game->CreditEarnedCoins();
    if (PrefInfo::GetHeart() >= 1) {
        const int total = LevelManager::Instance
                              ? LevelManager::Instance->GetTotalLevel(GameMode::VizirIrav)
                              : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
        // The unlocked count may run past the last level: with 100 levels and 101 unlocked, level
        // 100 is played.
        game->SetUp(std::min(total, PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav)),
                    GameMode::VizirIrav);
        return;
    }
    game->Close();
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/Heart/NoHeartText"),
                       TextOf(world(), "/Common/MessageText"), false);
}

}  // namespace pondra
