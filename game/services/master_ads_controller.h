// The advertising controller under the service hub: the pacing rules that decide when an
// interstitial may appear, the rewarded-video request, the banner, and the bookkeeping of
// what the ad wrappers report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class IAdsController;
class MasterControl;
class Panel;

class MasterAdsController : public eng::Component {
  public:
    static inline eng::Ref<MasterAdsController> Instance;

    /// A rewarded request waits this long (real time) for a video before it fails.
    static constexpr float kRewardedWait = 0.5f;
    /// A banner is shown this long (real time) after it was asked for.
    static constexpr float kBannerDelay = 4.0f;
    static inline const std::string kTimeToShowAdsKey = "TimeToShowAds";

    eng::Ref<MasterControl> masterControl;
    std::vector<IAdsController*> adsControllers;
    IAdsController* currentLoadedBannerCtr = nullptr;
    IAdsController* currentLoadedInterstitialCtr = nullptr;
    IAdsController* currentLoadedRewardCtr = nullptr;

    bool showBanner = false;
    bool showInterstitial = false;
    bool showReward = false;
    /// The waiting screen is told on the next frame.
    bool canShow = false;
    eng::Ref<Panel> currentPanel;
    /// An interstitial ended shown (chk) or not shown (chk2); settled on the next step.
    bool chk = false;
    bool chk2 = false;

    float interstitialTimer = 0.0f;
    float rewardedAdWaitTime = 0.0f;
    float bannerAdWaitTime = 0.0f;
    float delayRewardTimer = 0.0f;

    std::string adSetting_level;
    std::string adSetting_play;
    std::string adSetting_time_normal;
    std::string adSetting_time_iap;
    std::vector<int> adSetting_level_list;
    std::vector<int> adSetting_play_list;
    std::vector<int> adSetting_time_normal_list;
    std::vector<int> adSetting_time_iap_list;
    int adSetting_time_reward = 15;

    /// The last full-screen advertisement was a rewarded video.
    bool isReward = false;
    /// The player has bought something ("UserIAP" = 1): the paying-player pauses apply.
    bool isIAP = false;
    /// Levels set up since the last interstitial (the game controller counts them).
    int countGame = 0;

    bool isInit = false;
    bool checkInit = false;
    bool loadedRule = false;
    bool isLoadAdDefault = false;

    /// Starts advertising (after the consent step): wrappers initialised and chained.
    void Init();
    /// Reads the pacing settings from the store; after a remote fetch also sends the
    /// cohort events.
    void LoadRule(bool afterFetch);
    /// Whether an interstitial may be shown now; `overwrite` skips the pacing.
    bool isAllowShowInter(bool overwrite);
    /// Asks for an interstitial; true when one will be shown, and `panel` (if any) hears
    /// ShowAfterAd on the frame after it ends. `overwrite` skips the pacing (debugging).
    bool ShowInterstitial(Panel* panel, bool overwrite = false);
    /// Asks for a rewarded video; the hub hears OnRewarded or OnFail.
    void ShowRewardedVideo();
    void SetRewardUser();
    void ShowBanner();
    void HideBanner();

    // What the wrappers report.
    void OnInitialized();
    void OnInterstitialLoaded(IAdsController* ctr) { currentLoadedInterstitialCtr = ctr; }
    void OnRewardedLoaded(IAdsController* ctr) { currentLoadedRewardCtr = ctr; }
    void OnBannerLoaded(IAdsController* ctr) { currentLoadedBannerCtr = ctr; }
    void InterstitialCallback(bool shown);
    void OnRewarded();
    void OnFail();

    static void Reflect(eng::TypeBuilder<MasterAdsController>& t);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    IAdsController* First() const { return adsControllers.empty() ? nullptr : adsControllers[0]; }
    uint64_t reportedFrame_ = 0;
};

}  // namespace pondra
