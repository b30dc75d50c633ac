// The new-challenge screen.
#include "game/ui/result/new_challenge_panel.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/effect_manager.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

namespace {
/// Entry `mode` - 1 of a per-challenge list, or null.
eng::SpritePtr EntryFor(const std::vector<eng::SpritePtr>& list, GameMode mode) {
    const int index = ModeNumber(mode) - 1;
    // The negative test comes first because a negative index cast to size_t would become a huge
    // number. With two entries, mode 2 gets entry 1 and mode 3 gets null.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}
}  // namespace

void NewChallengePanel::Reflect(eng::TypeBuilder<NewChallengePanel>& t) {
    Panel::Reflect(t);
    t.Field("modeText", &NewChallengePanel::modeText)
        .Field("messageText", &NewChallengePanel::messageText)
        .Field("lvText", &NewChallengePanel::lvText)
        .Field("previewImg", &NewChallengePanel::previewImg)
        .Field("previewSprites", &NewChallengePanel::previewSprites)
        .Field("backgroundPreview", &NewChallengePanel::backgroundPreview)
        .Field("backgroundSprite", &NewChallengePanel::backgroundSprite)
        .Field("clip", &NewChallengePanel::clip)
        .Method("SetUp", &NewChallengePanel::SetUp)
        .Method("PlayNow", &NewChallengePanel::PlayNow)
        .Method("ContinueNormalMode", &NewChallengePanel::ContinueNormalMode);
}

void NewChallengePanel::PostInit() {
    Instance = this;
}

// Keeps the mode for PlayNow and ContinueNormalMode, which take no argument and rely on this call
// having come first.
void NewChallengePanel::SetUp(GameMode mode) {
    currentMode = mode;
    sounds::PlayClip(clip, 0.7f);
    EffectManager::PlaySecondFireworksEffect();
    if (previewImg)
        if (eng::SpritePtr preview = EntryFor(previewSprites, mode)) {
            // The native size is taken from the sprite, so it is applied after the sprite is set.
            // Without an entry for this mode, both picture and size stay as they were.
            previewImg->SetSprite(preview);
            previewImg->SetNativeSize();
        }
    if (backgroundPreview)
        if (eng::SpritePtr background = EntryFor(backgroundSprite, mode))
            backgroundPreview->SetSprite(background);
    SetLabel(modeText, UpperModeName(mode));
    Home* home = Home::Instance.get();
    // A random run shows a fixed text in place of a level number. Without a home screen the number
    // is shown.
    SetLabel(lvText, home && home->isRandom ? TextOf(world(), "/Common/RandomLevel")
                                            : LevelCaption(world(), MainLevelToResume()));
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    Show();
}

void NewChallengePanel::PlayNow() {
    Close();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    // The unlocked level can lie past the last one that exists: with 31 unlocked and 30 levels,
    // level 30 is played.
    game->SetUp(std::min(PrefInfo::GetTotalUnlockedLevel(currentMode), TotalLevels(currentMode)),
                currentMode);
    Analytics::Log("NEWCHALLENGEPANEL_" + std::string(ModeName(currentMode)) + "_PLAYNOW");
}

// The end of the finished level is settled first, then the next one starts. Just one of the two
// ways runs: the result screen's SkipEndGame when that screen exists, otherwise the coins are
// credited directly. Doing both could settle the same level twice. Unlike PlayNow, this logs the
// choice even without a game controller.
void NewChallengePanel::ContinueNormalMode() {
    Close();
    if (ResultPanel* result = ResultPanel::Instance.get())
        result->SkipEndGame();
    else if (GameController* game = GameController::Instance.get())
        game->CreditEarnedCoins();
    if (GameController* game = GameController::Instance.get()) game->NextLevel();
    Analytics::Log("NEWCHALLENGEPANEL_" + std::string(ModeName(currentMode)) + "_CONTINUE");
}

// Doesn't call Close as the base does: leaving this screen means picking a mode, and the back key
// alone doesn't say which.
void NewChallengePanel::OnBack() {
    StayOnBackStack(*this);
}

}  // namespace pondra
