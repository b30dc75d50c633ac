// A small state machine of keyframed clips: screens open and close, characters idle and
// react. States and their names are authored data; triggers ("Close") and bools move the
// machine between them. A state whose clip ends can go on to a `next` state by itself.
//
//   "states": [{"name": "Open", "clip": {...}, "next": "Shown"}, {"name": "Shown", "clip": {...}},
//              {"name": "Close", "clip": {...}}],
//   "transitions": [{"from": "Any", "to": "Close", "trigger": "Close"},
//                   {"from": "Shown", "to": "Run", "bool": "running", "value": true}]
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/animation_clip.h"

namespace eng {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    /// Entered when a clip that does not loop reaches its end ("" stays on the last pose).
    std::string next;
    bool operator==(const AnimatorState&) const = default;
};

struct AnimatorTransition {
    /// The state it leaves, or "Any".
    std::string from = "Any";
    std::string to;
    /// Conditions: all that are given must hold. A trigger is used up by the transition.
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    /// Only once the current clip has played to its end.
    bool atEnd = false;
    bool operator==(const AnimatorTransition&) const = default;
};

template <>
struct FieldCodec<AnimatorState> {
    static constexpr const char* kKind = "animator state";
    static bool Read(const Json& j, AnimatorState& out, LoadContext& ctx);
    static Json Write(const AnimatorState& v);
    static void Remap(AnimatorState&, const RemapTable&) {}
};

template <>
struct FieldCodec<AnimatorTransition> {
    static constexpr const char* kKind = "animator transition";
    static bool Read(const Json& j, AnimatorTransition& out, LoadContext& ctx);
    static Json Write(const AnimatorTransition& v);
    static void Remap(AnimatorTransition&, const RemapTable&) {}
};

class Animator : public Component {
  public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// Entered whenever the animator is enabled ("" for the first state).
    std::string defaultState;
    float speed = 1.0f;
    /// Runs on real time, so screens animate while the game is paused.
    bool useUnscaledTime = false;

    static void Reflect(TypeBuilder<Animator>& t);

    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    void SetBool(std::string name, bool value);
    bool GetBool(const std::string& name) const;
    /// Jumps to a state now (and shows its first pose).
    void Play(std::string stateName);

    /// "" when there are no states.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    /// Seconds spent in the current state (scaled by the state's speed).
    float stateTime() const { return stateTime_; }
    /// A clip that does not loop has played to its end.
    bool isStateFinished() const;

    /// Advances by `dt` seconds: transitions, then the clip. Update calls it.
    void Step(float dt);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    int FindState(const std::string& name) const;
    void Enter(int state);
    bool TryTransition();
    void Apply(const AnimatorState& state, float time);
    GameObject* ResolveTarget(const std::string& path);

    int current_ = -1;
    float stateTime_ = 0.0f;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::unordered_map<std::string, Ref<GameObject>> targets_;
    std::set<std::string> reported_;
};

}  // namespace eng
