// Plays a replay: hands the input system the events of each frame, with positions scaled
// from the screen the replay was recorded on to the screen it is played on.
#pragma once

#include <vector>

#include "engine/input/replay.h"

namespace eng {

class ReplayPlayer {
  public:
    /// `playScreen` in pixels; when it or the replay's screen is unknown, positions are
    /// played as recorded.
    ReplayPlayer(Replay replay, Vec2 playScreen);

    /// Appends the events of the current frame to `out` and moves on to the next frame.
    void TakeFrame(std::vector<InputEvent>& out);

    /// The frame TakeFrame plays next (0 before the first).
    int64_t frame() const { return frame_; }
    /// Every event was handed over and the last frame has been played.
    bool finished() const { return next_ >= replay_.events.size() && frame_ > replay_.LastFrame(); }
    const Replay& replay() const { return replay_; }
    Vec2 scale() const { return scale_; }

  private:
    Replay replay_;
    Vec2 scale_{1.0f, 1.0f};
    size_t next_ = 0;
    int64_t frame_ = 0;
};

}  // namespace eng
