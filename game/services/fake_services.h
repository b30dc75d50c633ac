// Stand-ins for the outside services in tests: they answer what the test tells them to and
// remember what they were asked.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ad_provider.h"
#include "game/services/connectivity.h"
#include "game/services/products.h"
#include "game/services/purchase_store.h"
#include "game/services/url_opener.h"

namespace pondra {

/// An advertising network the test drives. Initialisation and loads answer at the next
/// poll: loads fill when `fill` is on (off by default, so a stray request in a test
/// answers "no video" instead of freezing the game behind an open advertisement). An open
/// advertisement stays until the test finishes it (FinishRewarded, CloseInterstitial), or
/// at the next poll with the preset answers when `autoAnswer` is on.
class FakeAdProvider final : public IAdProvider {
  public:
    bool fill = false;
    bool needsNetwork = false;
    bool autoAnswer = false;
    /// autoAnswer's choices: the interstitial is shown and closed; the video is watched.
    bool interstitialShown = true;
    bool rewardEarned = true;
    bool initialized = false;
    bool personalised = false;
    int loads = 0;
    int interstitialRequests = 0;
    int rewardedRequests = 0;
    bool bannerVisible = false;
    std::optional<AdFormat> open;

    void Initialize(bool isPersonalised, AdProviderEvents events) override {
        personalised = isPersonalised;
        events_ = std::move(events);
        Queue([this] {
            initialized = true;
            if (events_.initialized) events_.initialized();
        });
    }
    void Load(AdFormat format) override {
        ++loads;
        if (loading_[Index(format)] || loaded_[Index(format)]) return;
        loading_[Index(format)] = true;
        Queue([this, format] {
            loading_[Index(format)] = false;
            const bool fills = fill || autoAnswer;
            loaded_[Index(format)] = fills;
            if (fills && events_.loaded) events_.loaded(format);
            if (!fills && events_.loadFailed) events_.loadFailed(format);
        });
    }
    bool IsLoaded(AdFormat format) const override { return loaded_[Index(format)]; }
    bool Show(AdFormat format) override {
        if (!loaded_[Index(format)]) return false;
        if (format == AdFormat::Banner) return bannerVisible = true;
        if (open) return false;
        (format == AdFormat::Rewarded ? rewardedRequests : interstitialRequests)++;
        loaded_[Index(format)] = false;
        open = format;
        Queue([this, format] {
            if (events_.opened) events_.opened(format);
            if (autoAnswer) Finish(format == AdFormat::Rewarded ? rewardEarned : interstitialShown);
        });
        return true;
    }
    void HideBanner() override { bannerVisible = false; }
    bool NeedsNetwork() const override { return needsNetwork; }
    void Poll(double) override {
        std::vector<std::function<void()>> due;
        due.swap(due_);
        for (auto& event : due) event();
    }

    /// Ends the open rewarded video at once: watched to the end (the reward, then the
    /// close) or closed early. False when none is open.
    bool FinishRewarded(bool watched) {
        if (open != AdFormat::Rewarded) return false;
        Finish(watched);
        return true;
    }
    /// Closes the open interstitial at once.
    bool CloseInterstitial() {
        if (open != AdFormat::Interstitial) return false;
        Finish(true);
        return true;
    }
    /// The open advertisement fails to show (reported at once).
    bool FailShow() {
        if (!open) return false;
        const AdFormat format = *open;
        open.reset();
        if (events_.showFailed) events_.showFailed(format);
        return true;
    }
    // The older names tests use.
    bool AnswerRewarded(bool earned) { return FinishRewarded(earned); }
    bool AnswerInterstitial(bool) { return CloseInterstitial(); }
    size_t waitingRewarded() const { return open == AdFormat::Rewarded ? 1 : 0; }

  private:
    static size_t Index(AdFormat format) { return static_cast<size_t>(format); }
    void Queue(std::function<void()> event) { due_.push_back(std::move(event)); }
    void Finish(bool watchedOrShown) {
        if (!open) return;
        const AdFormat format = *open;
        open.reset();
        if (format == AdFormat::Rewarded && watchedOrShown && events_.rewardEarned)
            events_.rewardEarned();
        if (events_.closed) events_.closed(format);
    }

    AdProviderEvents events_;
    std::array<bool, 3> loading_{};
    std::array<bool, 3> loaded_{};
    std::vector<std::function<void()>> due_;
};

/// A store the test drives: purchases wait until the test completes or fails them; every
/// completion is a transaction with a new id, and unfinished ones come back at Initialize.
class FakePurchaseStore final : public IPurchaseStore {
  public:
    std::vector<std::string> requested;
    std::vector<std::string> owned;
    std::vector<StoreTransaction> unfinished;
    std::vector<std::string> finished;
    int initializeCount = 0;

    void Initialize(PurchaseStoreEvents events) override {
        ++initializeCount;
        events_ = std::move(events);
        std::vector<StoreTransaction> again = unfinished;
        for (const StoreTransaction& t : again) Deliver(t);
    }
    void Purchase(const std::string& productId) override { requested.push_back(productId); }
    void FinishTransaction(const std::string& transactionId) override {
        finished.push_back(transactionId);
        std::erase_if(unfinished, [&](const StoreTransaction& t) { return t.id == transactionId; });
    }
    std::vector<std::string> OwnedProducts() const override { return owned; }
    std::string PriceText(const std::string& productId) const override { return "$" + productId; }
    void Poll(double) override {}

    /// The store takes the payment: a new transaction, delivered at once.
    StoreTransaction Complete(const std::string& productId) {
        StoreTransaction t{"fake-" + std::to_string(++counter_), productId};
        if (productId == kRemoveAdsId &&
            std::find(owned.begin(), owned.end(), productId) == owned.end())
            owned.push_back(productId);
        unfinished.push_back(t);
        Deliver(t);
        return t;
    }
    /// The same transaction once more, as a store does after a lost acknowledgement.
    void Deliver(const StoreTransaction& t) {
        if (events_.purchased) events_.purchased(t);
    }
    void Fail(const std::string& productId, PurchaseFailureReason reason) {
        if (events_.failed) events_.failed(productId, reason);
    }

  private:
    PurchaseStoreEvents events_;
    int counter_ = 0;
};

/// A request the test finishes by hand.
class FakeRequest final : public INetworkRequest {
  public:
    bool done = false;
    size_t bytes = 0;
    int pingMs = -1;
    bool isDone() const override { return done; }
    size_t bytesReceived() const override { return bytes; }
    int pingMilliseconds() const override { return pingMs; }
};

/// Reachability as set; pings and fetches answer at once with the preset results, or stay
/// pending (for the test to finish) when `pending` is on.
class FakeConnectivity final : public IConnectivity {
  public:
    bool reachable = false;
    /// -1: the ping never answers.
    int pingMs = -1;
    /// Per-address answers that win over `pingMs`.
    std::map<std::string, int> pingByAddress;
    size_t fetchBytes = 0;
    bool pending = false;
    std::vector<std::string> pinged;
    std::vector<std::string> fetched;
    std::vector<std::shared_ptr<FakeRequest>> requests;

    bool IsNetworkReachable() override { return reachable; }
    std::shared_ptr<INetworkRequest> Ping(const std::string& address) override {
        pinged.push_back(address);
        auto it = pingByAddress.find(address);
        const int answer = it != pingByAddress.end() ? it->second : pingMs;
        auto r = std::make_shared<FakeRequest>();
        r->done = !pending && answer >= 0;
        r->pingMs = pending ? -1 : answer;
        requests.push_back(r);
        return r;
    }
    std::shared_ptr<INetworkRequest> Fetch(const std::string& url) override {
        fetched.push_back(url);
        auto r = std::make_shared<FakeRequest>();
        r->done = !pending;
        r->bytes = pending ? 0 : fetchBytes;
        requests.push_back(r);
        return r;
    }
};

/// Records the links it was asked to open.
class FakeUrlOpener final : public IUrlOpener {
  public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace pondra
