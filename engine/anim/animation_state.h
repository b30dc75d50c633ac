// What a character is playing: numbered tracks, each with a current animation (looping or
// played once) and a queue of animations to follow it, advanced by frame time with a time
// scale. Tracks pose the skeleton in number order, a higher track overriding what it keys.
//
//   state.SetAnimation(0, "hit", false);
//   state.AddAnimation(0, "idle", true);  // after "hit" ends
//   state.AddEventListener([](int, const std::string&, const AnimationEvent& e) { ... });
//
// Completion fires at the end of every pass (each loop), events once per pass when the
// pass time crosses them. Listeners are called after the frame's advance is done, so they
// may set or queue animations freely.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"

namespace eng {

struct TrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    /// For a queued entry: seconds to wait once the entry before it has ended its pass.
    float delay = 0.0f;
    /// Seconds into the current pass.
    float time = 0.0f;
    /// Passes played to their end.
    int passes = 0;
    /// Played once to its end; it holds its last pose.
    bool finished = false;

    const std::string& name() const { return animation->name; }

  private:
    friend class AnimationState;
    float eventCursor = -1.0f;  // events up to here have fired in this pass
};

class AnimationState {
  public:
    static constexpr int kMaxTracks = 8;

    using CompleteListener = std::function<void(int track, const std::string& animation)>;
    using EventListener =
        std::function<void(int track, const std::string& animation, const AnimationEvent& event)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    /// Replaces the skeleton data; every track is cleared.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    /// Plays `name` on `track` from its start, dropping what was queued there. An unknown
    /// name or track is refused (false, logged) and the track goes on as it was.
    bool SetAnimation(int track, std::string_view name, bool loop);
    /// Plays `name` after the track's current animation ends its pass (a looping one at the
    /// end of the loop in progress), `delay` seconds later; at once on an empty track.
    bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();

    /// The current entry of a track, or null.
    const TrackEntry* GetCurrent(int track) const;
    /// The name of the track's current animation; empty when nothing plays there.
    std::string CurrentName(int track = 0) const;
    size_t QueuedCount(int track) const;

    /// Multiplies every advance; 0 holds the pose, negative counts as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    float timeScale() const { return timeScale_; }

    /// Advances every track by `dt` seconds (times the time scale), then tells listeners.
    void Update(float dt);
    /// Poses the skeleton: each track's animation at its time, track 0 first.
    void Apply(SkeletonPose& pose) const;

    int AddCompleteListener(CompleteListener listener);
    int AddEventListener(EventListener listener);
    void RemoveListener(int id);

  private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
        bool waiting = false;  // the current pass ended and the queue's head counts its delay
    };
    struct Notice {
        int track = 0;
        std::string animation;
        std::optional<AnimationEvent> event;  // none: a completed pass
    };

    bool Resolve(int track, std::string_view name, const SkeletonAnimationData*& out);
    void AdvanceTrack(int index, Track& track, float dt);
    void StartNext(Track& track);
    void FireEvents(int index, TrackEntry& entry, float upTo);
    void Dispatch();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1.0f;
    std::vector<Notice> notices_;
    bool dispatching_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, CompleteListener>> completeListeners_;
    std::vector<std::pair<int, EventListener>> eventListeners_;
};

}  // namespace eng
