// The advertising controller under the service hub: counts levels played for the pacing of
// interstitials and hands interstitial and rewarded-video requests to the ad provider.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class MasterControl;
class Panel;

class MasterAdsController : public eng::Component {
  public:
    static inline eng::Ref<MasterAdsController> Instance;

    /// Levels set up since start (interstitial pacing).
    int countGame = 0;
    /// The hub that owns this controller.
    eng::Ref<MasterControl> master;

    /// Asks for an interstitial; `panel`, when given, is shown again once it has closed.
    void ShowInterstitialAd(Panel* panel);
    /// Asks for a rewarded video; `callback` receives true only when the reward was earned.
    void ShowRewardedAd(std::function<void(bool)> callback);
    /// Interstitials asked for and shown since start.
    int interstitialRequests() const { return interstitialRequests_; }
    int interstitialsShown() const { return interstitialsShown_; }

    static void Reflect(eng::TypeBuilder<MasterAdsController>& t);

  protected:
    void Awake() override;
    void Update() override;

  private:
    int interstitialRequests_ = 0;
    int interstitialsShown_ = 0;
};

}  // namespace pondra
