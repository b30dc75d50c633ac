// The soundness check of one level, beside its solution winning: nothing a careless player
// does wins it, and its solution ends the same way until the level changes.
//
//   solution     content/solutions/<mode>/Level <n>.replay wins
//   clean win    nothing logs a warning or an error while the solution plays
//   state hash   the level's objects when the solution wins hash as stored in
//                Level <n>.hash (written again by `pondra-cli solutions --rehash`)
//   wrong try    Level <n>.wrong.replay, the most tempting wrong move, does not win
//   idle         doing nothing for 60 s of game time does not win, unless the level's
//                catalogue entry says "waitWins"
//   random taps  200 seeded random taps and drags below the HUD do not win before the first
//                loss, unless the catalogue entry says "tapsWin"
//
// Each run starts the game afresh through `play` (RunLevel), so a runner that keeps one
// host and resets it between runs can stand in for it without touching the rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/level_runner.h"
#include "game/levels/level_catalogue.h"

namespace pondra {

struct SoundnessOptions {
    /// Empty: found the usual way.
    std::filesystem::path contentRoot;
    int idleFrames = 3600;
    int randomGestures = 200;
    /// Write the solution's final state hash instead of comparing it with the stored one.
    bool rehash = false;
    /// Every rule; off, only that the solution wins.
    bool everyRule = true;
};

struct RuleFailure {
    std::string rule;  // "solution", "clean win", "state hash", "wrong try", "idle", "random taps"
    std::string detail;
};

struct SoundnessReport {
    std::vector<RuleFailure> failures;
    /// What passed by the catalogue's leave, and what was written.
    std::vector<std::string> notes;
    /// The solution's run.
    LevelRunResult solution;
    bool ok() const { return failures.empty(); }
    /// "wrong try: it wins after 40 frames; idle: ..." (or the solution's frames when ok).
    std::string Summary() const;
};

using LevelPlay = std::function<LevelRunResult(const LevelRunOptions&)>;

SoundnessReport CheckLevelSoundness(GameMode mode, int level, const SoundnessOptions& options,
                                    const LevelCatalogue& catalogue,
                                    const LevelPlay& play = RunLevel);

/// The play area random taps land in, as shares of the screen's height from the top.
inline constexpr float kPlayTop = 0.18f;
inline constexpr float kPlayBottom = 0.90f;

/// Taps and drags at random places of the play area (below the HUD rows, above the banner)
/// of a 1080 × 1920 screen, a few frames apart, the same for the same seed.
eng::Replay RandomTapsAndDrags(uint64_t seed, int gestures);

/// The seed of a level's random taps: its own, and the same on every run.
uint64_t LevelSeed(GameMode mode, int level);

/// "Level <n>.hash" holds the hash as 16 hex digits.
bool ReadStateHash(const std::filesystem::path& file, uint64_t& out);
bool WriteStateHash(const std::filesystem::path& file, uint64_t hash, std::string& error);
std::string HashText(uint64_t hash);

}  // namespace pondra
