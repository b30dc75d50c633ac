// The one ad wrapper: turns the ads controller's requests into calls on the advertising
// network of the world's services and its events into the game's reactions (the game
// and its sounds stand still while a full-screen advertisement is open).
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/services/ad_provider.h"
#include "game/services/ads_controller.h"

namespace pondra {

class AdNetworkManager : public eng::Component, public IAdsController {
  public:
    /// Consent for personalised advertising, set by the consent step before Init.
    bool personalised = false;

    void Init(MasterAdsController* ctr, std::function<void()> initialized) override;
    void LoadBanner() override;
    bool ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool ShowInterstitial() override;
    void LoadInterstitialEvents() override {}
    bool IsInterstitialReady() override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    void OnRewarded() override;
    void LoadNativeAd() override {}
    void* GetCurrentNativeAd() override { return nullptr; }
    bool IsNativeAvailable() override { return false; }
    void SetNext(IAdsController* next) override { next_ = next; }

    /// True unless the platform reports no network (a local network needs none).
    bool HasInternet();
    bool isInitialized() const { return initialized_; }

    static void Reflect(eng::TypeBuilder<AdNetworkManager>& t);

  protected:
    void Update() override;

  private:
    IAdProvider& Network();
    AdProviderEvents MakeEvents();
    void Freeze(bool frozen);
    void OnOpened(AdFormat format);
    void OnClosed(AdFormat format);
    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format);
    void OnShowFailed(AdFormat format);
    void OnImpression(const AdImpression& impression);

    eng::Ref<MasterAdsController> controller_;
    IAdsController* next_ = nullptr;
    std::function<void()> initializedCallback_;
    bool initialized_ = false;
    /// A reward was earned; the controller hears it on the next frame.
    bool rewardPending_ = false;
    uint64_t rewardFrame_ = 0;
};

}  // namespace pondra
