// Turning a level's recorded (or pixel) replay into named lines: the recording is played on
// the level while a namer watches what each press lands on, then the named replay is played
// too and must end the level the same way; a drag through the objects it passed that does
// not is tried again with its two ends only.
#pragma once

#include <string>

#include "engine/input/replay.h"
#include "game/level_runner.h"

namespace pondra {

struct ReplayNaming {
    eng::Replay named;
    LevelOutcome recorded = LevelOutcome::Error;  // the recording played on the level
    LevelOutcome replayed = LevelOutcome::Error;  // the named replay played on it
    size_t namedPresses = 0;
    size_t keptPresses = 0;  // on nothing nameable or with two fingers: left in pixels
    /// The drags went through the objects they passed and that changed the end, so they
    /// were named by their ends only.
    bool waypointsDropped = false;
    std::string error;
    /// The named replay ends the level as the recording did.
    bool faithful() const { return error.empty() && recorded == replayed; }
};

/// `run` names the level (and seed, language, frame limit); its replay fields are ignored.
ReplayNaming NameReplay(const LevelRunOptions& run, const eng::Replay& recorded);

}  // namespace pondra
