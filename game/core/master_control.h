// The service hub: one object that survives scene loads and owns the advertising
// controller, the purchaser and the analytics manager; it also probes connectivity and
// opens links.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/multicast.h"

namespace pondra {

class AnalyticsManager;
class MasterAdsController;
class Panel;
class Purchaser;

class MasterControl : public eng::Component {
  public:
    static inline eng::Ref<MasterControl> Instance;

    /// Seconds the probe waits (real time) before it starts, and the budget of each ping
    /// and web request.
    static constexpr float kProbeStartDelay = 2.0f;
    static constexpr float kRequestBudget = 5.0f;

    eng::Ref<MasterAdsController> adsController;
    eng::Ref<Purchaser> purchaser;
    eng::Ref<AnalyticsManager> analyticsManager;
    /// Scene switch: no analytics at all.
    bool isAnalyticsOff = false;
    bool isInit = false;
    /// Result of the last connectivity probe.
    bool isConnected = true;
    /// Public DNS resolvers, probed by ping; the fastest becomes `bestHost`.
    std::vector<std::string> hosts{"1.1.1.1", "8.8.8.8", "9.9.9.9"};
    std::string bestHost;
    /// The web pages and the UTC time service of the request chain, in order.
    std::vector<std::string> webChecks{"http://example.com/", "http://neverssl.com/",
                                       "http://worldtimeapi.org/api/timezone/Etc/UTC"};
    /// The waiting overlay the probe may show (the controller's when empty).
    eng::Ref<eng::GameObject> pleaseWaitPanel;

    /// Once: the purchaser, then (unless switched off) the analytics manager.
    void Init();
    /// A probe that only records `isConnected`.
    void CheckInternet();
    /// A probe whose end calls `action` with the answer; the waiting overlay is shown while
    /// it takes long when `useWaitingUI`. The probe never hides the overlay: `action` does.
    void CheckInternet(std::function<void(bool)> action, bool useWaitingUI);
    /// Opens an http, https or mailto link through the platform; others are refused.
    void OpenURL(const std::string& link);
    void ToStore() {}
    void OnLowMemory() {}
    bool CheckAppInstallation(const std::string& bundleId);

    /// The rewarded video: `callback` hears true once when the reward was earned, false
    /// when no video could be shown, nothing when the player closed it early. A second
    /// request before the answer replaces the first one's callback.
    void ShowRewardedAd(std::function<void(bool)> callback);
    /// Asks for an interstitial now (the pacing decides); true when one will be shown, and
    /// `panel` (if any) hears ShowAfterAd on the frame after it ended.
    bool ShowInterstitialAd(Panel* panel);
    void ShowBanner();
    void HideBanner();

    /// What the ads controller reports about the rewarded video in progress.
    void OnRewardedAdEarned();
    void OnRewardedAdFailed();

    /// The grant of a completed purchase, by index of `productKeys` or by product id.
    void OnPurchased(int item);
    void OnPurchased(const std::string& productId);
    /// Raised after every grant with the product id: the home screen hides its remove-ads
    /// button, the game interface rechecks its advertising, the coin shop switches state,
    /// the out-of-hints screen closes.
    Multicast<const std::string&> onPurchaseGranted;
    /// The five product ids, remove-ads first.
    std::vector<std::string> productKeys;
    /// The callback of the rewarded video in progress, if any.
    std::function<void(bool)> rewardCallBack;

    /// Shows the message screen with the texts of two localisation keys.
    void ShowMessage(const std::string& messageKey, const std::string& titleKey);
    /// Hides the application controller's waiting overlay (or the hub's own).
    void HideWaitingOverlay();

    /// A probe is running.
    bool isProbing() const { return probes_ > 0; }

    static void Reflect(eng::TypeBuilder<MasterControl>& t);

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    eng::Sequence BestHostProbe();
    eng::Sequence InternetProbe(std::function<void(bool)> action, bool useWaitingUI);
    void ShowWaitingOverlay();
    int probes_ = 0;
    bool started_ = false;
};

}  // namespace pondra
