// The daily gift's rules.
#include "game/ui/daily_gift/daily_reward_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/core/controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/ui/daily_gift/ui_daily_btn_group.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"

namespace pondra {

namespace {
/// The stored claim date, or nothing when none is stored or it cannot be read.
std::optional<eng::DateTime> LastClaimDay() {
    const std::string stored = PrefInfo::TimeLastDayLogin();
    if (stored.empty()) return std::nullopt;
    if (auto parsed = eng::DateTime::Parse(stored)) return parsed->Date();
    // Only the game writes it, so this is damage: treat it as never claimed, which grants
    // at most the first day's gift.
    eng::LogWarning(PrefInfo::LastDayLoginStr, " \"", stored, "\" is unreadable; ignoring it");
    return std::nullopt;
}
}  // namespace

void DailyRewardManager::Reflect(eng::TypeBuilder<DailyRewardManager>& t) {
    t.Field("dailyGiftsList", &DailyRewardManager::dailyGiftsList)
        .Field("clampBtn", &DailyRewardManager::clampBtn)
        .Field("x2RewardBtn", &DailyRewardManager::x2RewardBtn)
        .Field("claimText", &DailyRewardManager::claimText)
        .Field("groupRewardList", &DailyRewardManager::groupRewardList)
        .Field("normalSprite", &DailyRewardManager::normalSprite)
        .Field("claimedSprite", &DailyRewardManager::claimedSprite)
        .Field("notiClaimReward", &DailyRewardManager::notiClaimReward)
        .Field("offSprite", &DailyRewardManager::offSprite)
        .Field("haveGift", &DailyRewardManager::haveGift)
        .Field("panel", &DailyRewardManager::panel)
        .Method("OnClickClaimBtn", &DailyRewardManager::OnClickClaimBtn)
        .Method("OnClickX2RewardBtn", &DailyRewardManager::OnClickX2RewardBtn)
        .Method("ShowNoti", &DailyRewardManager::ShowNoti);
}

void DailyRewardManager::Start() {
    Setup();
}

void DailyRewardManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

UIDailyGiftPanel* DailyRewardManager::Screen() const {
    return panel ? panel.get() : GetComponent<UIDailyGiftPanel>();
}

int DailyRewardManager::GiftOf(int day) const {
    if (day < 0 || static_cast<size_t>(day) >= dailyGiftsList.size()) {
        eng::LogWarning("no daily gift is set for day ", day + 1);
        return 0;
    }
    return dailyGiftsList[static_cast<size_t>(day)];
}

void DailyRewardManager::Setup() {
    Instance = this;
    if (setupDone_) return;
    setupDone_ = true;
    Refresh();
}

void DailyRewardManager::SetClaimButton(bool claimable) {
    if (clampBtn) {
        clampBtn->SetInteractable(claimable);
        if (auto* look = clampBtn->GetComponent<eng::Image>())
            look->SetSprite(claimable ? normalSprite : claimedSprite);
    }
    if (x2RewardBtn) x2RewardBtn->SetActive(claimable);
}

void DailyRewardManager::DrawTiles(int claimedBefore, int claimable) {
    for (size_t i = 0; i < groupRewardList.size(); ++i) {
        UIDailyBtnGroup* tile = groupRewardList[i].get();
        if (!tile) continue;
        const int day = static_cast<int>(i);
        if (day < claimedBefore)
            tile->DeactiveClaim();
        else if (day == claimable)
            tile->ActiveNoClaim(true);
        else
            tile->DeactiveNoClaimed();
    }
}

void DailyRewardManager::Refresh() {
    index_ = PrefInfo::CurrentDailyIndex();
    if (index_ < 0 || index_ >= kDays) {
        eng::LogWarning("daily index ", index_, " is out of the week; starting a new cycle");
        index_ = 0;
        PrefInfo::Store().SetInt(PrefInfo::CurrentDailyIndexStr, 0);
    }
    const std::optional<eng::DateTime> last = LastClaimDay();
    const eng::DateTime today = PrefInfo::Now().Date();
    timeSpan = last ? static_cast<int>(today.DaysSinceEpoch() - last->DaysSinceEpoch()) : 0;
    // A gift is taken for today on the day of the last claim, and also while the clock reads
    // earlier than that day (set back): otherwise turning the clock back and forth would
    // give a gift a turn. The next gift comes on a later day than the last claim.
    const bool takenForNow = last && timeSpan <= 0;

    if (index_ == 0 && PrefInfo::Complete7Day() && takenForNow) {
        // The seventh gift was taken today: the whole week shows done.
        canClaim_ = false;
        SetClaimButton(false);
        DrawTiles(kDays, -1);
        ShowNoti(false);
        if (UIDailyGiftPanel* screen = Screen()) screen->StartCountdown();
    } else if (!last || index_ == 0) {
        // First run, or a new cycle.
        canClaim_ = true;
        SetClaimButton(true);
        DrawTiles(0, 0);
        ShowNoti(true);
        if (UIDailyGiftPanel* screen = Screen()) screen->StopCountdown();
    } else if (!takenForNow) {
        canClaim_ = true;
        SetClaimButton(true);
        DrawTiles(index_, index_);
        ShowNoti(true);
        if (UIDailyGiftPanel* screen = Screen()) screen->StopCountdown();
    } else {
        canClaim_ = false;
        ShowNoti(false);
        SetClaimButton(false);
        DrawTiles(index_, -1);
        if (UIDailyGiftPanel* screen = Screen()) screen->StartCountdown();
    }
}

eng::DateTime DailyRewardManager::NextClaimTime() const {
    const eng::DateTime now = PrefInfo::Now();
    const std::optional<eng::DateTime> last = LastClaimDay();
    if (!last) return now;
    return std::max(now.Date().AddDays(1), last->AddDays(1));
}

void DailyRewardManager::InitUI() {
    for (size_t i = 0; i < groupRewardList.size(); ++i)
        if (groupRewardList[i])
            groupRewardList[i]->Setup(static_cast<int>(i), GiftOf(static_cast<int>(i)));
}

void DailyRewardManager::OnClickClaimBtn() {
    if (!canClaim_) return;
    sounds::Play(SFX::clickAnswer, 1.0f);
    Claim(1);
    sounds::Play(SFX::clickSFX, 1.0f);
}

void DailyRewardManager::OnClickX2RewardBtn() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (!canClaim_) return;
    if (Controller* controller = Controller::Instance.get(); controller && controller->isTest) {
        OnX2Reward();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    eng::Ref<DailyRewardManager> self = this;
    hub->ShowRewardedAd([self](bool earned) {
        if (earned && self) self->OnX2Reward();
    });
}

void DailyRewardManager::OnX2Reward() {
    // A video that ends after the plain claim (or a second video) finds the gift taken.
    if (!canClaim_) return;
    Claim(2);
    Analytics::Log("ADS_REWARD_DAILY");
}

void DailyRewardManager::Claim(int multiplier) {
    canClaim_ = false;
    const int day = index_;
    SetClaimButton(false);
    ShowNoti(false);
    if (day >= 0 && static_cast<size_t>(day) < groupRewardList.size() &&
        groupRewardList[static_cast<size_t>(day)])
        groupRewardList[static_cast<size_t>(day)]->DeactiveClaim();
    {
        // The claim date, the hints and the next day's index are one gift.
        PrefInfo::Batch batch;
        PrefInfo::SaveTimeLastLogin(PrefInfo::Now());
        PrefInfo::SetHint(GiftOf(day) * multiplier);
        PrefInfo::SetCurrentDailyGiftIndex();
    }
    index_ = PrefInfo::CurrentDailyIndex();
    if (index_ == 0) eng::LogInfo("Complete 7 day");
    if (UIDailyGiftPanel* screen = Screen()) screen->StartCountdown();
}

void DailyRewardManager::ShowNoti(bool isShow) {
    eng::LogInfo("Show noti ", isShow ? "True" : "False");
    if (notiClaimReward) notiClaimReward->SetActive(isShow);
    if (haveGift) haveGift->SetActive(isShow);
    if (offSprite) offSprite->SetActive(!isShow);
}

}  // namespace pondra
