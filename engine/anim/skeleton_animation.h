// A character that plays its skeleton's animations: the tracks of AnimationState driven by
// the frame time, an initial animation, a time scale, and events wired from data.
//
//   "components": [{"type": "SkeletonAnimation", "skeletonFile": "characters/woman",
//                   "animationName": "woman_idle", "loop": true, "sortingOrder": 5,
//                   "onEvent": [{"event": "throw", "actions": [{"target": "../Knife", ...}]}]}]
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/callback_list.h"

namespace eng {

/// Authored actions run when an animation event of that name fires on any track.
struct SkeletonEventAction {
    std::string event;
    CallbackList actions;
};

template <>
struct FieldCodec<SkeletonEventAction> {
    static constexpr const char* kKind = "skeleton event";
    static bool Read(const Json& j, SkeletonEventAction& out, LoadContext& ctx);
    static Json Write(const SkeletonEventAction& v, const WriteContext& ctx);
    static void Remap(SkeletonEventAction& v, const RemapTable& t) {
        FieldCodec<CallbackList>::Remap(v.actions, t);
    }
    static bool Same(const SkeletonEventAction& a, const SkeletonEventAction& b,
                     const RemapTable& aToB) {
        return a.event == b.event && FieldCodec<CallbackList>::Same(a.actions, b.actions, aToB);
    }
};

class SkeletonAnimation : public SkeletonRenderer {
  public:
    /// Played on track 0 when the character wakes up (and on Initialize); empty for none.
    std::string animationName;
    bool loop = true;
    float timeScale = 1.0f;
    /// Runs on real time, so a menu character moves while the game is paused.
    bool useUnscaledTime = false;
    std::vector<SkeletonEventAction> onEvent;

    static void Reflect(TypeBuilder<SkeletonAnimation>& t);

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    bool SetAnimation(int track, const std::string& name, bool loop);
    bool AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// Track 0 with the `loop` field: the short form for callback lists.
    void Play(const std::string& name);
    void ClearTrack(int track);
    void SetTimeScale(float scale) { timeScale = scale; }
    /// The current animation of a track ("" when none).
    std::string AnimationName(int track = 0) const { return state_.CurrentName(track); }

    /// Back to the set-up pose with every track cleared, then the initial animation.
    void Initialize();
    /// Advances by `dt` seconds of its clock and poses the skeleton (Update calls it).
    void Step(float dt);

  protected:
    void Awake() override;
    void Update() override;
    void OnSkeletonChanged() override;

  private:
    void RefreshPose();

    AnimationState state_;
    int eventListener_ = 0;
};

}  // namespace eng
