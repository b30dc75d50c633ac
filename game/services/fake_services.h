// Stand-ins for the outside services in tests: they answer what the test tells them to and
// remember what they were asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ad_provider.h"
#include "game/services/connectivity.h"
#include "game/services/url_opener.h"

namespace pondra {

/// Answers advertising requests when the test says so (AnswerRewarded / AnswerInterstitial),
/// or at the next poll with the preset answers when `autoAnswer` is on.
class FakeAdProvider final : public IAdProvider {
  public:
    bool autoAnswer = false;
    bool interstitialShown = false;
    bool rewardEarned = false;
    int interstitialRequests = 0;
    int rewardedRequests = 0;

    void ShowInterstitial(InterstitialDone done) override {
        ++interstitialRequests;
        interstitials_.push_back(std::move(done));
    }
    void ShowRewarded(RewardDone done) override {
        ++rewardedRequests;
        rewarded_.push_back(std::move(done));
    }
    void Poll(double) override {
        if (!autoAnswer) return;
        while (!interstitials_.empty()) AnswerInterstitial(interstitialShown);
        while (!rewarded_.empty()) AnswerRewarded(rewardEarned);
    }
    /// Answers the oldest waiting request; false when none waits.
    bool AnswerRewarded(bool earned) {
        if (rewarded_.empty()) return false;
        RewardDone done = std::move(rewarded_.front());
        rewarded_.erase(rewarded_.begin());
        if (done) done(earned);
        return true;
    }
    bool AnswerInterstitial(bool shown) {
        if (interstitials_.empty()) return false;
        InterstitialDone done = std::move(interstitials_.front());
        interstitials_.erase(interstitials_.begin());
        if (done) done(shown);
        return true;
    }
    size_t waitingRewarded() const { return rewarded_.size(); }

  private:
    std::vector<InterstitialDone> interstitials_;
    std::vector<RewardDone> rewarded_;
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
