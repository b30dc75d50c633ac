// Animator state machine and the application of sampled tracks to objects.
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace eng {

// ----- Codecs -----------------------------------------------------------------------

bool FieldCodec<AnimatorState>::Read(const Json& j, AnimatorState& out, LoadContext& ctx) {
    // The name is the one required key, because transitions, next, Play and defaultState all find
    // states by it.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return ctx.Error("a state needs a \"name\""), false;
    out = {};
    out.name = j["name"].get<std::string>();
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        LoadContext::Scope s(ctx, key);
        if (key == "name") continue;
        if (key == "clip")
            ok = FieldCodec<AnimationClip>::Read(value, out.clip, ctx) && ok;
        else if (key == "speed")
            ok = FieldCodec<float>::Read(value, out.speed, ctx) && ok;
        else if (key == "next")
            ok = FieldCodec<std::string>::Read(value, out.next, ctx) && ok;
        else
            ok = (ctx.Error("unknown state key \"" + key + "\""), false);
    }
    return ok;
}

Json FieldCodec<AnimatorState>::Write(const AnimatorState& v) {
    return {{"name", v.name},
            {"clip", FieldCodec<AnimationClip>::Write(v.clip)},
            {"speed", v.speed},
            {"next", v.next}};
}

// Reads one rule for TryTransition. Only "to" is required; an omitted "from" stays "Any" and an
// omitted "value" stays true.
bool FieldCodec<AnimatorTransition>::Read(const Json& j, AnimatorTransition& out,
                                          LoadContext& ctx) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string())
        return ctx.Error("a transition needs \"to\": a state name"), false;
    out = {};
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        LoadContext::Scope s(ctx, key);
        if (key == "to")
            ok = FieldCodec<std::string>::Read(value, out.to, ctx) && ok;
        else if (key == "from")
            ok = FieldCodec<std::string>::Read(value, out.from, ctx) && ok;
        else if (key == "trigger")
            ok = FieldCodec<std::string>::Read(value, out.trigger, ctx) && ok;
        else if (key == "bool")
            ok = FieldCodec<std::string>::Read(value, out.boolName, ctx) && ok;
        else if (key == "value")
            ok = FieldCodec<bool>::Read(value, out.boolValue, ctx) && ok;
        else if (key == "atEnd")
            ok = FieldCodec<bool>::Read(value, out.atEnd, ctx) && ok;
        else
            ok = (ctx.Error("unknown transition key \"" + key + "\""), false);
    }
    // With no condition the rule would fire as soon as its source state matched, so {"to":
    // "Close"} alone is refused. The check waits for ok, so a condition that failed to read is not
    // reported a second time.
    if (ok && out.trigger.empty() && out.boolName.empty() && !out.atEnd)
        return ctx.Error("a transition needs a \"trigger\", a \"bool\" or \"atEnd\""), false;
    return ok;
}

Json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& v) {
    Json j{{"from", v.from}, {"to", v.to}};
    if (!v.trigger.empty()) j["trigger"] = v.trigger;
    // The expected value means nothing without a bool name, so the two are written together or not
    // at all.
    if (!v.boolName.empty()) j["bool"] = v.boolName, j["value"] = v.boolValue;
    if (v.atEnd) j["atEnd"] = true;
    return j;
}

// ----- Animator ---------------------------------------------------------------------

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("useUnscaledTime", &Animator::useUnscaledTime)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("Play", &Animator::Play);
}

// Returns the index of the first state with this name, or -1. When names repeat, the later states
// cannot be reached by name.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    // The upper bound matters because states is a public list that can shrink after current_ was
    // set.
    return current_ >= 0 && current_ < static_cast<int>(states.size())
               ? states[static_cast<size_t>(current_)].name
               : none;
}

void Animator::OnEnable() {
    // A screen shown again plays its opening again: start over from the default state.
    triggers_.clear();
    // An empty defaultState means the first state, or -1 when there are none. Bools are not
    // cleared here, so they keep their values when the animator is enabled again.
    int start = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
    // insert().second is true only the first time a name is added, which limits each missing state
    // to one log line.
    if (start < 0 && !defaultState.empty() && reported_.insert("state:" + defaultState).second)
        LogError("animator on \"", gameObject().name(), "\": no state \"", defaultState, "\"");
    // This may enter -1 after a bad name; Step then falls back to state 0. No pose is applied
    // until that Step.
    Enter(start);
}

void Animator::Update() {
    const Time& t = world().time();
    // The animator's speed multiplies with the state's own speed in Step: 0.5 here and 2 there
    // play at normal rate.
    Step((useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed);
}

// Only switches state and restarts its clock; showing the pose is left to Step or Play.
void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0f;
}

void Animator::SetTrigger(std::string name) {
    // Triggers form a set, so setting one twice before it is used still fires once. It stays
    // pending until a transition uses it, ResetTrigger removes it or the animator is enabled
    // again.
    triggers_.insert(std::move(name));
}
void Animator::ResetTrigger(std::string name) {
    triggers_.erase(name);
}
void Animator::SetBool(std::string name, bool value) {
    bools_[std::move(name)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    // A bool that was never set counts as false, so a transition with "value": false can fire
    // without any SetBool.
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(std::string stateName) {
    // Bypasses the transitions and leaves pending triggers in place. An unknown name keeps the
    // current state running.
    int state = FindState(stateName);
    if (state < 0) {
        if (reported_.insert("state:" + stateName).second)
            LogError("animator on \"", gameObject().name(), "\": no state \"", stateName, "\"");
        return;
    }
    Enter(state);
    Apply(states[static_cast<size_t>(state)], 0.0f);
}

bool Animator::isStateFinished() const {
    if (current_ < 0) return false;
    const AnimationClip& clip = states[static_cast<size_t>(current_)].clip;
    // A looping clip never finishes. One with zero duration is finished at once, so an empty clip
    // can serve as a state that passes straight on to its next.
    return !clip.loop && stateTime_ >= clip.Duration();
}

// Takes the first transition in list order whose conditions all hold, so earlier entries have
// priority. At most one is taken per call.
bool Animator::TryTransition() {
    const std::string& here = currentStateName();
    for (const auto& tr : transitions) {
        if (tr.from != "Any" && tr.from != here) continue;
        if (tr.from == "Any" && tr.to == here && tr.trigger.empty())
            continue;  // would re-enter forever
        if (!tr.trigger.empty() && !triggers_.count(tr.trigger)) continue;
        if (!tr.boolName.empty() && GetBool(tr.boolName) != tr.boolValue) continue;
        if (tr.atEnd && !isStateFinished()) continue;
        int target = FindState(tr.to);
        if (target < 0) {
            if (reported_.insert("state:" + tr.to).second)
                LogError("animator on \"", gameObject().name(),
                         "\": transition to unknown state \"", tr.to, "\"");
            // The trigger is not used up by an unknown target, and later transitions still get
            // their chance.
            continue;
        }
        // Used up only when the transition is taken; if its bool or atEnd condition failed, the
        // trigger keeps waiting for a later step.
        if (!tr.trigger.empty()) triggers_.erase(tr.trigger);
        Enter(target);
        return true;
    }
    return false;
}

// The order matters: transitions first, so a trigger shows its new state in this same step, then
// the clock, the pose and finally the move to next.
void Animator::Step(float dt) {
    if (states.empty()) return;
    if (current_ < 0) Enter(0);
    TryTransition();
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    // A negative dt counts as zero, so a negative animator speed holds the pose instead of playing
    // backwards.
    stateTime_ += std::max(0.0f, dt) * state.speed;
    float duration = state.clip.Duration();
    float t = stateTime_;
    // With a duration of 0.5 and 1.2 seconds elapsed, a looping clip samples at 0.2 and any other
    // at 0.5. A zero duration skips this, since fmod by zero gives NaN.
    if (duration > 0.0f)
        t = state.clip.loop ? std::fmod(stateTime_, duration) : std::min(stateTime_, duration);
    Apply(state, t);
    // Checked after Apply, so the ending clip shows its last pose before the next state begins.
    // Time past the end is dropped: Enter restarts the clock at zero.
    if (isStateFinished() && !state.next.empty()) {
        int next = FindState(state.next);
        if (next >= 0)
            Enter(next);
        else if (reported_.insert("state:" + state.next).second)
            LogError("animator on \"", gameObject().name(), "\": no state \"", state.next, "\"");
    }
}

GameObject* Animator::ResolveTarget(const std::string& path) {
    if (path.empty() || path == ".") return &gameObject();
    // Found objects are cached by path. An empty entry is searched again on each call, so an
    // object that appears later is still picked up.
    auto& ref = targets_[path];
    if (!ref) {
        Transform* found = transform().Find(path);
        ref = found ? &found->gameObject() : nullptr;
    }
    if (!ref && reported_.insert("path:" + path).second)
        LogWarning("animator on \"", gameObject().name(), "\": no object at \"", path, "\"");
    return ref.get();
}

void Animator::Apply(const AnimatorState& state, float time) {
    for (const auto& track : state.clip.tracks) {
        GameObject* target = ResolveTarget(track.path);
        if (!target || track.keys.empty()) continue;
        AnimationKey k = track.Sample(time);
        Transform& tf = target->transform();
        switch (track.property) {
            case AnimatedProperty::Position: {
                Vec3 p = tf.localPosition();
                // A two-value key leaves the object's own z untouched, which keeps its depth while
                // x and y move.
                tf.SetLocalPosition({k.values[0], k.values[1], k.count > 2 ? k.values[2] : p.z});
                break;
            }
            case AnimatedProperty::Scale: {
                Vec3 s = tf.localScale();
                tf.SetLocalScale({k.values[0], k.values[1], k.count > 2 ? k.values[2] : s.z});
                break;
            }
            case AnimatedProperty::Rotation:
                tf.SetLocalRotation(k.values[0]);
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                IColorTarget* colored = nullptr;
                // Only the first component that takes a colour is changed, even if the object has
                // several.
                for (const auto& c : target->components())
                    if ((colored = dynamic_cast<IColorTarget*>(c.get()))) break;
                if (!colored) break;
                Color c = colored->GetColor();
                // Each kind of track keeps what it does not set: alpha leaves red, green and blue,
                // and a three-value colour leaves alpha. Both can therefore animate one object
                // together.
                if (track.property == AnimatedProperty::Alpha)
                    c.a = k.values[0];
                else
                    c = {k.values[0], k.values[1], k.values[2], k.count > 3 ? k.values[3] : c.a};
                colored->SetColor(c);
                break;
            }
            case AnimatedProperty::Active:
                // Sample passes this value through unblended, so the threshold only separates the
                // stored 0 from 1, or splits other authored numbers at one half.
                target->SetActive(k.values[0] >= 0.5f);
                break;
        }
    }
}

}  // namespace eng
