// pondra-cli: the headless tool. "validate [<dir>]" checks every template, text table and
// any other file a module knows how to check; more commands join the table below.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "engine/data/content_root.h"
#include "engine/data/content_validation.h"
#include "engine/platform/engine_components.h"
#include "game/game_start.h"
#include "game/level_runner.h"
#include "game/level_runner_naming.h"
#include "game/levels/level_catalogue.h"

namespace {

struct Options {
    std::string executable;
    std::vector<std::string> args;  // after the command name
};

int Validate(const Options& options) {
    if (options.args.size() > 1) {
        std::cerr << "usage: pondra-cli validate [<content dir>]\n";
        return 2;
    }
    eng::ContentSearch search;
    search.flag = options.args.empty() ? std::string() : options.args[0];
    search.executable = options.executable;
    search.sourceDir = PONDRA_SOURCE_DIR;
    std::filesystem::path root = eng::FindContentRoot(search);
    if (root.empty()) {
        std::cerr << "pondra-cli: no content folder found (give one, or set PONDRA_CONTENT)\n";
        return 2;
    }
    eng::ValidationReport report = eng::ValidateContent(root);
    eng::PrintValidationReport(report, std::cerr, report.ok() ? std::cout : std::cerr);
    return report.ok() ? 0 : 1;
}

/// Reads "<mode>/<n>" and `words` - 1 more words with the options every level command takes
/// into `run`; 0 when they are good, else the exit code after saying what is wrong.
int ReadLevelCommand(const Options& options, size_t words, std::string_view usage,
                     pondra_app::AppOptions& o, std::vector<std::string>& rest,
                     pondra::LevelRunOptions& run) {
    std::string error;
    bool ok = pondra_app::ParseAppOptions(options.args, o, rest, error);
    for (size_t i = 0; ok && i < rest.size(); ++i) {
        if (rest[i] != "--ads") continue;
        if (i + 1 >= rest.size() || (rest[i + 1] != "local" && rest[i + 1] != "none")) {
            error = "--ads is local (our own, the banner on) or none";
            ok = false;
            break;
        }
        run.ads = rest[i + 1] == "local";
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i),
                   rest.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    if (!ok || rest.size() != words) {
        std::cerr << "usage: pondra-cli " << usage << "\n";
        if (!error.empty()) std::cerr << "pondra-cli: " << error << "\n";
        return 2;
    }
    if (!pondra::ParseLevelArgument(rest[0], run.level, run.mode, error)) {
        std::cerr << "pondra-cli: " << error << "\n";
        return 2;
    }
    if (o.frames > 0) run.maxFrames = o.frames;
    run.seed = o.seed.value_or(1);
    run.contentRoot = o.content;
    if (!o.lang.empty()) run.lang = o.lang;
    if (o.width > 0) {
        run.width = o.width;
        run.height = o.height;
    }
    return 0;
}

int Play(const Options& options) {
    pondra_app::AppOptions o;
    std::vector<std::string> rest;
    pondra::LevelRunOptions run;
    if (int bad = ReadLevelCommand(options, 1,
                                   "play <mode>/<n> [--replay <file>] [--frames <n>] "
                                   "[--screenshot <file.png>] [--size <w>x<h>] [--ads local|none] "
                                   "[--seed <n>] [--lang <code>]",
                                   o, rest, run))
        return bad;
    run.replayPath = o.replay;
    run.screenshotPath = o.screenshot;
    pondra::LevelRunResult result = pondra::RunLevel(run);
    std::cout << rest[0] << ": " << pondra::OutcomeName(result.outcome) << " after "
              << result.frames << " frames\n";
    if (!result.error.empty()) std::cerr << result.error << "\n";
    return result.won() ? 0 : 1;
}

/// Rewrites a recorded replay with named lines where its presses land on objects.
int NameReplayCommand(const Options& options) {
    pondra_app::AppOptions o;
    std::vector<std::string> rest;
    pondra::LevelRunOptions run;
    if (int bad = ReadLevelCommand(options, 3,
                                   "name-replay <mode>/<n> <recorded.replay> <named.replay> "
                                   "[--frames <n>] [--seed <n>] [--lang <code>]",
                                   o, rest, run))
        return bad;
    std::string error;
    eng::Replay recorded;
    std::vector<std::string> errors;
    if (!eng::LoadReplayFile(rest[1], recorded, errors)) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return 1;
    }
    pondra::ReplayNaming naming = pondra::NameReplay(run, recorded);
    if (!naming.error.empty() && naming.named.events.empty() && naming.named.gestures.empty()) {
        std::cerr << rest[0] << ": " << naming.error << "\n";
        return 1;
    }
    if (!eng::SaveReplayFile(rest[2], naming.named, error)) {
        std::cerr << "pondra-cli: " << error << "\n";
        return 1;
    }
    std::cout << rest[0] << ": " << naming.namedPresses << " of "
              << naming.namedPresses + naming.keptPresses << " presses named"
              << (naming.waypointsDropped ? " (drags by their ends only)" : "") << "; recorded "
              << pondra::OutcomeName(naming.recorded) << ", named "
              << pondra::OutcomeName(naming.replayed) << " -> " << rest[2] << "\n";
    if (!naming.error.empty()) std::cerr << naming.error << "\n";
    if (!naming.faithful())
        std::cerr << rest[0]
                  << ": the named replay does not end the level as the recording "
                     "does; check its lines\n";
    return naming.faithful() ? 0 : 1;
}

/// Replays every level's solution; one line a level, then "N passed, N failed".
int Solutions(const Options& options) {
    eng::ContentSearch search;
    search.flag = options.args.empty() ? std::string() : options.args[0];
    search.executable = options.executable;
    search.sourceDir = PONDRA_SOURCE_DIR;
    std::filesystem::path root = eng::FindContentRoot(search);
    if (root.empty() || !std::filesystem::is_directory(root / "levels")) {
        std::cerr << "pondra-cli: no content folder with levels found\n";
        return 2;
    }
    std::vector<std::pair<std::string, std::filesystem::path>> levels;  // "<mode>/<n>", template
    for (const auto& modeDir : std::filesystem::directory_iterator(root / "levels")) {
        if (!modeDir.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(modeDir.path())) {
            std::string stem = file.path().stem().string();
            if (file.path().extension() != ".json" || stem.rfind("Level ", 0) != 0) continue;
            levels.emplace_back(modeDir.path().filename().string() + "/" + stem.substr(6),
                                file.path());
        }
    }
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        auto key = [](const std::string& s) {
            size_t slash = s.find('/');
            return std::make_pair(s.substr(0, slash), std::atoi(s.c_str() + slash + 1));
        };
        return key(a.first) < key(b.first);
    });
    int passed = 0, failed = 0;
    for (const auto& [name, file] : levels) {
        pondra::LevelRunOptions run;
        std::string error;
        size_t slash = name.find('/');
        std::filesystem::path solution = root / "solutions" / name.substr(0, slash) /
                                         ("Level " + name.substr(slash + 1) + ".replay");
        bool ok = false;
        std::string detail;
        if (!pondra::ParseLevelArgument(name, run.level, run.mode, error)) {
            detail = error;
        } else if (!std::filesystem::exists(solution)) {
            detail = "no solution (" + solution.string() + ")";
        } else {
            run.replayPath = solution;
            run.contentRoot = root;
            pondra::LevelRunResult result = pondra::RunLevel(run);
            ok = result.won();
            detail = std::string(pondra::OutcomeName(result.outcome)) + " after " +
                     std::to_string(result.frames) + " frames" +
                     (result.error.empty() ? "" : ": " + result.error);
        }
        (ok ? passed : failed)++;
        std::cout << (ok ? "PASS " : "FAIL ") << name << "  " << detail << "\n";
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Options&);
};

constexpr Command kCommands[] = {
    {"validate",
     "validate [<dir>]   check every template, text and replay under the content folder", Validate},
    {"play",
     "play <mode>/<n> [--replay <file>] [--frames <n>] [--screenshot <file.png>] [--size <w>x<h>] "
     "[--ads local|none] [--seed <n>]   play one level headless; exit 0 on a win",
     Play},
    {"solutions", "solutions [<dir>]  replay every level's solution, one line a level", Solutions},
    {"name-replay",
     "name-replay <mode>/<n> <recorded.replay> <named.replay>   rewrite a recording with the "
     "names of the objects its presses land on",
     NameReplayCommand},
};

int Usage() {
    std::cerr << "usage: pondra-cli <command> ...\n";
    for (const Command& c : kCommands) std::cerr << "  " << c.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    pondra::RegisterGameComponents();
    eng::RegisterEngineContentChecks();
    pondra::RegisterLevelCatalogueCheck();
    Options options{argv[0], std::vector<std::string>(argv + 2, argv + argc)};
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(options);
    std::cerr << "pondra-cli: unknown command \"" << argv[1] << "\"\n";
    return Usage();
}
