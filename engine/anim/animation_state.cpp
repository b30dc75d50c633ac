// Track bookkeeping: starting, queueing, advancing passes, events and completion.
#include "engine/anim/animation_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {
namespace {

// Enough for a very short loop over a long frame; past it the rest of the frame is dropped
// rather than spinning.
constexpr int kMaxStepsPerUpdate = 10000;

}  // namespace

// Plays animations on tracks and reports what happened in them. SetAnimation and AddAnimation go
// through Resolve, which checks the request and grows the track list. Update hands the scaled time
// to AdvanceTrack for each track, which carries it across passes and queued entries and collects
// notices in notices_; Dispatch calls the listeners once the tracks have all moved. Apply only
// reads the resulting times. Entries point into data_, so they must not outlive it.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Dropping the old data may free the animations that the entries point at, so the tracks have
    // to go with it.
    data_ = std::move(data);
    tracks_.clear();
}

bool AnimationState::Resolve(int track, std::string_view name, const SkeletonAnimationData*& out) {
    std::string file = data_ ? data_->file : std::string("(no skeleton)");
    if (track < 0 || track >= kMaxTracks) {
        LogError("skeleton ", file, ": track ", track, " is outside 0..", kMaxTracks - 1);
        return false;
    }
    out = data_ ? data_->FindAnimation(name) : nullptr;
    if (!out) {
        LogError("skeleton ", file, ": no animation \"", name, "\"");
        return false;
    }
    // Grows only after both checks, so a refused request changes nothing. Track 3 on an empty list
    // makes four tracks, 0 to 2 with nothing playing. Growing can move the tracks, so callers take
    // their Track reference after this call.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    return true;
}

bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = nullptr;
    if (!Resolve(track, name, animation)) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    t.waiting = false;
    // A fresh entry starts at time 0 with its event cursor at -1, so an event at time 0 still
    // fires.
    t.current.emplace();
    t.current->animation = animation;
    t.current->loop = loop;
    return true;
}

bool AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimationData* animation = nullptr;
    if (!Resolve(track, name, animation)) return false;
    TrackEntry entry;
    entry.animation = animation;
    entry.loop = loop;
    // A negative delay would add time when AdvanceTrack subtracts it from dt.
    entry.delay = std::max(0.0f, delay);
    Track& t = tracks_[track];
    t.queue.push_back(entry);
    // On an empty track it starts now, so a pose shows before the next advance.
    if (!t.current && entry.delay == 0.0f && t.queue.size() == 1) StartNext(t);
    return true;
}

void AnimationState::ClearTrack(int track) {
    // The replaced animation gets no completion notice.
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[track] = Track{};
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    // The pointer returned below leads into tracks_, so it holds only until the track changes or
    // the list grows.
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].current)
        return nullptr;
    return &*tracks_[track].current;
}

std::string AnimationState::CurrentName(int track) const {
    const TrackEntry* e = GetCurrent(track);
    return e ? e->name() : std::string();
}

size_t AnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0;
    return tracks_[track].queue.size();
}

// The queue must not be empty. The front entry is copied out before it is popped, then its
// playback fields are reset, as its delay may be partly counted down.
void AnimationState::StartNext(Track& track) {
    track.current = track.queue.front();
    track.queue.pop_front();
    TrackEntry& e = *track.current;
    e.delay = 0.0f;
    e.time = 0.0f;
    e.passes = 0;
    e.finished = false;
    e.eventCursor = -1.0f;
    track.waiting = false;
}

// Fires events in the span after the cursor up to and including upTo. Steps ending at 0.5 and then
// 0.6 fire an event at 0.5 once, in the first of them.
void AnimationState::FireEvents(int index, TrackEntry& entry, float upTo) {
    for (const AnimationEvent& event : entry.animation->events)
        if (event.time > entry.eventCursor && event.time <= upTo)
            notices_.push_back({index, entry.name(), event});
    entry.eventCursor = upTo;
}

// Spends dt piece by piece until it runs out or nothing is left to play. For a looping 1.0 s
// animation at 0.9 and a dt of 0.25, the first step uses 0.1, ends the pass and rewinds; the
// second plays the other 0.15.
void AnimationState::AdvanceTrack(int index, Track& track, float dt) {
    for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
        if (!track.current || track.waiting) {
            if (track.queue.empty()) {
                track.waiting = false;
                return;
            }
            TrackEntry& next = track.queue.front();
            // While the delay lasts, the ended entry stays current and keeps its last pose. A
            // delay of 0.5 with a dt of 0.2 leaves 0.3 for later updates.
            if (next.delay > dt) {
                next.delay -= dt;
                return;
            }
            dt -= next.delay;
            StartNext(track);
            continue;
        }
        TrackEntry& e = *track.current;
        if (e.finished) {
            if (track.queue.empty()) return;
            // Reached when an animation was queued after this one had already finished, so its
            // delay counts from this update and not from the end of the pass.
            track.waiting = true;
            continue;
        }
        // Tested after the waiting branch, so a follower without delay still becomes current when
        // the pass used up dt exactly.
        if (dt <= 0.0f) return;
        float duration = e.animation->duration;
        float remaining = duration - e.time;
        bool reachesEnd = dt >= remaining;
        float end = reachesEnd ? duration : e.time + dt;
        dt = reachesEnd ? dt - remaining : 0.0f;
        // Must come before the completion notice and the rewind, so that listeners hear a pass's
        // last events before its end.
        FireEvents(index, e, end);
        e.time = end;
        if (!reachesEnd) return;
        ++e.passes;
        notices_.push_back({index, e.name(), std::nullopt});
        // The queue is asked before the loop flag, so a looping animation gives way at the end of
        // its current pass.
        if (!track.queue.empty()) {
            track.waiting = true;  // holds the pass's last pose through the next one's delay
        } else if (e.loop) {
            e.time = 0.0f;
            e.eventCursor = -1.0f;
        } else {
            e.finished = true;
            return;
        }
    }
}

void AnimationState::Update(float dt) {
    float scaled = dt * timeScale_;
    // With no time to advance, Dispatch still runs and delivers notices left from before.
    if (scaled > 0.0f)
        for (size_t i = 0; i < tracks_.size(); ++i)
            AdvanceTrack(static_cast<int>(i), tracks_[i], scaled);
    Dispatch();
}

void AnimationState::Dispatch() {
    // A listener that calls Update comes back here with the flag set. The notices from that call
    // stay in notices_ for a later Update.
    if (dispatching_ || notices_.empty()) return;
    dispatching_ = true;
    std::vector<Notice> notices;
    notices.swap(notices_);
    // Copies: a listener may add or remove listeners while it runs.
    auto completes = completeListeners_;
    auto events = eventListeners_;
    // Looks in the live list before each call, so a listener removed earlier in this round is not
    // called. One added during the round isn't in the copies and first hears the next round.
    auto stillListening = [](const auto& live, int id) {
        return std::any_of(live.begin(), live.end(), [id](const auto& l) { return l.first == id; });
    };
    for (const Notice& n : notices) {
        if (n.event) {
            for (auto& [id, fn] : events)
                if (stillListening(eventListeners_, id)) fn(n.track, n.animation, *n.event);
        } else {
            for (auto& [id, fn] : completes)
                if (stillListening(completeListeners_, id)) fn(n.track, n.animation);
        }
    }
    dispatching_ = false;
}

// Finished and waiting entries are applied too, at a time equal to their duration, which is what
// holds the last pose.
void AnimationState::Apply(SkeletonPose& pose) const {
    for (const Track& t : tracks_)
        if (t.current) pose.Apply(*t.current->animation, t.current->time);
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
    int id = nextListenerId_++;
    completeListeners_.emplace_back(id, std::move(listener));
    return id;
}

int AnimationState::AddEventListener(EventListener listener) {
    int id = nextListenerId_++;
    eventListeners_.emplace_back(id, std::move(listener));
    return id;
}

// Both lists draw ids from one counter, so an id matches in one of them at most and an unknown id
// does nothing.
void AnimationState::RemoveListener(int id) {
    std::erase_if(completeListeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(eventListeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace eng
