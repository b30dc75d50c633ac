// The continue offer of IQ packs.
#include "game/ui/continue_panel.h"

#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/ui/game_ui.h"

namespace pondra {

// Stops play while the offer is shown, then leads to one of two ways out, both of which refill the
// lives. An earned video goes on through Resume; declining, also by the back key, returns to the
// pack's start.
void ContinuePanel::Reflect(eng::TypeBuilder<ContinuePanel>& t) {
    Panel::Reflect(t);
    t.Method("OnClickContinue", &ContinuePanel::OnClickContinue)
        .Method("OnClickNoTksBtn", &ContinuePanel::OnClickNoTksBtn);
}

void ContinuePanel::PostInit() {
    Instance = this;
}

void ContinuePanel::SetUp() {
    Active();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void ContinuePanel::Resume() {
    Deactive();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    game->currentHeart = GameController::kIQPackLives;
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHeart(game->currentHeart);
    game->QuickContinue();
}

// Without a full view of the video the panel stays open, so the player can try again or decline.
// The callback may come later, hence the reference it checks before use.
void ContinuePanel::OnClickContinue() {
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    eng::Ref<ContinuePanel> self = this;
    hub->ShowRewardedAd([self](bool earned) {
        if (earned && self) self->Resume();
    });
}

void ContinuePanel::OnClickNoTksBtn() {
    Deactive();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    game->currentHeart = GameController::kIQPackLives;
    // Packs count from 0 and hold ten levels: pack 2 starts at 2 * 10 + 1 = 21.
    const int packFirst = game->currentIQPack * 10 + 1;
    if (game->currentLevel != packFirst) {
        // Giving up rewinds to the pack's first level.
        game->SetUp(packFirst, GameMode::iqPack);
        return;
    }
    // Already on the first level, so this continues just as Resume does.
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHeart(game->currentHeart);
    game->QuickContinue();
}

}  // namespace pondra
