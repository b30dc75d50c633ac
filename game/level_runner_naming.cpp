// Naming a replay against its level.
#include "game/level_runner_naming.h"

#include <optional>

#include "engine/input/input_system.h"
#include "engine/input/replay_namer.h"
#include "engine/platform/scene_replay_targets.h"

namespace pondra {

namespace {

// Takes the options by value, so the caller's stay as they were. The given replay becomes the one
// source of input, and no hook watches the run.
LevelRunResult Play(LevelRunOptions run, const eng::Replay& replay) {
    run.replay = replay;
    run.replayPath.clear();
    run.beforeFrame = nullptr;
    return RunLevel(run);
}

}  // namespace

ReplayNaming NameReplay(const LevelRunOptions& options, const eng::Replay& recorded) {
    ReplayNaming naming;
    std::optional<eng::ReplayNamer> namer;
    LevelRunOptions run = options;
    run.replay = recorded;
    run.replayPath.clear();
    run.beforeFrame = [&](eng::Host& host) {
        const eng::ReplayPlayer* player = host.input().player();
        if (!player) return;
        // Made on the first frame that has a player, because the screen size comes from the host,
        // which this function sees only inside the hook.
        if (!namer) namer.emplace(recorded, host.input().screenSize());
        namer->Observe(player->frame(), host.replayTargets());
    };
    LevelRunResult watched = RunLevel(run);
    naming.recorded = watched.outcome;
    // An empty namer means the hook never met a player, so there are no presses to name.
    // `replayed` keeps its initial Error here.
    if (watched.outcome == LevelOutcome::Error || !namer) {
        naming.error = watched.error.empty() ? "the recording was never played" : watched.error;
        return naming;
    }
    naming.namedPresses = namer->namedCount();
    naming.keptPresses = namer->keptCount();
    naming.named = namer->Result(true);
    LevelRunResult replayed = Play(options, naming.named);
    if (replayed.outcome != naming.recorded) {
        eng::Replay plain = namer->Result(false);
        LevelRunResult again = Play(options, plain);
        // The retry replaces the first naming only if it ends as the recording did. Otherwise the
        // first naming and its differing outcome are returned.
        if (again.outcome == naming.recorded) {
            naming.named = std::move(plain);
            replayed = std::move(again);
            naming.waypointsDropped = true;
        }
    }
    naming.replayed = replayed.outcome;
    if (replayed.outcome == LevelOutcome::Error) naming.error = replayed.error;
    return naming;
}

}  // namespace pondra
