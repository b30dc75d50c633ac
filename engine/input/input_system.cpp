// The input system: events in, frame state and pointer messages out.
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/replay_builder.h"

namespace eng {

namespace {

// Builds each frame's input state out of events from the host, a schedule and a replay.
// OnFrameBegin drives the work: it clears the last frame's transitions, gathers the due events,
// applies them in order and then dispatches the pointer messages. Apply updates the shared Input
// and may rewrite an event, and the recorder stores the accepted events in that final form.
// Changes of the primary pointer collect in transitions_, so a press and a release within one
// frame both reach the dispatcher.
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// An existing system is returned as it is, so repeated calls share one queue and one state.
InputSystem& InputSystem::Install(World& world) {
    if (InputSystem* existing = world.GetSystem<InputSystem>()) return *existing;
    return world.AddSystem<InputSystem>(world);
}

InputSystem::InputSystem(World& world) : world_(&world) {
    input_.world_ = &world;
}

void InputSystem::Push(InputEvent event) {
    queue_.push_back(std::move(event));
}

void InputSystem::Shake(int frames, float strength) {
    // frameCount_ is the frame last begun, so with 10 frames begun the samples land on frames 11,
    // 12 and so on.
    int64_t frame = frameCount_ + 1;
    for (Vec3 g : ShakeSamples(std::max(frames, 1), strength, input_.acceleration_)) {
        // upper_bound keeps the list in frame order and puts a new sample behind those already set
        // for that frame, so with two overlapping shakes the later call is applied last and wins.
        auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), frame,
                                   [](int64_t f, const Scheduled& s) { return f < s.frame; });
        scheduled_.insert(at, Scheduled{frame++, InputEvent::Acceleration(g)});
    }
}

Vec2 InputSystem::screenSize() const {
    if (screenSize_.x > 0.0f && screenSize_.y > 0.0f) return screenSize_;
    if (const IMainCamera* camera = world_->GetService<IMainCamera>()) return camera->ScreenSize();
    return {};
}

ReplayPlayer& InputSystem::Play(Replay replay) {
    // The size is read once here, so a later SetScreenSize does not reach this player.
    player_ = std::make_unique<ReplayPlayer>(std::move(replay), screenSize());
    return *player_;
}

InputRecorder& InputSystem::StartRecording(std::optional<uint64_t> seed) {
    // A recorder already running is replaced, and what it held is dropped.
    recorder_ = std::make_unique<InputRecorder>(screenSize(), seed);
    // A phone already tilted when recording starts must play back tilted: the first frame
    // carries the acceleration unless it is the resting one every run starts from.
    if (input_.acceleration_ != Input::kRestingAcceleration)
        recorder_->Record(InputEvent::Acceleration(input_.acceleration_));
    return *recorder_;
}

Replay InputSystem::StopRecording() {
    if (!recorder_) return {};
    Replay replay = recorder_->TakeReplay();
    recorder_.reset();
    return replay;
}

void InputSystem::OnFrameBegin(World& world) {
    inFrameBegin_ = true;
    ++frameCount_;
    input_.BeginFrame();
    transitions_.clear();
    // This must follow transitions_.clear(), which would wipe the Cancel it adds, and precede the
    // new events, so that a press in this frame starts with nothing held.
    if (releasePending_) {
        releasePending_ = false;
        ReleaseEverything();
    }
    if (recorder_) recorder_->BeginFrame();

    // Events pushed while this frame runs (by a focus handler, say) wait for the next one.
    std::vector<InputEvent> events = std::move(queue_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    queue_.clear();
    size_t due = 0;
    // The list is sorted, so the loop can stop at the first future entry. Due samples go behind
    // the pushed events and override an acceleration pushed for the same frame.
    while (due < scheduled_.size() && scheduled_[due].frame <= frameCount_)
        events.push_back(scheduled_[due++].event);
    scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(due));
    if (player_)
        player_->TakeFrame(events, world.GetService<IReplayTargets>(), input_.acceleration_);

    // Apply runs first, so a rejected event never reaches the recorder.
    for (InputEvent& event : events)
        if (Apply(world, event) && recorder_) recorder_->Record(event);
    input_.FinishFrame();
    dispatcher_.Dispatch(world, transitions_, input_.primaryHeld_, input_.pointerPresent_,
                         input_.mousePosition_);
    inFrameBegin_ = false;
}

// During OnFrameBegin the release can happen at once, because its transitions are still to be
// dispatched. At other times it waits: the next frame clears transitions_ before anything is sent.
void InputSystem::OnApplicationFocus(World&, bool hasFocus) {
    if (hasFocus) return;
    // Nothing stays held across a lost focus: the release would never arrive.
    if (inFrameBegin_)
        ReleaseEverything();
    else
        releasePending_ = true;
}

bool InputSystem::Apply(World& world, InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            // A negative id would clash with primaryId_, where -1 means that no pointer is
            // primary.
            if (event.pointerId < 0 || !Finite(event.position)) {
                LogWarning("input: pointer event with id ", event.pointerId,
                           " or its position is invalid, dropped");
                return false;
            }
            if (event.type == InputEventType::PointerDown)
                return ApplyPointerDown(event.pointerId, event.position, event);
            if (event.type == InputEventType::PointerUp)
                return ApplyPointerUp(event.pointerId, event.position);
            ApplyPointerMove(event.pointerId, event.position);
            return true;
        case InputEventType::KeyDown: {
            // Names are normalised before the comparison, and the recorder then gets the one-word
            // form.
            event.key = CanonicalKeyName(event.key);
            if (event.key.empty() || Input::Contains(input_.keysHeld_, event.key))
                return false;  // repeat
            input_.keysHeld_.push_back(event.key);
            input_.keysDown_.push_back(event.key);
            return true;
        }
        case InputEventType::KeyUp: {
            event.key = CanonicalKeyName(event.key);
            auto held =
                std::find_if(input_.keysHeld_.begin(), input_.keysHeld_.end(),
                             [&event](const std::string& k) { return SameKey(k, event.key); });
            if (held == input_.keysHeld_.end()) return false;
            // The key is reported up under the spelling it went down with: "space" down and
            // "Space" up yields "space". The copy comes before erase, which invalidates the
            // iterator.
            input_.keysUp_.push_back(*held);
            input_.keysHeld_.erase(held);
            return true;
        }
        case InputEventType::Acceleration:
            if (!Finite(event.acceleration)) return false;
            input_.acceleration_ = event.acceleration;
            return true;
        case InputEventType::FocusGained:
        case InputEventType::FocusLost:
            world.SetApplicationFocus(event.type == InputEventType::FocusGained);
            return true;
    }
    return false;
}

bool InputSystem::ApplyPointerDown(int id, Vec2 position, InputEvent& event) {
    Input::Pointer* pointer = input_.FindPointer(id);
    if (pointer && pointer->down) {
        // A second down without an up: the host lost the up. Keep it as the motion it is.
        event.type = InputEventType::PointerMove;
        ApplyPointerMove(id, position);
        return true;
    }
    if (!pointer) {
        // The limit counts entries in the list, including pointers released but still listed. A
        // refused finger has no entry, so its later up is rejected too.
        if (input_.pointers_.size() >= kMaxPointers) return false;
        input_.pointers_.push_back(Input::Pointer{id, position, position});
        pointer = &input_.pointers_.back();
    }
    pointer->down = true;
    pointer->began = true;
    pointer->position = position;
    input_.pointerPresent_ = true;
    // The first finger down becomes primary, and no held finger is promoted when it lifts. With 1
    // and 2 down and 1 lifted, 2 stays secondary and a new finger 3 takes over.
    if (input_.primaryId_ < 0) {
        input_.primaryId_ = id;
        input_.primaryDown_ = true;
        input_.mousePosition_ = position;
        transitions_.push_back({PointerTransition::Kind::Press, position});
    }
    return true;
}

void InputSystem::ApplyPointerMove(int id, Vec2 position) {
    input_.pointerPresent_ = true;
    Input::Pointer* pointer = input_.FindPointer(id);
    if (pointer && pointer->down) {
        pointer->position = position;
        if (id == input_.primaryId_) input_.mousePosition_ = position;
    } else if (input_.primaryId_ < 0) {
        input_.mousePosition_ = position;  // a mouse hovering with no button held
    }
}

bool InputSystem::ApplyPointerUp(int id, Vec2 position) {
    Input::Pointer* pointer = input_.FindPointer(id);
    // An up without a matching down changes nothing, so it is not recorded.
    if (!pointer || !pointer->down) return false;
    pointer->position = position;
    pointer->down = false;
    pointer->ended = true;
    if (id == input_.primaryId_) {
        input_.primaryId_ = -1;
        input_.primaryUp_ = true;
        input_.mousePosition_ = position;
        transitions_.push_back({PointerTransition::Kind::Release, position});
    }
    return true;
}

// Ends everything held as canceled. The primary pointer gets a Cancel transition instead of a
// Release, at its last known position, since no up event supplied one.
void InputSystem::ReleaseEverything() {
    for (Input::Pointer& pointer : input_.pointers_) {
        if (!pointer.down) continue;
        pointer.down = false;
        pointer.ended = true;
        pointer.canceled = true;
    }
    if (input_.primaryId_ >= 0) {
        input_.primaryId_ = -1;
        input_.primaryUp_ = true;
        transitions_.push_back({PointerTransition::Kind::Cancel, input_.mousePosition_});
    }
    for (std::string& key : input_.keysHeld_) input_.keysUp_.push_back(std::move(key));
    // The names were moved out above, so the leftover strings must go or they would still count as
    // held keys.
    input_.keysHeld_.clear();
}

}  // namespace eng
