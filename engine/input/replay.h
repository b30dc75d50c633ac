// Replays: timed input as text, one line each, so a headless run is reproducible and
// every level can ship the input that wins it.
//
//   pondra-replay/1
//   seed 7
//   screen 1080 1920
//   # a drag in pixels
//   30 down 0 540 1200
//   31 move 0 560 1180
//   45 up 0 560 1180
//   60 key down Escape
//   61 key up Escape
//   90 accel 0.0 -1.0 0.0
//   100 focus lost
//   # the same kind of thing with objects named instead of pixels
//   wait 0.5
//   tap Dynamic/Answer2
//   drag Dynamic/Key -> Dynamic/Lock
//   200 end
//
// Pixel lines start with their frame, counted from 0 at the first frame played. Positions
// are pixels of the `screen` the replay was made on. Lines that start with '#' are
// comments (those above the first event are kept when a replay is rewritten). "end" names
// the last frame of the run.
//
// Named lines aim at objects of the live scene: when the line's frame comes, each name is
// looked up (see IReplayTargets: the middle of an object's colliders, else of its picture,
// else its position, seen through the camera; the middle of an interface element's box)
// and the line turns into the very pointer and motion events a pixel replay of that
// gesture would hold, so a run stays reproducible and a solution survives the level's
// layout being edited. A name that finds nothing plays nothing and is reported with the
// file and line. `pondra-cli name-replay` turns a recording (F5) into this form.
//
//   tap <at>                          down, up on the next frame
//   hold <at> <seconds>               down, up that much later
//   drag <at> -> <at> [-> <at> ...]   down on the first, through the others, up on the last
//   swipe left|right|up|down [<at>]   a quick stroke of 30% of the screen's shorter side,
//                                     from <at> or the screen's centre
//   pinch <at> <factor>               two fingers about <at> spread (factor > 1) or closed
//   turn <at> <degrees>               a finger circling <at>, counter-clockwise for degrees > 0
//   shake [<seconds>]                 the phone swung hard left and right (0.2 s)
//   tilt <x> <y> <z>                  the phone's acceleration from now on, in g
//   wait <seconds>                    nothing for that long
//
// <at> is an object's path ("Dynamic/Key", below the scene the game names; "/Canvas/Hud/Hint"
// from a root of the world; in double quotes when it holds spaces) or a pixel "<x>,<y>" of
// the replay's screen. drag, swipe, pinch and turn take "in <seconds>" at the end: the time
// from the first finger down to the last up (defaults: a drag 0.3 s a stretch and its
// settling, a swipe 0.2 s, a pinch 0.7 s, a turn 0.5 s a quarter turn and its settling).
// A drag, pinch or turn keeps still for its last frames (10, or a third of it when shorter)
// before the fingers lift, so what was carried settles where it was put.
//
// A named line may start with its frame like a pixel line; without one it starts where the
// line before it left off: the frame after that line's last event, or after the wait.
// Lines may overlap (a second finger while a drag goes on) but never start before the
// line above them. Seconds are frames of 1/60 s.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace eng {

inline constexpr std::string_view kReplayFormat = "pondra-replay/1";

struct ReplayEvent {
    int64_t frame = 0;
    InputEvent event;
    /// Where it was read from, for messages; 0 when made in code. Not part of equality.
    int line = 0;

    bool operator==(const ReplayEvent& other) const {
        return frame == other.frame && event == other.event;
    }
};

/// Where a named line aims: an object of the scene by name, or a pixel of the replay's screen.
struct ReplayPoint {
    /// "Dynamic/Key"; empty for a pixel point.
    std::string object;
    Vec2 pixel;

    static ReplayPoint Object(std::string name) { return {std::move(name), {}}; }
    static ReplayPoint Pixel(Vec2 at) { return {{}, at}; }
    bool isObject() const { return !object.empty(); }
    bool operator==(const ReplayPoint&) const = default;
};

enum class GestureKind { Tap, Hold, Drag, Swipe, Pinch, Turn, Shake, Tilt };
enum class SwipeDirection { Left, Right, Up, Down };

/// One named line: a gesture that becomes pointer or motion events when it is played.
struct ReplayGesture {
    int64_t frame = 0;
    GestureKind kind = GestureKind::Tap;
    /// Tap, hold, pinch, turn: one; drag: two or more; swipe: none or one; else none.
    std::vector<ReplayPoint> points;
    /// Frames from the first event to the last: the hold, the whole drag, swipe, pinch or
    /// turn, the shake's swings (tilt: 0).
    int64_t frames = 0;
    /// Pinch: the factor the fingers' distance grows by; turn: degrees.
    float amount = 0.0f;
    SwipeDirection direction = SwipeDirection::Left;
    /// Tilt: the acceleration in g.
    Vec3 tilt;
    /// Where it was read from, for messages; 0 when made in code. Not part of equality.
    int line = 0;

    /// The frame after its last event.
    int64_t EndFrame() const { return frame + frames + 1; }
    bool operator==(const ReplayGesture& other) const {
        return frame == other.frame && kind == other.kind && points == other.points &&
               frames == other.frames && amount == other.amount && direction == other.direction &&
               tilt == other.tilt;
    }
};

/// The usual length in frames of a gesture of `kind`: a drag over `stretches` stretches,
/// a turn by `degrees`.
int64_t DefaultGestureFrames(GestureKind kind, size_t stretches = 1, float degrees = 90.0f);
/// "tap", "drag", ... as written in a replay.
std::string_view GestureName(GestureKind kind);
std::string_view SwipeDirectionName(SwipeDirection direction);
/// An object name a replay line can hold: not empty, no control characters or '"'.
bool IsReplayObjectName(std::string_view name);

struct Replay {
    std::optional<uint64_t> seed;
    /// The screen the positions were recorded on, in pixels (width, height).
    std::optional<Vec2> screen;
    /// In frame order.
    std::vector<ReplayEvent> events;
    /// The named lines, in frame order. Within one frame the pixel events come first.
    std::vector<ReplayGesture> gestures;
    std::optional<int64_t> endFrame;
    /// The comment lines above the first event, as written ("# tap the penguin"), kept
    /// when the replay is rewritten.
    std::vector<std::string> notes;
    /// The file it was read from, for messages. Not part of equality.
    std::string source;

    /// The last frame a player of this replay runs: `end`, else the last frame with an
    /// event (a gesture's last event included), else -1 (nothing to play).
    int64_t LastFrame() const;
    /// Inserts after every event of the same or an earlier frame, keeping the order.
    void Add(int64_t frame, InputEvent event);
    /// The same for a gesture.
    void Add(ReplayGesture gesture);
    /// "<source>:<line>" (or "line <n>", or "frame <n>" for a line made in code).
    std::string Where(int line, int64_t frame) const;
};

/// Reads replay text. Every problem is reported as "<source>:<line>: <reason>" (or
/// "line <n>: <reason>" without a source name); returns true when there was none.
bool ParseReplay(std::string_view text, Replay& out, std::vector<std::string>& errors,
                 std::string_view sourceName = {});
bool LoadReplayFile(const std::filesystem::path& path, Replay& out,
                    std::vector<std::string>& errors);

/// Replay text that ParseReplay reads back to the same replay (numbers round-trip exactly).
std::string WriteReplay(const Replay& replay);
bool SaveReplayFile(const std::filesystem::path& path, const Replay& replay, std::string& error);

}  // namespace eng
