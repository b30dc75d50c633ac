// Playing one level headless, from a fresh start of the game to its win or loss.
#include "game/level_runner.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/game_start.h"
#include "game/services/game_services.h"
#include "game/services/local_ad_provider.h"

namespace pondra {

namespace {

/// The level is on screen and the input gate is open.
bool IsLive(const GameController& game, const LevelRunOptions& options) {
    // Level and mode are compared first, so another level being on screen does not count as the
    // start of this run.
    if (game.currentLevel != options.level || game.currentMode != options.mode) return false;
    LevelMap* map = game.currentLevelMap();
    return map && map->content && !map->isFinished && game.canTap;
}

LevelRunResult Fail(std::string error) {
    LevelRunResult result;
    result.outcome = LevelOutcome::Error;
    result.error = std::move(error);
    return result;
}

bool LoadInput(const LevelRunOptions& options, std::optional<eng::Replay>& out,
               std::string& error) {
    // A replay handed over in memory is used before the path is even looked at. With neither
    // given, `out` stays empty and the call still succeeds: the level then runs without input.
    if (options.replay) {
        out = options.replay;
        return true;
    }
    if (options.replayPath.empty()) return true;
    eng::Replay replay;
    std::vector<std::string> errors;
    if (!eng::LoadReplayFile(options.replayPath, replay, errors)) {
        for (const std::string& e : errors) error += (error.empty() ? "" : "\n") + e;
        // Keeps the failure from being reported with an empty text when the loader gave no reason
        // of its own.
        if (error.empty()) error = "cannot read " + options.replayPath.string();
        return false;
    }
    out = std::move(replay);
    return true;
}

}  // namespace

std::string_view OutcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Won:
            return "won";
        case LevelOutcome::Lost:
            return "lost";
        case LevelOutcome::Timeout:
            return "timeout";
        case LevelOutcome::Error:
            return "error";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new outcome is left out.
    return "error";
}

// Works in three stages: start the game and wait until the level is live, play frames until a win,
// a loss or the limit, then gather pictures, recording and replay errors. A failure in the first
// stage returns through Fail; from then on one result is filled in and returned at the end.
LevelRunResult RunLevel(const LevelRunOptions& options) {
    std::optional<eng::Replay> input;
    std::string error;
    // Read before the engine is created, so an unreadable replay fails at once.
    if (!LoadInput(options, input, error)) return Fail(error);

    try {
        RegisterGameComponents();
    } catch (const eng::RegistryError& e) {
        return Fail(e.what());
    }
    eng::HostOptions hostOptions;
    hostOptions.offscreen = true;
    hostOptions.audio = false;
    hostOptions.seed = options.seed;
    hostOptions.contentRoot = options.contentRoot;
    hostOptions.offscreenWidth = options.width;
    hostOptions.offscreenHeight = options.height;
    std::unique_ptr<eng::Host> host = eng::Host::Create(hostOptions, error);
    if (!host) return Fail("cannot start the engine: " + error);

    GameStartOptions start;
    // A memory store starts each run without earlier progress and leaves the player's own file
    // alone.
    start.memoryStore = true;
    start.desktopServices = false;
    start.lang = options.lang;
    // Builds the same text the command line takes, for example "VizirIrav/3", which
    // ParseLevelArgument takes apart again. A level outside the mode's default total is therefore
    // refused by StartGame.
    start.level = std::string(ModeName(options.mode)) + "/" + std::to_string(options.level);
    if (!StartGame(*host, start, error)) return Fail("cannot start the game: " + error);
    if (options.ads) {
        // Before the main scene loads, so the advertising controller sees them.
        GameServices services = GameServices::Offline();
        services.ads = std::make_shared<LocalAdProvider>();
        GameServices::Install(host->world(), std::move(services));
    }

    LevelRunResult result;
    // Waiting also ends on a load error, so a level that cannot load does not use up all the start
    // frames; the checks below then tell the cases apart.
    result.startFrames = host->RunHeadless(options.maxStartFrames, [&] {
        GameController* game = GameController::Instance.get();
        return game && (IsLive(*game, options) || !game->lastLoadError.empty());
    });
    GameController* game = GameController::Instance.get();
    if (!game) return Fail("the game controller never started");
    if (!game->lastLoadError.empty()) return Fail(game->lastLoadError);
    if (!IsLive(*game, options))
        return Fail("the level was not live after " + std::to_string(result.startFrames) +
                    " frames");

    if (input) {
        // Seeded at the moment the level is live, so random numbers drawn during start-up do not
        // shift what the replay meets. It must come before the next line, which moves the replay
        // away.
        if (input->seed) host->world().random().Seed(*input->seed);
        host->input().Play(std::move(*input));
    }
    if (options.record) host->input().StartRecording(host->world().random().seed());
    // Wins and losses are judged by comparison with these starting values, not by their absolute
    // size.
    const int winsBefore = game->winCount;
    const int lossesBefore = game->loseCount;
    eng::Ref<LevelMap> map = game->currentLevelMap();
    const int clonesBefore = map ? map->t : 0;
    bool screenshotTaken = false;
    auto shoot = [&] {
        // The flag makes the first picture count: the call at the end of the run does nothing if
        // screenshotFrame was reached. With the default of -1 no frame matches, since counting
        // starts at 1, and the end call takes the picture.
        if (options.screenshotPath.empty() || screenshotTaken) return;
        screenshotTaken = true;
        if (!host->Screenshot(options.screenshotPath))
            result.error = "cannot write " + options.screenshotPath.string();
    };

    result.outcome = LevelOutcome::Timeout;
    // What the level logs while it plays is part of its result; it still reaches the log.
    eng::Log::Sink previous = eng::Log::SetSink({});
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level >= eng::LogLevel::Warning) result.warnings.emplace_back(line);
        if (previous)
            previous(level, line);
        else
            eng::Log::WriteToStderr(level, line);
    });
    // Covers the first frame; the calls for later frames come from the end of the stop condition
    // below, once the frame before has brought neither win nor loss.
    if (options.beforeFrame) options.beforeFrame(*host);
    int played = 0;
    std::vector<std::pair<size_t, eng::PixelImage>> captured;  // index into captureAt
    auto capture = [&](int frame) {
        // The search goes on after a match, so a frame listed twice gets a picture for each entry.
        for (size_t i = 0; i < options.captureAt.size(); ++i)
            if (options.captureAt[i] == frame) captured.emplace_back(i, host->render().Capture());
    };
    // The stop condition is evaluated as frames are played, so the first evaluation counts as
    // frame 1 for the screenshot and the captures.
    result.frames = host->RunHeadless(options.maxFrames, [&] {
        ++played;
        if (played == options.screenshotFrame) shoot();
        capture(played);
        GameController* now = GameController::Instance.get();
        if (!now) return true;
        // Tested before the loss, because a finished level counts as lost below and would
        // otherwise hide a win.
        if (now->winCount > winsBefore) {
            result.outcome = LevelOutcome::Won;
            if (LevelMap* level = now->currentLevelMap(); level && level->content)
                result.stateHash = host->world().StateHash(*level->content);
            return true;
        }
        // A wrong answer loses (the root finishes without a win, the controller's loss
        // follows) or sends the level back to a fresh clone at once (a script's replay).
        LevelMap* level = map.get();
        bool lost =
            now->loseCount > lossesBefore || !level || level->t > clonesBefore || level->isFinished;
        if (lost) result.outcome = LevelOutcome::Lost;
        if (!lost && options.beforeFrame) options.beforeFrame(*host);
        return lost;
    });
    // -1 never matches a played frame, so the entries for the last frame are filled here, after
    // the run.
    capture(-1);
    // Pictures are taken in frame order but returned in the order asked for. With captureAt {-1,
    // 5}, frame 5 is captured first with index 1 and the last frame second with index 0; sorting
    // puts the last frame first.
    std::stable_sort(captured.begin(), captured.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, picture] : captured) result.captures.push_back(std::move(picture));
    // The temporary sink refers to `result` and `previous`, both locals, so it has to be replaced
    // before this function returns.
    eng::Log::SetSink(std::move(previous));
    if (!GameController::Instance) result.error = "the game controller went away";
    if (options.record) result.recording = host->input().StopRecording();
    // A named line whose object is missing is a broken replay, whatever became of the level.
    if (const eng::ReplayPlayer* player = host->input().player();
        player && !player->errors().empty()) {
        // Overrides even a win: a replay that names missing objects is reported as an error, with
        // its messages added one per line.
        result.outcome = LevelOutcome::Error;
        for (const std::string& e : player->errors())
            result.error += (result.error.empty() ? "" : "\n") + e;
    }
    shoot();
    return result;
}

}  // namespace pondra
