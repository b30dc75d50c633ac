// The game's interface to one advertisement network: what the ads controller asks of the
// wrapper it chains (in practice one, AdNetworkManager).
#pragma once

#include <functional>

namespace pondra {

class MasterAdsController;

class IAdsController {
  public:
    virtual ~IAdsController() = default;
    /// Starts the network; `initialized` runs when it reports it is ready.
    virtual void Init(MasterAdsController* ctr, std::function<void()> initialized) = 0;
    virtual void LoadBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void LoadInterstitialEvents() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;
    /// Native advertisements are not part of this game; the slots stay for the interface.
    virtual void LoadNativeAd() = 0;
    virtual void* GetCurrentNativeAd() = 0;
    virtual bool IsNativeAvailable() = 0;
    virtual void SetNext(IAdsController* next) = 0;
};

}  // namespace pondra
