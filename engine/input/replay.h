// Replays: timed input as text, one event a line, so a headless run is reproducible and
// every level can ship the input that wins it.
//
//   pondra-replay/1
//   seed 7
//   screen 1080 1920
//   # a drag
//   30 down 0 540 1200
//   31 move 0 560 1180
//   45 up 0 560 1180
//   60 key down Escape
//   61 key up Escape
//   90 accel 0.0 -1.0 0.0
//   100 focus lost
//   120 end
//
// Each event line starts with its frame, counted from 0 at the first frame played; frames
// never go back. Positions are pixels of the `screen` the replay was made on. Lines that
// start with '#' are comments. "end" names the last frame of the run.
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

struct Replay {
    std::optional<uint64_t> seed;
    /// The screen the positions were recorded on, in pixels (width, height).
    std::optional<Vec2> screen;
    /// In frame order.
    std::vector<ReplayEvent> events;
    std::optional<int64_t> endFrame;

    /// The last frame a player of this replay runs: `end`, else the last event's frame,
    /// else -1 (nothing to play).
    int64_t LastFrame() const;
    /// Inserts after every event of the same or an earlier frame, keeping the order.
    void Add(int64_t frame, InputEvent event);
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
