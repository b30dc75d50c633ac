// The continue offer of IQ packs.
#include "game/ui/result/continue_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_screen_helpers.h"
#include "game/ui/result/scroll_back_panel.h"

namespace pondra {

namespace {
/// Seconds before the first tick and between ticks; five ticks in all.
constexpr float kFirstTick = 0.5f;
constexpr float kTickEvery = 1.0f;
// The ticks fall at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds, inside the default countdown of 5. They
// don't follow timeCountdown, so changing that field means changing this count too.
constexpr int kTicks = 5;
}  // namespace

void ContinuePanel::Reflect(eng::TypeBuilder<ContinuePanel>& t) {
    Panel::Reflect(t);
    t.Field("timeCountdown", &ContinuePanel::timeCountdown)
        .Field("noTksBtn", &ContinuePanel::noTksBtn)
        .Field("timeText", &ContinuePanel::timeText)
        .Field("fillImg", &ContinuePanel::fillImg)
        .Method("SetUp", &ContinuePanel::SetUp)
        .Method("OnClickContinueBtn", &ContinuePanel::OnClickContinueBtn)
        .Method("OnClickNoTksBtn", &ContinuePanel::OnClickNoTksBtn);
}

void ContinuePanel::PostInit() {
    Instance = this;
}

// Opens with Active and not Show, so the pop-up sound stays out. Old sequences are stopped first:
// two countdowns would both subtract from currentTime and run it down twice as fast.
void ContinuePanel::SetUp() {
    if (fillImg) fillImg->SetFillAmount(1.0f);
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    Active();
    StopAllSequences();
    StartSequence(Countdown());
    StartSequence(Ticks());
}

// Each frame takes the frame time off and redraws the ring and the number: with 2.5 of 5 seconds
// left the ring is at 0.5 and the text reads "2". A timeCountdown of zero skips the loop, and with
// it the division, and shows the refuse button directly.
eng::Sequence ContinuePanel::Countdown() {
    currentTime = timeCountdown;
    while (currentTime > 0.0f) {
        currentTime -= world().time().deltaTime;
        if (fillImg) fillImg->SetFillAmount(currentTime / timeCountdown);
        // Whole seconds are cut, not rounded, so "0" stands during the last second. The last step
        // can take currentTime below zero, hence the test here and the fill set to 0 after the
        // loop.
        SetLabel(timeText, std::to_string(static_cast<int>(currentTime > 0.0f ? currentTime : 0)));
        co_await eng::NextFrame();
    }
    if (fillImg) fillImg->SetFillAmount(0.0f);
    ShowObject(noTksBtn, true);
}

eng::Sequence ContinuePanel::Ticks() {
    eng::Wait first(kFirstTick);
    co_await first;
    for (int i = 0; i < kTicks; ++i) {
        sounds::Play(SFX::timerContinue, 1.0f);
        eng::Wait next(kTickEvery);
        co_await next;
    }
}

// The reward arrives through a callback, by which time the panel may be closed; it is then
// ignored, so lives and a retry can't hit a level the player has moved on from. The level tag uses
// integer division: level 23 gives 23 / 10 + 1 = 3.
void ContinuePanel::OnClickContinueBtn() {
    eng::Ref<ContinuePanel> self = this;
    const bool test = IsTestBuild();
    RequestReward([self, test] {
        if (!self || !self->isOpen()) return;
        GameController* game = GameController::Instance.get();
        if (!test && game)
            Analytics::Log("CONTINUE_IQPACK_" + std::to_string(game->currentIQPack) + "_" +
                           Analytics::LevelTag(game->currentLevel / 10 + 1));
        self->OnReward();
    });
}

void ContinuePanel::OnReward() {
    Deactive();
    sounds::Play(SFX::clickSFX, 1.0f);
    GameController* game = GameController::Instance.get();
    if (!game) return;
    // The lives are set before Retry, so the level starts again with them in place.
    game->currentHeart = GameController::kIQPackLives;
    game->Retry();
}

void ContinuePanel::OnClickNoTksBtn() {
    Deactive();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    // Pack 2 starts at level 2 * 10 + 1 = 21. On 21 play goes on in place; on 24 the rewind screen
    // takes over, and lives and taps are left alone here. Without a rewind screen, level 24 is
    // handled like the first step.
    if (game->currentLevel != game->currentIQPack * 10 + 1) {
        if (ScrollBackPanel* rewind = ScrollBackPanel::Instance.get()) {
            rewind->SetUp();
            return;
        }
    }
    // The first step of a pack has nowhere to rewind to: three lives and play on.
    game->currentHeart = GameController::kIQPackLives;
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHeart(GameController::kIQPackLives);
    game->canTap = true;
}

// The base version would only close the screen. Going through the refuse button's handler makes
// sure the player also gets the rewind or the lives.
void ContinuePanel::OnBack() {
    if (IsShown(noTksBtn)) {
        OnClickNoTksBtn();
        return;
    }
    StayOnBackStack(*this);
}

}  // namespace pondra
