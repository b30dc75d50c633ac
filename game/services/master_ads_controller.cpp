// Interstitial pacing, rewarded videos and the banner.
#include "game/services/master_ads_controller.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/services/ad_network_manager.h"
#include "game/services/ads_controller.h"
#include "game/services/analytics.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services.h"
#include "game/services/local_notification_manager.h"
#include "game/ui/panel/panel.h"

namespace pondra {
namespace {

/// "3,15,35" as ints; throws on anything else, so a broken setting refuses interstitials.
std::vector<int> ParseIntList(const std::string& key, const std::string& text) {
    // Spaces around a number are allowed, so "3, 15" gives 3 and 15. An empty text, an empty item
    // as in "3,,5", a trailing comma, an item such as "3x" and a number too big for int all throw.
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view part(text.data() + start,
                              (comma == std::string::npos ? text.size() : comma) - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int value = 0;
        auto r = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size())
            throw std::invalid_argument(key + " = \"" + text + "\" is not a list of numbers");
        out.push_back(value);
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// A list that is too short, or was cleared by LoadRule, ends here in an exception that
// isAllowShowInter turns into a refusal.
int At(const std::vector<int>& list, size_t index, const char* name) {
    if (index >= list.size())
        throw std::out_of_range(std::string(name) + " has no entry " + std::to_string(index));
    return list[index];
}

/// The pacing reference: absent means "long ago", so the first interstitial is not held.
eng::DateTime ReferenceTime() {
    // A stored text that cannot be parsed throws rather than counting as absent, so it holds
    // interstitials back instead of letting them through.
    eng::KeyValueStore& store = PrefInfo::Store();
    if (!store.HasKey(MasterAdsController::kTimeToShowAdsKey))
        return eng::DateTime::FromCivil(1990, 1, 1);
    const std::string text = store.GetString(MasterAdsController::kTimeToShowAdsKey);
    std::optional<eng::DateTime> time = eng::DateTime::Parse(text);
    if (!time) throw std::invalid_argument("TimeToShowAds = \"" + text + "\" is not a time");
    return *time;
}

void SetReferenceTime(eng::DateTime time) {
    PrefInfo::Store().SetString(MasterAdsController::kTimeToShowAdsKey, time.ToString());
}

}  // namespace

void MasterAdsController::Reflect(eng::TypeBuilder<MasterAdsController>& t) {
    t.Field("countGame", &MasterAdsController::countGame)
        .Method("Init", &MasterAdsController::Init)
        .Method("ShowBanner", &MasterAdsController::ShowBanner)
        .Method("HideBanner", &MasterAdsController::HideBanner)
        .Method("ShowRewardedVideo", &MasterAdsController::ShowRewardedVideo);
}

void MasterAdsController::Awake() {
    // The first controller to wake keeps the Instance slot; OnDestroy clears it only if it is the
    // one registered.
    if (!Instance) Instance = this;
    GameServices::Of(world());  // chosen now, not in the middle of a frame's systems
}

void MasterAdsController::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    // These are plain pointers to wrappers this class does not own, so they are dropped here and
    // not deleted.
    adsControllers.clear();
    currentLoadedBannerCtr = currentLoadedInterstitialCtr = currentLoadedRewardCtr = nullptr;
}

void MasterAdsController::Init() {
    // Runs once; a second call would initialise and chain the wrappers again.
    if (isInit) return;
    isInit = true;
    // Without a stored reference time the elapsed time is counted from 1990, so a pause left over
    // from the last session does not hold back this one.
    PrefInfo::Store().DeleteKey(kTimeToShowAdsKey);
    adsControllers = gameObject().GetComponentsInChildren<IAdsController>(false);
    // A wrapper may answer after this component is gone; the reference is tested in the callback
    // before it is used.
    eng::Ref<MasterAdsController> self = this;
    IAdsController* previous = nullptr;
    for (IAdsController* ctr : adsControllers) {
        ctr->Init(this, [self] {
            if (self) self->OnInitialized();
        });
        // Three wrappers A, B and C are linked A to B and B to C. Requests in this class go to
        // First(), the head of that chain.
        if (previous) previous->SetNext(ctr);
        previous = ctr;
    }
    LoadRule(false);
}

void MasterAdsController::OnInitialized() {
    // Several wrappers may report; the flag merges reports that arrive before Update acts, and
    // each one moves reportedFrame_ forward.
    checkInit = true;  // acted on at the next frame
    reportedFrame_ = world().time().frameCount;
}

// Can be called again at any time: each setting is read anew and its parsed list replaced. The
// lists are parallel, with one entry per tier, and isAllowShowInter indexes the play and time
// lists with the same number.
void MasterAdsController::LoadRule(bool afterFetch) {
    eng::KeyValueStore& store = PrefInfo::Store();
    adSetting_level = store.GetString("AdSetting_level", "3,15,35,60,100");
    adSetting_play = store.GetString("AdSetting_play", "3,2,2,2,2");
    adSetting_time_normal = store.GetString("AdSetting_time_normal", "45,45,50,55,55");
    adSetting_time_iap = store.GetString("AdSetting_time_iap", "65,60,55,50,45");
    adSetting_time_reward = store.GetInt("AdSetting_time_reward", 15);
    isIAP = store.GetInt("UserIAP", 0) == 1;
    auto parse = [](const char* key, const std::string& text, std::vector<int>& out) {
        // Each list is parsed on its own, so one bad text does not stop the others from loading.
        try {
            out = ParseIntList(key, text);
        } catch (const std::exception& e) {
            out.clear();  // isAllowShowInter refuses until a good setting arrives
            eng::LogWarning("Error: ", e.what());
        }
    };
    parse("AdSetting_level", adSetting_level, adSetting_level_list);
    parse("AdSetting_play", adSetting_play, adSetting_play_list);
    parse("AdSetting_time_normal", adSetting_time_normal, adSetting_time_normal_list);
    parse("AdSetting_time_iap", adSetting_time_iap, adSetting_time_iap_list);
    loadedRule = true;
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (afterFetch) {
        if (analytics) analytics->LogCohortEvents();
    } else if (analytics) {
        isLoadAdDefault = true;
        analytics->LogEvent("User_InterAd_Default");
    }
}

// Decides only, and changes no state. Any exception from the settings or the stored time becomes a
// refusal with a warning. `overwrite` skips the pacing but not the check that advertisements are
// in use.
bool MasterAdsController::isAllowShowInter(bool overwrite) {
    try {
        if (!PrefInfo::IsUsingAd()) return false;
        if (overwrite) return true;
        const int played = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) - 1;
        const int64_t elapsed = PrefInfo::Now().seconds - ReferenceTime().seconds;
        if (played < At(adSetting_level_list, 0, "AdSetting_level")) return false;
        // With the default levels 3,15,35,60, fewer than 3 played levels refuse, 3 to 14 give tier
        // 0, 15 to 34 tier 1, 35 to 59 tier 2, and 60 or more stay at tier 3.
        size_t tier = 3;
        if (played < At(adSetting_level_list, 1, "AdSetting_level"))
            tier = 0;
        else if (played < At(adSetting_level_list, 2, "AdSetting_level"))
            tier = 1;
        else if (played < At(adSetting_level_list, 3, "AdSetting_level"))
            tier = 2;
        // The reward extra belongs to the normal branch only. On the defaults a tier 0 player
        // waits 45 seconds, or 60 after a rewarded video; a paying one waits 65 either way. The
        // entry is looked up even when the game count below would decide, so a broken time list
        // refuses in both cases.
        const int pause = isIAP ? At(adSetting_time_iap_list, tier, "AdSetting_time_iap")
                                : At(adSetting_time_normal_list, tier, "AdSetting_time_normal") +
                                      (isReward ? adSetting_time_reward : 0);
        // Enough games are sufficient by themselves, whatever time has passed: at tier 0 the third
        // game allows an interstitial. Otherwise the pause must be over.
        if (countGame >= At(adSetting_play_list, tier, "AdSetting_play")) return true;
        return elapsed >= pause;
    } catch (const std::exception& e) {
        eng::LogWarning("Error: ", e.what());
        return false;
    }
}

// Only records the request; Update shows the advertisement once a wrapper has one loaded, and
// InterstitialCallback takes the report of its end.
bool MasterAdsController::ShowInterstitial(Panel* panel, bool overwrite) {
    LocalNotificationManager* reminders = LocalNotificationManager::Instance.get();
    // Set before the checks so that a pause caused by the advertisement finds it already on;
    // InterstitialCallback clears it at the end.
    if (reminders) reminders->isAd = true;
    // A refusal clears the flag again: otherwise no reminder would ever be scheduled.
    auto refuse = [reminders] {
        if (reminders) reminders->isAd = false;
        return false;
    };
    IAdsController* first = First();
    auto* network = dynamic_cast<AdNetworkManager*>(first);
    if (!isInit || !first) return refuse();
    if (network && !network->HasInternet()) {
        eng::LogInfo(
            "-<<<<<<<<<<<<<<<<<<<< MASTERADCONTROLLER - SHOWINTERSTITIAL - NO INTERNET: !!!!");
        return refuse();
    }
    if (!isAllowShowInter(overwrite)) return refuse();
    if (!PrefInfo::IsUsingAd()) return refuse();
    PrefInfo::Store().DeleteKey(kTimeToShowAdsKey);
    currentPanel = panel;
    showInterstitial = true;
    // With nothing loaded the request stays pending until a wrapper reports through
    // OnInterstitialLoaded.
    if (!currentLoadedInterstitialCtr) first->LoadInterstitial();
    return true;
}

// Called for both outcomes, so a waiting panel goes on even when no advertisement appeared. The
// panel is told by Update in a later frame, while the pacing is settled by FixedUpdate.
void MasterAdsController::InterstitialCallback(bool shown) {
    if (currentPanel) canShow = true;
    reportedFrame_ = world().time().frameCount;
    isReward = false;
    (shown ? chk : chk2) = true;
    if (LocalNotificationManager* reminders = LocalNotificationManager::Instance.get())
        reminders->isAd = false;
}

// The video itself is started by Update. If none is loaded, the wait counted there starts from
// zero now.
void MasterAdsController::ShowRewardedVideo() {
    showReward = true;
    rewardedAdWaitTime = 0.0f;
    if (currentLoadedRewardCtr)
        SetRewardUser();
    else if (IAdsController* first = First())
        first->LoadRewardedVideo();
}

void MasterAdsController::SetRewardUser() {
    isReward = true;
    // The reference lies in the future, so elapsed starts negative. With the defaults at tier 0 it
    // begins at -15 and must reach 60, which takes 75 seconds unless the game count allows an
    // interstitial sooner.
    SetReferenceTime(PrefInfo::Now().AddSeconds(adSetting_time_reward));
}

void MasterAdsController::OnRewarded() {
    if (MasterControl* hub = masterControl.get()) hub->OnRewardedAdEarned();
    Analytics::Log("ADS_REWARDS");
    // Asks for the next video at once, so that it can be ready before the player wants it; OnFail
    // does the same.
    if (IAdsController* first = First()) first->LoadRewardedVideo();
}

// Also called by Update when the wait for a video runs out, so the hub gets an answer in that case
// too.
void MasterAdsController::OnFail() {
    if (MasterControl* hub = masterControl.get()) hub->OnRewardedAdFailed();
    if (IAdsController* first = First()) first->LoadRewardedVideo();
}

void MasterAdsController::ShowBanner() {
    if (!PrefInfo::IsUsingAd()) return;
    showBanner = true;
    // Asking again restarts the delay, so repeated calls push the banner back.
    bannerAdWaitTime = 0.0f;
    if (IAdsController* first = First()) first->LoadBanner();
}

void MasterAdsController::HideBanner() {
    showBanner = false;  // a banner asked for and then hidden stays hidden
    if (IAdsController* first = First()) first->HideBanner();
}

void MasterAdsController::OnApplicationFocus(bool hasFocus) {
    // Coming back to the game is a new chance to get a banner if none has loaded so far.
    if (hasFocus && isInit && !currentLoadedBannerCtr) ShowBanner();
}

void MasterAdsController::Update() {
    // Unscaled time keeps the waits below running while the game's time scale is zero.
    const float dt = world().time().unscaledDeltaTime;
    // What a wrapper reported is acted on at the frame after the report.
    const bool reportIsOld = world().time().frameCount > reportedFrame_;
    if (checkInit && reportIsOld) {
        checkInit = false;
        if (IAdsController* first = First()) {
            first->LoadInterstitial();
            first->LoadRewardedVideo();
        }
        if (PrefInfo::IsUsingAd())
            ShowBanner();
        else
            HideBanner();
    }
    if (showInterstitial && currentLoadedInterstitialCtr) {
        IAdsController* ctr = currentLoadedInterstitialCtr;
        // Pointer and request are cleared before the call, so a wrapper that reports a new load
        // from inside it is not overwritten. The rewarded branch below keeps the same order.
        currentLoadedInterstitialCtr = nullptr;
        showInterstitial = false;
        ctr->ShowInterstitial();
    }
    if (showReward) {
        if (currentLoadedRewardCtr) {
            IAdsController* ctr = currentLoadedRewardCtr;
            currentLoadedRewardCtr = nullptr;
            showReward = false;
            delayRewardTimer = 5.0f;
            ctr->ShowRewardedVideo();
            SetRewardUser();
        } else {
            rewardedAdWaitTime += dt;
            // The wait is summed from frame times, so the failure comes on the first frame that
            // takes it past kRewardedWait.
            if (rewardedAdWaitTime > kRewardedWait) {
                showReward = false;
                rewardedAdWaitTime = 0.0f;
                OnFail();
            }
        }
    }
    if (showBanner) {
        bannerAdWaitTime += dt;
        if (bannerAdWaitTime >= kBannerDelay) {
            // The request ends here even when no banner has loaded; a later ShowBanner starts a
            // new one.
            showBanner = false;
            bannerAdWaitTime = 0.0f;
            if (currentLoadedBannerCtr) currentLoadedBannerCtr->ShowBanner();
        }
    }
    if (delayRewardTimer > 0.0f) delayRewardTimer -= dt;
    if (canShow && reportIsOld) {
        canShow = false;
        // Taken out of the member before the call, so ShowAfterAd may ask for another interstitial
        // with its own panel. The test covers a panel destroyed meanwhile.
        eng::Ref<Panel> panel = currentPanel;
        currentPanel = nullptr;
        if (panel) panel->ShowAfterAd();
    }
}

void MasterAdsController::FixedUpdate() {
    // Both outcomes restart the pause and the game count, so an advertisement that was not shown
    // also holds back the next one; only a shown one is logged.
    if (chk) {
        chk = false;
        SetReferenceTime(PrefInfo::Now());
        Analytics::Log("ADS_INTERSTITIAL");
        countGame = 0;
    }
    if (chk2) {
        chk2 = false;
        SetReferenceTime(PrefInfo::Now());
        countGame = 0;
    }
}

}  // namespace pondra
