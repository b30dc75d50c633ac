// Plays one level headless: starts the game on an offscreen host with a fresh progress store,
// jumps to the level, plays a replay from the moment the level takes input and reports
// whether it was won, lost or neither within a frame limit. The command-line tool's
// "play" and "solutions" and the solutions test all go through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/replay.h"
#include "engine/render/pixel_image.h"
#include "engine/platform/desktop_window.h"  // before host.h, which needs it complete
#include "engine/platform/host.h"
#include "game/core/game_mode.h"

namespace pondra {

struct LevelRunOptions {
    GameMode mode = GameMode::VizirIrav;
    int level = 1;
    /// The input to play once the level is live; empty for none. `replay` wins over it.
    std::filesystem::path replayPath;
    std::optional<eng::Replay> replay;
    /// Frames played from the moment the level is live before giving up.
    int maxFrames = 3600;
    /// Frames allowed for start-up (loader, main scene, home screen, the level jump).
    int maxStartFrames = 1800;
    /// Written at the end of the run, or at `screenshotFrame` (counted from the moment the
    /// level is live) when that is not negative. Empty for none.
    std::filesystem::path screenshotPath;
    int screenshotFrame = -1;
    /// The world's seed; a replay's own seed wins over it.
    uint64_t seed = 1;
    /// The offscreen screen in pixels (portrait 9:16 unless asked otherwise).
    int width = 1080;
    int height = 1920;
    /// Our own house advertisements, the banner under the level included (what a player
    /// meets, so a level's solution must win with the banner on); off, there is no
    /// advertising at all.
    bool ads = true;
    /// Empty: found the usual way (see eng::FindContentRoot).
    std::filesystem::path contentRoot;
    std::string lang = "en";
    /// Pictures of these frames into the result, in this order: counted from the moment the
    /// level is live (1 is its first frame); -1 is the last frame of the run.
    std::vector<int> captureAt;
    /// Record the input the level takes in (in pixels, as F5 would) into the result.
    bool record = false;
    /// Called before each frame from the moment the level is live (the replay's next frame
    /// is host.input().player()->frame()); tools watch the run through it.
    std::function<void(eng::Host&)> beforeFrame;
};

enum class LevelOutcome {
    Won,
    /// Lost, or sent back to its start by a wrong answer.
    Lost,
    /// Neither within the frame limit.
    Timeout,
    /// The game or the level could not start, or the replay could not be read.
    Error,
};

struct LevelRunResult {
    LevelOutcome outcome = LevelOutcome::Error;
    /// Frames played from the moment the level was live.
    int frames = 0;
    /// Frames start-up took until the level was live.
    int startFrames = 0;
    /// What went wrong, for Error (and a screenshot that could not be written).
    std::string error;
    /// With `record`: the input from the moment the level was live to the last frame.
    eng::Replay recording;
    /// The pictures asked for with captureAt (a frame the run never reached has none).
    std::vector<eng::PixelImage> captures;
    /// The warnings and errors logged while the level was live.
    std::vector<std::string> warnings;
    /// The level's objects (names, active flags, poses) on the last frame, hashed; 0 when
    /// the level was gone by then.
    uint64_t stateHash = 0;
    bool won() const { return outcome == LevelOutcome::Won; }
};

LevelRunResult RunLevel(const LevelRunOptions& options);

/// "won", "lost", "timeout", "error".
std::string_view OutcomeName(LevelOutcome outcome);

}  // namespace pondra
