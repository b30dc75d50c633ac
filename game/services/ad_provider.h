// The advertising network behind the ads controller: interstitials and rewarded videos,
// answered asynchronously and picked up on a later frame through Poll.
#pragma once

#include <functional>
#include <vector>

namespace pondra {

class IAdProvider {
  public:
    /// Receives true when the interstitial was shown (it has closed by then).
    using InterstitialDone = std::function<void(bool shown)>;
    /// Receives true only when the player earned the reward.
    using RewardDone = std::function<void(bool earned)>;

    virtual ~IAdProvider() = default;
    virtual void ShowInterstitial(InterstitialDone done) = 0;
    virtual void ShowRewarded(RewardDone done) = 0;
    /// Delivers the answers that are due; `realTime` is the unscaled time of the frame.
    virtual void Poll(double realTime) = 0;
};

/// The desktop has no advertising network: interstitials are refused (and logged) at the
/// next poll, rewarded videos answer "not earned" half a second later, so a reward is
/// never granted for nothing.
class DesktopAdProvider final : public IAdProvider {
  public:
    static constexpr double kRewardedAnswerDelay = 0.5;

    void ShowInterstitial(InterstitialDone done) override;
    void ShowRewarded(RewardDone done) override;
    void Poll(double realTime) override;

  private:
    struct Pending {
        std::function<void()> answer;
        double delay = 0.0;
        double dueAt = -1.0;  // set at the first poll after the request
    };
    std::vector<Pending> pending_;
};

}  // namespace pondra
