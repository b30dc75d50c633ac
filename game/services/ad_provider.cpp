// The desktop's answers to advertising requests.
#include "game/services/ad_provider.h"

#include "engine/core/log.h"

namespace pondra {

void DesktopAdProvider::ShowInterstitial(InterstitialDone done) {
    eng::LogInfo("interstitial refused: no advertising network on this platform");
    pending_.push_back({[done = std::move(done)] {
                            if (done) done(false);
                        },
                        0.0, -1.0});
}

void DesktopAdProvider::ShowRewarded(RewardDone done) {
    eng::LogInfo("rewarded video unavailable: no advertising network on this platform");
    pending_.push_back({[done = std::move(done)] {
                            if (done) done(false);
                        },
                        kRewardedAnswerDelay, -1.0});
}

void DesktopAdProvider::Poll(double realTime) {
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueAt < 0.0) it->dueAt = realTime + it->delay;
        if (realTime >= it->dueAt) {
            due.push_back(std::move(it->answer));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Answered after the bookkeeping: an answer may ask for another video.
    for (auto& answer : due) answer();
}

}  // namespace pondra
