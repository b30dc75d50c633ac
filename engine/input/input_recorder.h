// Records the input a world receives, frame by frame, into a replay: play a level on the
// desktop, save what you did, and it becomes the level's solution.
#pragma once

#include <optional>

#include "engine/input/replay.h"

namespace eng {

class InputRecorder {
  public:
    /// `screen` in pixels (ignored when not positive), `seed` the run's seed if known.
    InputRecorder(Vec2 screen, std::optional<uint64_t> seed);

    /// A new frame starts; the first one is frame 0.
    void BeginFrame() { ++frame_; }
    /// An event the input system took in during the current frame.
    void Record(const InputEvent& event);

    /// The frame being recorded (-1 before the first).
    int64_t frame() const { return frame_; }
    /// What was recorded so far, ending with the current frame.
    Replay TakeReplay() const;

  private:
    Replay replay_;
    int64_t frame_ = -1;
};

}  // namespace eng
