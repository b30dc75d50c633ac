// The network that never fills.
#include "game/services/ad_provider.h"

namespace pondra {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Banner:
            return "Banner";
    }
    return "Unknown";
}

void UnfilledAdProvider::Initialize(bool, AdProviderEvents events) {
    events_ = std::move(events);
    initializePending_ = true;
}

void UnfilledAdProvider::Load(AdFormat format) {
    failedLoads_.push_back(format);
}

void UnfilledAdProvider::Poll(double) {
    if (initializePending_) {
        initializePending_ = false;
        if (events_.initialized) events_.initialized();
    }
    std::vector<AdFormat> failed;
    failed.swap(failedLoads_);  // a handler may ask again: that waits for the next poll
    for (AdFormat format : failed)
        if (events_.loadFailed) events_.loadFailed(format);
}

}  // namespace pondra
