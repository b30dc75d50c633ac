// The input system: takes the host's input events (or a replay's), turns them into the
// frame's Input state at the start of each frame, sends per-object pointer messages, and
// records what it took in when asked.
//
// Hosts report everything through Push, focus changes included: a focus event reaches
// the components (World::SetApplicationFocus) at the start of the next frame, the same
// way in a live run and in a replay.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/replay_player.h"

namespace eng {

class InputSystem final : public WorldSystem {
  public:
    /// The world's input system, added on first use. Install it before the first frame
    /// and before other systems, so input is read ahead of everything else.
    static InputSystem& Install(World& world);

    explicit InputSystem(World& world);

    /// Queues an event for the start of the next frame.
    void Push(InputEvent event);
    /// The simulated device acceleration (the desktop has no accelerometer).
    void SetAcceleration(Vec3 g) { Push(InputEvent::Acceleration(g)); }
    /// A shake: x swings hard left and right for `frames` frames, starting next frame,
    /// then rests where it was.
    void Shake(int frames = 12, float strength = 1.5f);

    /// The playing screen in pixels: as set, else the main camera's, else (0, 0).
    Vec2 screenSize() const;
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    const Input& state() const { return input_; }
    const PointerDispatcher& pointerMessages() const { return dispatcher_; }
    /// Frames begun since the system was installed (the first frame is 1).
    int64_t frameCount() const { return frameCount_; }

    /// Plays `replay` from the next frame on (frame 0 of the replay), scaled to screenSize().
    ReplayPlayer& Play(Replay replay);
    /// The replay being played, null when none.
    const ReplayPlayer* player() const { return player_.get(); }
    void StopPlaying() { player_.reset(); }

    /// Records from the next frame on; the first recorded frame is frame 0.
    InputRecorder& StartRecording(std::optional<uint64_t> seed = std::nullopt);
    const InputRecorder* recorder() const { return recorder_.get(); }
    /// Ends recording and returns what was recorded (empty when nothing was).
    Replay StopRecording();

    void OnFrameBegin(World& world) override;
    void OnApplicationFocus(World& world, bool hasFocus) override;

  private:
    static constexpr size_t kMaxPointers = 16;

    /// Applies one event; returns false for one that changes nothing and is not kept
    /// (a key repeat, a finger lifted that was never down).
    bool Apply(World& world, InputEvent& event);
    bool ApplyPointerDown(int id, Vec2 position, InputEvent& event);
    void ApplyPointerMove(int id, Vec2 position);
    bool ApplyPointerUp(int id, Vec2 position);
    void ReleaseEverything();

    World* world_ = nullptr;
    Input input_;
    PointerDispatcher dispatcher_;
    std::vector<InputEvent> queue_;
    struct Scheduled {
        int64_t frame = 0;
        InputEvent event;
    };
    std::vector<Scheduled> scheduled_;  // in frame order
    std::vector<PointerTransition> transitions_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<InputRecorder> recorder_;
    Vec2 screenSize_;
    int64_t frameCount_ = 0;
    bool inFrameBegin_ = false;
    bool releasePending_ = false;
};

}  // namespace eng
