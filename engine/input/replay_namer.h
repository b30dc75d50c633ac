// Turns a recorded replay into named lines where its presses land on objects: a press that
// starts on an object becomes "tap", "hold" or "drag <from> -> <to>", so the solution made
// from a recording survives the level's layout being edited. It watches the recording
// being played back on the scene it was made on, asking before each frame what lies under
// the presses of that frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/replay.h"
#include "engine/input/replay_targets.h"

namespace eng {

class ReplayNamer {
  public:
    /// `playScreen` is the screen the recording is played back on, in pixels.
    ReplayNamer(const Replay& recorded, Vec2 playScreen);

    /// Before frame `frame` of the recording is played: looks at what lies under the
    /// presses that begin, move or end on it.
    void Observe(int64_t frame, const IReplayTargets& targets);

    /// The recording with each press that could be named as a named line, the rest as it
    /// was. With `waypoints` a drag names the objects the finger passed on the way too.
    Replay Result(bool waypoints = true) const;
    /// Presses named, and presses left in pixels (on nothing nameable, or with two fingers).
    size_t namedCount() const;
    size_t keptCount() const { return presses_.size() - namedCount(); }

  private:
    struct Press {
        static constexpr size_t kHeld = static_cast<size_t>(-1);
        size_t down = 0;    // indices into the recording's events
        size_t up = kHeld;  // kHeld: still down when the recording ends
        std::vector<size_t> moves;
        std::string start;                // what it went down on; empty: nothing nameable
        std::vector<std::string> passed;  // places the finger entered on the way
        std::string over;                 // the place under the finger now
        std::string end;
        /// Made with one finger alone and lifted again: only such a press can be named.
        bool alone = false;
        bool named() const { return alone && !start.empty(); }
    };
    Vec2 ToPlay(Vec2 recorded) const;
    int64_t UpFrame(const Press& press) const;
    Vec2 UpPosition(const Press& press) const;
    std::optional<ReplayGesture> Name(const Press& press, bool waypoints) const;

    Replay recorded_;
    Vec2 scale_{1.0f, 1.0f};
    std::vector<Press> presses_;
};

}  // namespace eng
