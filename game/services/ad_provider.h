// The advertising network behind the game's ad wrapper: it loads and shows interstitials,
// rewarded videos and a banner, and reports what happened as events picked up on later
// frames (every event is delivered from Poll, never from inside a request).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pondra {

enum class AdFormat { Interstitial, Rewarded, Banner };

const char* AdFormatName(AdFormat format);

/// One impression as the network reports it, for the revenue event.
struct AdImpression {
    std::string platform;
    std::string source;
    std::string unitName;
    AdFormat format = AdFormat::Interstitial;
    double revenue = 0.0;
};

/// What the network tells its user; any handler may be empty.
struct AdProviderEvents {
    std::function<void()> initialized;
    std::function<void(AdFormat)> loaded;
    std::function<void(AdFormat)> loadFailed;
    std::function<void(AdFormat)> opened;
    std::function<void(AdFormat)> closed;
    std::function<void(AdFormat)> showFailed;
    /// The player watched a rewarded video far enough to earn its reward.
    std::function<void()> rewardEarned;
    std::function<void(const AdImpression&)> impression;
};

class IAdProvider {
  public:
    virtual ~IAdProvider() = default;
    /// Starts the network; `personalised` carries the player's consent.
    virtual void Initialize(bool personalised, AdProviderEvents events) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    /// Shows a loaded advertisement (the banner stays until hidden); false when none is
    /// loaded or another full-screen one is open.
    virtual bool Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;
    /// Whether its requests go over the network (a local one works offline).
    virtual bool NeedsNetwork() const { return true; }
    /// Delivers the events that are due; `realTime` is the unscaled time of the frame.
    virtual void Poll(double realTime) = 0;
};

/// A network that never fills: it initialises, and every load fails at the next poll.
/// What a run without advertising gets, so a rewarded request answers "not earned".
class UnfilledAdProvider final : public IAdProvider {
  public:
    void Initialize(bool personalised, AdProviderEvents events) override;
    void Load(AdFormat format) override;
    bool IsLoaded(AdFormat) const override { return false; }
    bool Show(AdFormat) override { return false; }
    void HideBanner() override {}
    bool NeedsNetwork() const override { return false; }
    void Poll(double realTime) override;

  private:
    AdProviderEvents events_;
    bool initializePending_ = false;
    std::vector<AdFormat> failedLoads_;
};

}  // namespace pondra
