// Plays a replay: hands the input system the events of each frame, with positions scaled
// from the screen the replay was recorded on to the screen it is played on, and named lines
// turned into events when their frame comes, aimed at where their objects are then.
#pragma once

#include <string>
#include <vector>

#include "engine/input/replay.h"
#include "engine/input/replay_targets.h"

namespace eng {

class ReplayPlayer {
  public:
    /// `playScreen` in pixels; when it or the replay's screen is unknown, positions are
    /// played as recorded.
    ReplayPlayer(Replay replay, Vec2 playScreen);

    /// Appends the events of the current frame to `out` and moves on to the next frame.
    /// Named lines starting now look their objects up in `targets`; one whose object cannot
    /// be found (or with no targets at all) plays nothing and is reported in errors().
    /// `acceleration` is the device's now (a shake comes back to it).
    void TakeFrame(std::vector<InputEvent>& out, const IReplayTargets* targets = nullptr,
                   Vec3 acceleration = {0.0f, -1.0f, 0.0f});

    /// The frame TakeFrame plays next (0 before the first).
    int64_t frame() const { return frame_; }
    /// Every event was handed over and the last frame has been played.
    bool finished() const;
    const Replay& replay() const { return replay_; }
    Vec2 scale() const { return scale_; }
    /// "<file>:<line>: <what went wrong>" for each named line that could not be played.
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    void StartGesture(const ReplayGesture& gesture, const IReplayTargets* targets,
                      Vec3 acceleration);

    Replay replay_;
    Vec2 playScreen_;
    Vec2 scale_{1.0f, 1.0f};
    size_t next_ = 0;
    size_t nextGesture_ = 0;
    /// Events of the named lines already started, by frame.
    Replay started_;
    size_t nextStarted_ = 0;
    int64_t frame_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace eng
