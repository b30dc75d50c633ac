// The fail screen.
#include "game/ui/result/result_panel_fail.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/hud/heart_pop_in.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

namespace {
// Runs the screen that follows a failed level. SetUp stores the level, fills the captions and,
// unless hearts are unlimited, spends one heart and shows the buttons that fit what is left. Retry
// needs a stored heart, while the rewarded-video handlers go on without one. Handlers that leave
// close the panel before calling GameController, so OnClose listeners run before the next level is
// set up. UpdateHeart redraws the row of hearts from a count and can be called repeatedly while
// the hearts pop in.
std::string ThreeDigits(int level) {
    return Analytics::LevelTag(level);
}

// Without a controller the main mode is assumed, which hides the play-normal button in SetUp.
GameMode CurrentMode() {
    GameController* game = GameController::Instance.get();
    return game ? game->currentMode : GameMode::VizirIrav;
}
}  // namespace

void ResultPanelFail::Reflect(eng::TypeBuilder<ResultPanelFail>& t) {
    Panel::Reflect(t);
    t.Field("liveText", &ResultPanelFail::liveText)
        .Field("levelText", &ResultPanelFail::levelText)
        .Field("challengeLevelText", &ResultPanelFail::challengeLevelText)
        .Field("levelText2", &ResultPanelFail::levelText2)
        .Field("priceText", &ResultPanelFail::priceText)
        .Field("currentLiveText", &ResultPanelFail::currentLiveText)
        .Field("adBtn", &ResultPanelFail::adBtn)
        .Field("liveBtn", &ResultPanelFail::liveBtn)
        .Field("heartBtnObj", &ResultPanelFail::heartBtnObj)
        .Field("skipObj", &ResultPanelFail::skipObj)
        .Field("continueBtn", &ResultPanelFail::continueBtn)
        .Field("playNormalBtn", &ResultPanelFail::playNormalBtn)
        .Field("heartObj", &ResultPanelFail::heartObj)
        .Field("more5Heart", &ResultPanelFail::more5Heart)
        .Field("less5Heart", &ResultPanelFail::less5Heart)
        .Field("heartImgs", &ResultPanelFail::heartImgs)
        .Field("cooldownObj", &ResultPanelFail::cooldownObj)
        .Field("heartColor", &ResultPanelFail::heartColor)
        .Method("SetUp", &ResultPanelFail::SetUp)
        .Method("Retry", &ResultPanelFail::Retry)
        .Method("RetryNoHeart", &ResultPanelFail::RetryNoHeart)
        .Method("WatchAdToRetry", &ResultPanelFail::WatchAdToRetry)
        .Method("OpenHeartPanel", &ResultPanelFail::OpenHeartPanel)
        .Method("FreeGift", &ResultPanelFail::FreeGift)
        .Method("OnContinue", &ResultPanelFail::OnContinue)
        .Method("PlayNormalMode", &ResultPanelFail::PlayNormalMode)
        .Method("Home", &ResultPanelFail::Home)
        .Method("UpdateHeart", &ResultPanelFail::UpdateHeart)
        .Method("OnAddHeart", &ResultPanelFail::OnAddHeart);
}

void ResultPanelFail::PostInit() {
    Instance = this;
}

// The heart is spent here, when the screen opens, and not when the player retries. Calling this
// twice for one failure would cost two hearts.
void ResultPanelFail::SetUp(int failedLevel) {
    level = failedLevel;
    const GameMode mode = CurrentMode();
    ShowObjects(cooldownObj, true);
    canClick = true;
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    // Only one of the two is shown again below, and with unlimited hearts neither is.
    ShowObject(more5Heart, false);
    ShowObject(less5Heart, false);

    // Read before the heart is spent. In a challenge mode with 1 heart stored the play-normal
    // button is shown here, then hidden again below once the count drops to 0.
    const int storedBefore = PrefInfo::GetHeart();
    if (mode == GameMode::VizirIrav)
        ShowObject(playNormalBtn, false);
    else if (storedBefore > 0)
        ShowObject(playNormalBtn, true);

    SetLabel(levelText2, LevelCaption(world(), MainLevelToResume()));
    SetLabel(levelText, TextOf(world(), "Common/Mode" + std::to_string(ModeNumber(mode))) + " " +
                            ThreeDigits(failedLevel));
    SetLabel(challengeLevelText, LevelCaption(world(), failedLevel));
    Active();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(this);

    // Returns before any heart is spent or the refill time is touched.
    if (PrefInfo::IsUnlimited()) {
        ShowObject(heartObj, false);
        ShowObject(liveBtn, false);
        ShowObject(heartBtnObj, false);
        return;
    }
    ShowObject(heartObj, true);
    // One heart per failure; with none stored none is spent.
    int hearts = std::max(storedBefore, 1) - 1;
    // The spent heart and the refill start it may begin are one change.
    PrefInfo::Batch batch;
    PrefInfo::SetHeart(hearts);
    SetLabel(currentLiveText, "x" + std::to_string(hearts));
    // The more5Heart layout needs at least 6 hearts left and room for 6: 6 of 8 uses it, 5 of 8
    // does not, and a capacity of 5 never does.
    const int capacity = PrefInfo::TotalExtraLife();
    if (hearts < 6 || capacity < 6)
        ShowObject(less5Heart, true);
    else
        ShowObject(more5Heart, true);

    // WatchAdToRetry disables this button, so each opening enables it again.
    if (adBtn) adBtn->interactable = true;
    const bool none = hearts <= 0;
    ShowObject(liveBtn, none);
    ShowObject(heartBtnObj, none);
    // The ways on come back once a heart is there again: an earlier opening without hearts
    // hid them.
    ShowObject(continueBtn, !none);
    ShowObject(skipObj, !none);
    if (none) ShowObject(playNormalBtn, false);

    // With a capacity of 5, going from 5 to 4 starts the refill time. Going from 4 to 3 leaves it
    // alone, so the wait already served is not lost. With 6 stored, 5 remain, nothing needs
    // refilling and the label is cleared.
    if (capacity == hearts + 1) {
        PrefInfo::SetLastDieTime(PrefInfo::Now());  // the hearts were full: the refill starts
    } else if (hearts == capacity) {
        SetLabel(liveText, "");
        return;
    }
    UpdateHeart(PrefInfo::GetHeart());
}

// Image i is shown when i is below the count: 3 of 5 shows images 0 to 2. popIns_ holds one
// sequence id per image, 0 meaning none, so that a later call can tell which hearts are still
// popping in.
void ResultPanelFail::UpdateHeart(int current) {
    popIns_.resize(heartImgs.size(), 0);
    for (size_t i = 0; i < heartImgs.size(); ++i) {
        const eng::Ref<eng::Image>& heart = heartImgs[i];
        if (!heart) continue;
        const bool shown = static_cast<int>(i) < current;
        const bool popping = popIns_[i] != 0 && IsSequenceRunning(popIns_[i]);
        // Leaves a running pop-in alone; otherwise a repeated call would snap the heart to full
        // size halfway through.
        if (shown && popping) continue;
        // The exact comparison works because hiding a heart below sets its alpha to exactly 0. The
        // delay grows with the index, 0.4, 0.55, 0.7, so the hearts appear one after another.
        if (shown && heart->color.a == 0.0f) {
            popIns_[i] = StartSequence(PopIn(heart, 1.0f, 0.4f + 0.15f * static_cast<float>(i)));
            continue;
        }
        // A heart lost while popping in must have its sequence stopped, or it would go on changing
        // the hidden image. The scale is reset because the stopped sequence may have left it
        // partway.
        if (popping) StopSequence(popIns_[i]);
        popIns_[i] = 0;
        heart->transform().SetLocalScale(eng::Vec3::One());
        heart->color = heartColor.WithAlpha(shown ? 1.0f : 0.0f);
    }
}

eng::Sequence ResultPanelFail::PopIn(eng::Ref<eng::Image> heart, float to, float delay) {
    return HeartPopIn(std::move(heart), to, delay, heartColor);
}

// Acts only when both heart offers are visible.
void ResultPanelFail::OnAddHeart() {
    if (IsShown(heartBtnObj) && IsShown(liveBtn)) {
        ShowObject(heartBtnObj, false);
        ShowObject(liveBtn, false);
    }
}

// Checks for a heart but spends none, since SetUp already took the one for this failure. Without a
// heart canClick is set again, so the player can still use the screen after the message.
void ResultPanelFail::Retry() {
    if (!canClick) return;
    canClick = false;
    if (PrefInfo::GetHeart() >= 1) {
        Close();
        if (GameController* game = GameController::Instance.get()) game->Retry();
        return;
    }
    canClick = true;
    ShowObject(liveBtn, true);
    ShowObject(heartBtnObj, true);
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/Common/NoHeart"), TextOf(world(), "/Common/MessageText"),
                       false);
}

void ResultPanelFail::RetryNoHeart() {
    Close();
    if (GameController* game = GameController::Instance.get()) game->Retry();
}

// The panel may have been closed another way before the reward arrives; without the isOpen test
// the callback would restart a level the player had left.
void ResultPanelFail::WatchAdToRetry() {
    eng::Ref<ResultPanelFail> self = this;
    RequestReward([self] {
        if (!self || !self->isOpen()) return;
        if (self->adBtn) self->adBtn->interactable = false;
        self->RetryNoHeart();
    });
}

void ResultPanelFail::OpenHeartPanel() {
    if (HeartPanel* hearts = HeartPanel::Instance.get()) hearts->SetUp();
}

void ResultPanelFail::FreeGift() {
    // The failed level is copied now, so the log entries name the level the video was watched for
    // even if the field changes before the reward arrives.
    const int failed = level;
    eng::Ref<ResultPanelFail> self = this;
    const bool test = IsTestBuild();
    RequestReward([self, failed, test] {
        if (!self || !self->isOpen()) return;
        self->Close();
        if (GameController* game = GameController::Instance.get()) game->QuickSkip();
        if (test) return;
        Analytics::Log("REWARDAD_SKIP_" + ThreeDigits(failed));
        Analytics::Log("REWARDAD_SKIP_ENDGAME_" + ThreeDigits(failed));
    });
}

// Follows the same pattern as FreeGift, with the same test for a closed panel, but continues the
// level instead of skipping it.
void ResultPanelFail::OnContinue() {
    eng::Ref<ResultPanelFail> self = this;
    RequestReward([self] {
        if (!self || !self->isOpen()) return;
        self->Close();
        if (GameController* game = GameController::Instance.get()) game->QuickContinue();
    });
}

void ResultPanelFail::PlayNormalMode() {
    Close();
    if (GameController* game = GameController::Instance.get())
        game->SetUp(MainLevelToResume(), GameMode::VizirIrav);
}

// The ad call gets no panel, as this one is already closed.
void ResultPanelFail::Home() {
    Close();
    if (GameController* game = GameController::Instance.get()) game->Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

// With a heart stored the back key acts as Retry. Without one the panel is not closed here.
void ResultPanelFail::OnBack() {
    if (PrefInfo::GetHeart() >= 1) {
        Retry();
        return;
    }
    StayOnBackStack(*this);
}

// Listeners are told first, while the panel has not yet been closed.
void ResultPanelFail::Close() {
    OnClose.Invoke();
    Panel::Close();
}

}  // namespace pondra
