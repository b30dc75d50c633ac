// The win screen.
#include "game/ui/result_panel.h"

#include "engine/core/world.h"
#include "game/core/back_button_controller.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/ui_text.h"

namespace pondra {

// Shows the win screen and leads the player on from it. SetUp fills the labels and arms canClick;
// Next, Retry and OnBack clear it on the first press, so a second press cannot start another
// action. Next, Retry and ToHome each credit the coins through SkipEndGame, close the panel and
// only then call the game controller. Reflect adds this panel's fields and button methods, by
// name, to those of Panel.
void ResultPanel::Reflect(eng::TypeBuilder<ResultPanel>& t) {
    Panel::Reflect(t);
    t.Field("levelText", &ResultPanel::levelText)
        .Field("coinText", &ResultPanel::coinText)
        .Field("winText", &ResultPanel::winText)
        .Field("iqText", &ResultPanel::iqText)
        .Field("nextLevelBtn", &ResultPanel::nextLevelBtn)
        .Method("Next", &ResultPanel::Next)
        .Method("Retry", &ResultPanel::Retry)
        .Method("ToHome", &ResultPanel::ToHome)
        .Method("SkipEndGame", &ResultPanel::SkipEndGame);
}

void ResultPanel::PostInit() {
    Instance = this;
}

void ResultPanel::SetUp(int wonLevel, int coins) {
    level = wonLevel;
    earnedCoin = coins;
    // Whatever time scale the level ended with, the screen runs at normal speed.
    world().SetTimeScale(1.0f);
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    SetLabel(levelText, LevelCaption(world(), wonLevel));
    SetLabel(coinText, "+" + std::to_string(coins));
    SetLabel(iqText, "IQ: " + TruncatedTwoDecimals(PrefInfo::GetIQ()));
    // Armed at each opening, because the press that closed the screen before left it false.
    canClick = true;
    Active();
    sounds::Play(SFX::firework, 0.5f);
}

void ResultPanel::ChangeWinText(const std::string&) {
    GameController* game = GameController::Instance.get();
    if (!game) return;
    const std::string prefix =
        game->currentMode == GameMode::Special ? "/Special/Level" : "/EndGame/Level";
    // Level 12 gives "/Special/Level12" in the special mode and "/EndGame/Level12" in the others.
    // The number is the controller's current level, not this panel's, and the string argument
    // plays no part.
    const std::string key = prefix + std::to_string(game->currentLevel);
    // A level without its own caption gets the common one rather than its key on screen.
    const LocalizationSource* texts = LocalizationSource::Of(world());
    SetLabel(winText, TextOf(world(), texts && !texts->Has(key) ? "/Result/YouWinText" : key));
}

void ResultPanel::SkipEndGame() {
    // The amount is the controller's; earnedCoin in this panel is not passed on.
    if (GameController* game = GameController::Instance.get()) game->CreditEarnedCoins();
}

void ResultPanel::Next() {
    if (!canClick) return;
    canClick = false;
    SkipEndGame();
    Close();
    if (GameController* game = GameController::Instance.get()) game->NextLevel();
    sounds::Play(SFX::clickSFX, 1.0f);
}

void ResultPanel::Retry() {
    if (!canClick) return;
    canClick = false;
    SkipEndGame();
    Close();
    // Uses the level stored by SetUp, so the event names the level that was won.
    Analytics::Log("LEVEL_REPLAY_WINGAME_" + Analytics::LevelTag(level));
    if (GameController* game = GameController::Instance.get()) game->Retry();
    sounds::Play(SFX::clickSFX, 1.0f);
}

void ResultPanel::ToHome() {
    sounds::Play(SFX::clickSFX, 1.0f);
    SkipEndGame();
    Close();
    if (GameController* game = GameController::Instance.get()) game->Close();
    // No callback is passed: the panel and the game are already closed when the ad is asked for.
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

void ResultPanel::Close() {
    // Done here and not in the buttons, so each route through Close gives the back key back.
    if (BackButtonController* back = BackButtonController::Instance.get()) back->canBack = true;
    Panel::Close();
}

void ResultPanel::OnBack() {
    if (!canClick) return;
    // The back key shares the buttons' guard, so it does nothing once Next or Retry has been
    // pressed.
    canClick = false;
    ToHome();
}

}  // namespace pondra
