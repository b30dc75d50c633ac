// The desktop's own advertising network: house advertisements drawn by the game itself
// (see AdOverlay), with a load delay and an optional "no fill", timed on the engine's real
// time so a headless run is the same every time.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "game/services/ad_provider.h"

namespace pondra {

struct LocalAdSettings {
    /// Seconds between a load request and its answer.
    double loadDelay = 0.3;
    /// Every load fails: how a run without any advertisement stock behaves.
    bool noFill = false;
    /// An interstitial can be closed after this many seconds.
    double interstitialSeconds = 5.0;
    /// A rewarded video pays out when it has played this long.
    double rewardedSeconds = 15.0;
};

/// What the full-screen advertisement on screen looks like now.
struct LocalAdScreen {
    AdFormat format = AdFormat::Interstitial;
    /// Seconds until the countdown ends (0 once it has).
    double secondsLeft = 0.0;
    /// The close button works now (a rewarded video may be closed early, forfeiting it).
    bool closable = false;
    /// A rewarded video has been watched to the end.
    bool rewardEarned = false;
};

class LocalAdProvider final : public IAdProvider {
  public:
    explicit LocalAdProvider(LocalAdSettings settings = {}) : settings_(settings) {}

    void Initialize(bool personalised, AdProviderEvents events) override;
    void Load(AdFormat format) override;
    bool IsLoaded(AdFormat format) const override;
    bool Show(AdFormat format) override;
    void HideBanner() override;
    bool NeedsNetwork() const override { return false; }
    void Poll(double realTime) override;

    /// The full-screen advertisement open now, if any.
    std::optional<LocalAdScreen> screen() const;
    bool bannerVisible() const { return bannerVisible_; }
    /// The player's close button; ignored while the advertisement cannot be closed yet.
    void Close();

    const LocalAdSettings& settings() const { return settings_; }
    bool initialized() const { return initialized_; }
    bool personalised() const { return personalised_; }

  private:
    enum class Stock { Empty, Loading, Ready };
    struct Slot {
        Stock stock = Stock::Empty;
        double answerAt = -1.0;  // set at the first poll after the request
    };
    struct Open {
        AdFormat format = AdFormat::Interstitial;
        double startedAt = -1.0;  // the first poll after Show
        double length = 0.0;
        bool rewardEarned = false;
        bool closeRequested = false;
    };
    Slot& SlotOf(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<size_t>(format)]; }
    void Emit(std::function<void()> event) { due_.push_back(std::move(event)); }

    LocalAdSettings settings_;
    AdProviderEvents events_;
    bool initialized_ = false;
    bool initializePending_ = false;
    bool personalised_ = false;
    std::array<Slot, 3> slots_{};
    std::optional<Open> open_;
    bool bannerVisible_ = false;
    double now_ = 0.0;
    std::deque<std::function<void()>> due_;
};

}  // namespace pondra
