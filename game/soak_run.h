// The monkey soak: the real game played headless from a level with seeded random input
// (taps, drags, swipes, pinches, shakes, the back key, pause and resume, language switches)
// for a number of frames, through whatever screens that input reaches, watching for logged
// errors and for a game left where nothing takes input. "pondra-cli soak" runs it over every
// level; a crash or a sanitizer report ends the process and names the level being played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/replay.h"
#include "game/core/game_mode.h"

namespace pondra {

struct SoakOptions {
    GameMode mode = GameMode::VizirIrav;
    int level = 1;
    /// Frames of random input after the level first takes input.
    int frames = 3000;
    uint64_t seed = 1;
    int width = 1080;
    int height = 1920;
    /// Empty: found the usual way (see eng::FindContentRoot).
    std::filesystem::path contentRoot;
};

struct SoakResult {
    /// Frames played with random input.
    int frames = 0;
    /// Levels set up and won during the run: the input got somewhere.
    int levelsPlayed = 0;
    int wins = 0;
    /// Every problem met, one line each: an error the game logged, or the frame from which
    /// nothing took input for ten seconds of game time. Empty: a clean run.
    std::vector<std::string> problems;
    bool clean() const { return problems.empty(); }
};

/// The random input of a run: `frames` frames of gestures on a `width` x `height` screen,
/// the same for the same seed.
eng::Replay MonkeyInput(uint64_t seed, int frames, int width, int height);

SoakResult RunSoak(const SoakOptions& options);

}  // namespace pondra
