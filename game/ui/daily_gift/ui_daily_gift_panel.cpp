// The daily gift screen.
#include "game/ui/daily_gift/ui_daily_gift_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/daily_gift/daily_reward_manager.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

// Runs the daily gift screen and its clock, while the DailyRewardManager holds the rules. PostInit
// links the two, and SetUp has the manager fill the tiles before the screen shows. If the claim
// button cannot be pressed, a countdown starts, which Update rewrites about once a second. When it
// reaches zero, the countdown is hidden and the manager refreshes the gifts.
void UIDailyGiftPanel::Reflect(eng::TypeBuilder<UIDailyGiftPanel>& t) {
    Panel::Reflect(t);
    t.Field("totalHintText", &UIDailyGiftPanel::totalHintText)
        .Field("countdownText", &UIDailyGiftPanel::countdownText)
        .Field("claimText", &UIDailyGiftPanel::claimText)
        .Field("notiText", &UIDailyGiftPanel::notiText)
        .Field("claimBtn", &UIDailyGiftPanel::claimBtn)
        .Field("manager", &UIDailyGiftPanel::manager)
        .Method("SetUp", &UIDailyGiftPanel::SetUp)
        .Method("ToHome", &UIDailyGiftPanel::ToHome);
}

void UIDailyGiftPanel::PostInit() {
    Instance = this;
    if (!manager) manager = GetComponent<DailyRewardManager>();
    if (manager) {
        // A panel already set on the manager is kept; otherwise the link is made before Setup
        // runs, so the manager has its panel from the start.
        if (!manager->panel) manager->panel = this;
        // The day's state is known from the start, for the home screen's gift badge too.
        manager->Setup();
    }
}

void UIDailyGiftPanel::UpdateHintCount(int totalHints) {
    SetLabel(totalHintText, "x" + std::to_string(totalHints));
}

void UIDailyGiftPanel::SetUp() {
    // The gift screen does not open once the home screen reports that it has started.
    if (Home* home = Home::Instance.get(); home && home->isStarted) return;
    if (manager) manager->InitUI();
    UpdateHintCount(PrefInfo::TotalHint());
    Show();
    // Read after InitUI, so the button's state is the one the manager has left it in.
    if (claimBtn && !claimBtn->interactable) StartCountdown();
}

void UIDailyGiftPanel::ToHome() {
    Close();
    sounds::Play(SFX::clickSFX, 1.0f);
    if (GameController* game = GameController::Instance.get()) game->Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

std::string UIDailyGiftPanel::FormatCountdown(int64_t seconds) {
    // A moment already past shows as 00:00:00. Hours are not wrapped into days: 3661 gives
    // 01:01:01 and 90000 gives 25:00:00.
    seconds = std::max<int64_t>(0, seconds);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return buffer;
}

void UIDailyGiftPanel::StartCountdown() {
    counting_ = true;
    sinceTick_ = 0.0f;
    // Without a manager the countdown runs to the next midnight by PrefInfo's clock.
    nextDay = manager ? manager->NextClaimTime() : PrefInfo::Now().Date().AddDays(1);
    if (countdownText) countdownText->gameObject().SetActive(true);
    if (notiText) notiText->SetActive(true);
    if (claimText) claimText->gameObject().SetActive(false);
    // Written at once, since Update would leave the old text standing for the first second.
    WriteCountdown();
}

void UIDailyGiftPanel::StopCountdown() {
    counting_ = false;
    if (countdownText) countdownText->gameObject().SetActive(false);
    if (notiText) notiText->SetActive(false);
    if (claimText) claimText->gameObject().SetActive(true);
}

void UIDailyGiftPanel::WriteCountdown() {
    // Worked out afresh from the clock each time, so late or long frames add no error to the time
    // shown.
    countdown = std::max<int64_t>(0, nextDay.seconds - PrefInfo::Now().seconds);
    SetLabel(countdownText, FormatCountdown(countdown));
}

void UIDailyGiftPanel::Update() {
    Panel::Update();
    if (!counting_) return;
    sinceTick_ += world().time().unscaledDeltaTime;
    if (sinceTick_ < 1.0f) return;
    // The part of a second left over can be dropped, because this timer only paces the redraw.
    sinceTick_ = 0.0f;
    WriteCountdown();
    if (countdown > 0) return;
    // The next gift's day has begun: the countdown goes and the new gift can be claimed.
    StopCountdown();
    if (manager) manager->Refresh();
}

}  // namespace pondra
