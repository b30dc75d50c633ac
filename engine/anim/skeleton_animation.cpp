// The animated character component.
#include "engine/anim/skeleton_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// Connects an AnimationState to the skeleton renderer it extends, and reads and writes the event
// actions authored for it. Each frame the time passes through Update and Step into the state,
// whose tracks then pose the skeleton in RefreshPose. Events come back through a listener added in
// Awake, which runs the matching actions. New skeleton data clears the tracks and starts the
// initial animation again.
bool FieldCodec<SkeletonEventAction>::Read(const Json& j, SkeletonEventAction& out,
                                           LoadContext& ctx) {
    if (!j.is_object() || !j.contains("event") || !j["event"].is_string())
        return ctx.Error("expected {\"event\": name, \"actions\": [...]}"), false;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "event" && it.key() != "actions") {
            LoadContext::Scope s(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() + "\"");
            return false;
        }
    out.event = j["event"].get<std::string>();
    // Actions are optional: without the key, the list stays as the caller passed it in.
    if (!j.contains("actions")) return true;
    LoadContext::Scope s(ctx, "actions");
    return FieldCodec<CallbackList>::Read(j["actions"], out.actions, ctx);
}

Json FieldCodec<SkeletonEventAction>::Write(const SkeletonEventAction& v, const WriteContext& ctx) {
    return {{"event", v.event}, {"actions", FieldCodec<CallbackList>::Write(v.actions, ctx)}};
}

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
    // The renderer's own fields are registered first, so this type also accepts them in data.
    SkeletonRenderer::Reflect(t);
    t.Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("useUnscaledTime", &SkeletonAnimation::useUnscaledTime)
        .Field("onEvent", &SkeletonAnimation::onEvent)
        .Method("SetAnimation", &SkeletonAnimation::SetAnimation)
        .Method("AddAnimation", &SkeletonAnimation::AddAnimation)
        .Method("Play", &SkeletonAnimation::Play)
        .Method("ClearTrack", &SkeletonAnimation::ClearTrack)
        .Method("SetTimeScale", &SkeletonAnimation::SetTimeScale)
        .Method("Initialize", &SkeletonAnimation::Initialize);
}

void SkeletonAnimation::Awake() {
    // The listener is added once; the data (and so the tracks) may change later.
    eventListener_ =
        state_.AddEventListener([this](int, const std::string&, const AnimationEvent& event) {
            for (const SkeletonEventAction& a : onEvent)
                if (a.event == event.name) a.actions.Invoke();
        });
    SkeletonRenderer::Awake();
    // Pointers that already match mean the state has this data, so the initial animation is not
    // started a second time.
    if (state_.data() != skeletonData()) OnSkeletonChanged();
}

void SkeletonAnimation::OnSkeletonChanged() {
    state_.SetData(pose().shared());
    Initialize();
}

void SkeletonAnimation::Initialize() {
    state_.ClearTracks();
    // A name the skeleton lacks is refused by the state, which leaves track 0 empty and the
    // character in its set-up pose.
    if (!animationName.empty() && skeletonData()) state_.SetAnimation(0, animationName, loop);
    RefreshPose();
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
    bool ok = state_.SetAnimation(track, name, loopIt);
    if (ok) RefreshPose();
    return ok;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
    bool ok = state_.AddAnimation(track, name, loopIt, delay);
    if (ok) RefreshPose();
    return ok;
}

void SkeletonAnimation::Play(const std::string& name) {
    SetAnimation(0, name, loop);
}

void SkeletonAnimation::ClearTrack(int track) {
    state_.ClearTrack(track);
    RefreshPose();
}

void SkeletonAnimation::Update() {
    const Time& t = world().time();
    Step(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void SkeletonAnimation::Step(float dt) {
    // Copied on every step, so a changed field takes effect at the next advance and a scale set
    // directly on the state is overwritten here.
    state_.SetTimeScale(timeScale);
    state_.Update(dt);
    // Listeners have run by now, so an animation they set is already shown in this frame.
    RefreshPose();
}

void SkeletonAnimation::RefreshPose() {
    if (!skeletonData()) return;
    // Channels add to or multiply the set-up pose, so it must be restored first; otherwise offsets
    // would build up from frame to frame.
    pose().SetToSetupPose();
    state_.Apply(pose());
    pose().UpdateWorld();
}

}  // namespace eng
