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

    void ShowRewardedAd(std::function<void(bool)> callback);
    void ShowInterstitialAd(Panel* panel);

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
