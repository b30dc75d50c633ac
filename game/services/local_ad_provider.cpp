// The desktop's house advertisements.
#include "game/services/local_ad_provider.h"

#include <algorithm>

namespace pondra {

// Stands in for an advertising network: requests only change state, and Poll, given the current
// time, turns that state into events. Load moves a format's slot from empty to loading, Poll
// settles it as ready or empty, and Show uses up a ready full-screen slot or switches the banner
// on. A full-screen advertisement starts its clock at the first Poll after Show; Close merely
// asks, and the next Poll takes it down and reports it. Handlers therefore run inside Poll, not
// inside the request that led to them.
void LocalAdProvider::Initialize(bool personalised, AdProviderEvents events) {
    events_ = std::move(events);
    personalised_ = personalised;
    initializePending_ = true;
}

void LocalAdProvider::Load(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.stock != Stock::Empty) return;  // one of each kind is enough
    slot.stock = Stock::Loading;
    // Drops the deadline of an earlier load, which would already have passed and make the next
    // Poll answer without the delay.
    slot.answerAt = -1.0;
}

bool LocalAdProvider::IsLoaded(AdFormat format) const {
    return SlotOf(format).stock == Stock::Ready;
}

bool LocalAdProvider::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.stock != Stock::Ready) return false;
    if (format == AdFormat::Banner) {
        // The banner's slot stays ready, so it can be shown again after HideBanner without another
        // Load.
        bannerVisible_ = true;
        return true;
    }
    // Tested before the slot is emptied, so a refused call keeps the loaded advertisement.
    if (open_) return false;
    slot.stock = Stock::Empty;  // a full-screen advertisement is used up by showing it
    Open open;
    open.format = format;
    open.length =
        format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    open_ = open;
    return true;
}

void LocalAdProvider::HideBanner() {
    bannerVisible_ = false;
}

std::optional<LocalAdScreen> LocalAdProvider::screen() const {
    if (!open_ || open_->startedAt < 0.0) return std::nullopt;
    LocalAdScreen s;
    s.format = open_->format;
    // Started at 10.0 with a length of 5, this gives 3.0 at time 12.0 and stays at 0 from 15.0 on.
    s.secondsLeft = std::max(0.0, open_->startedAt + open_->length - now_);
    s.rewardEarned = open_->rewardEarned;
    s.closable = open_->format == AdFormat::Rewarded || s.secondsLeft <= 0.0;
    return s;
}

void LocalAdProvider::Close() {
    std::optional<LocalAdScreen> s = screen();
    if (s && s->closable) open_->closeRequested = true;
}

void LocalAdProvider::Poll(double realTime) {
    now_ = realTime;
    if (initializePending_) {
        initializePending_ = false;
        initialized_ = true;
        Emit([this] {
            if (events_.initialized) events_.initialized();
        });
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.stock != Stock::Loading) continue;
        if (slot.answerAt < 0.0) slot.answerAt = realTime + settings_.loadDelay;
        if (realTime < slot.answerAt) continue;
        const AdFormat format = static_cast<AdFormat>(i);
        slot.stock = settings_.noFill ? Stock::Empty : Stock::Ready;
        if (settings_.noFill)
            Emit([this, format] {
                if (events_.loadFailed) events_.loadFailed(format);
            });
        else
            Emit([this, format] {
                if (events_.loaded) events_.loaded(format);
            });
    }
    if (open_) {
        const AdFormat format = open_->format;
        if (open_->startedAt < 0.0) {
            open_->startedAt = realTime;
            AdImpression impression;
            impression.platform = "pondra_local";
            impression.source = "house";
            impression.unitName = std::string("local_") + AdFormatName(format);
            impression.format = format;
            Emit([this, format, impression] {
                if (events_.opened) events_.opened(format);
                if (events_.impression) events_.impression(impression);
            });
        }
        // Comes before the close request: a close handled in the very Poll that ends the countdown
        // still pays out, and the reward is reported before the closing.
        if (format == AdFormat::Rewarded && !open_->rewardEarned &&
            realTime >= open_->startedAt + open_->length) {
            open_->rewardEarned = true;
            Emit([this] {
                if (events_.rewardEarned) events_.rewardEarned();
            });
        }
        if (open_->closeRequested) {
            open_.reset();
            Emit([this, format] {
                if (events_.closed) events_.closed(format);
            });
        }
    }
    // Delivered after the bookkeeping: a handler may ask for the next advertisement.
    std::deque<std::function<void()>> due;
    // The member is emptied before any handler runs, so a handler that polls again neither repeats
    // these events nor changes the queue being walked.
    due.swap(due_);
    for (auto& event : due) event();
}

}  // namespace pondra
