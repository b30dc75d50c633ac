// pondra-cli: the headless tool. "validate [<dir>]" checks every template, text table and
// any other file a module knows how to check; more commands join the table below.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "engine/core/registry.h"
#include "engine/data/component_schema.h"
#include "engine/data/content_root.h"
#include "engine/data/content_validation.h"
#include "engine/platform/engine_components.h"
#include "engine/text/font_library.h"
#include "game/game_start.h"
#include "game/level_runner.h"
#include "game/level_runner_naming.h"
#include "game/level_runner_shots.h"
#include "game/level_runner_soundness.h"
#include "game/levels/level_catalogue.h"
#include "game/levels/solution_checks.h"
#include "game/soak_run.h"

namespace {

// Runs one command of a headless tool and turns its result into the process exit code. The entry
// point registers components and content checks first, then finds the command by name in a table
// and hands it the words that follow. Commands on levels either read one level through a shared
// option reader or walk the "levels" folder of the content root, and pass the actual work to the
// engine and game libraries. Exit codes follow one scheme: 0 for success, 1 for a failed run or
// check, 2 for bad usage or an unknown command.
struct Options {
    std::string executable;
    std::vector<std::string> args;  // after the command name
};

// Exit 2 means the check could not start (too many words, no content folder) and 1 means it ran
// and the report is not ok, so a script can tell the two apart.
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
    // ParseAppOptions leaves words it does not know in `rest`, in order, so --ads still stands
    // right before its value here. Both are taken out so that only the command's own words remain
    // to be counted.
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
        // Steps back so the word that moved into this place is looked at too. At i = 0 the
        // unsigned index wraps round and the loop's ++i brings it back to 0.
        --i;
    }
    // Counted only after the options are gone, so they may stand before, between or after the
    // words. With a wrong count `error` is empty and just the usage line is printed.
    if (!ok || rest.size() != words) {
        std::cerr << "usage: pondra-cli " << usage << "\n";
        if (!error.empty()) std::cerr << "pondra-cli: " << error << "\n";
        return 2;
    }
    // Indexing rest[0] relies on `words` being at least 1, as it is for both callers (1 for play,
    // 3 for name-replay).
    if (!pondra::ParseLevelArgument(rest[0], run.level, run.mode, error)) {
        std::cerr << "pondra-cli: " << error << "\n";
        return 2;
    }
    // Without --frames the value is -1, and the limit that LevelRunOptions starts with stays in
    // force.
    if (o.frames > 0) run.maxFrames = o.frames;
    // A fixed seed when none is given, so repeating a command starts from the same one.
    run.seed = o.seed.value_or(1);
    run.contentRoot = o.content;
    if (!o.lang.empty()) run.lang = o.lang;
    // Width alone is enough to test: ParseAppOptions accepts --size only with both sides at 64 or
    // more, and 0 means it was not given.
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
    // A non-zero result is the exit code itself, and the reason has already been printed.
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
    // Only a win counts as success; a loss or a run that used up its frames exits with 1, which
    // lets a script use a replay as a test.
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
    // rest[1] is the recording to read and rest[2] the file to write; ReadLevelCommand has made
    // sure that both are there.
    if (!eng::LoadReplayFile(rest[1], recorded, errors)) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return 1;
    }
    pondra::ReplayNaming naming = pondra::NameReplay(run, recorded);
    // Gives up only when the error left nothing to save. If some events or gestures were named,
    // they are still written and the error is printed after the summary.
    if (!naming.error.empty() && naming.named.events.empty() && naming.named.gestures.empty()) {
        std::cerr << rest[0] << ": " << naming.error << "\n";
        return 1;
    }
    if (!eng::SaveReplayFile(rest[2], naming.named, error)) {
        std::cerr << "pondra-cli: " << error << "\n";
        return 1;
    }
    // The total is the named presses plus those kept as they were: 8 named and 2 kept print "8 of
    // 10 presses named".
    std::cout << rest[0] << ": " << naming.namedPresses << " of "
              << naming.namedPresses + naming.keptPresses << " presses named"
              << (naming.waypointsDropped ? " (drags by their ends only)" : "") << "; recorded "
              << pondra::OutcomeName(naming.recorded) << ", named "
              << pondra::OutcomeName(naming.replayed) << " -> " << rest[2] << "\n";
    if (!naming.error.empty()) std::cerr << naming.error << "\n";
    // The named file is already on disk at this point and stays there, so its lines can be looked
    // at; the exit code alone marks it as not matching the recording.
    if (!naming.faithful())
        std::cerr << rest[0]
                  << ": the named replay does not end the level as the recording "
                     "does; check its lines\n";
    return naming.faithful() ? 0 : 1;
}

/// The content folder named by `dir` (or found the usual way) when it holds levels; empty
/// after saying so.
std::filesystem::path LevelContentRoot(const Options& options, const std::string& dir) {
    eng::ContentSearch search;
    search.flag = dir;
    search.executable = options.executable;
    search.sourceDir = PONDRA_SOURCE_DIR;
    std::filesystem::path root = eng::FindContentRoot(search);
    // The order matters: an empty root must be caught first, or the test would look for a "levels"
    // folder relative to the working directory.
    if (root.empty() || !std::filesystem::is_directory(root / "levels")) {
        std::cerr << "pondra-cli: no content folder with levels found\n";
        return {};
    }
    return root;
}

/// Checks every level (its solution, wrong try, waiting, random taps, state hash); one line
/// a level, then "N passed, N failed".
int Solutions(const Options& options) {
    std::string dir;
    std::vector<std::string> only;
    pondra::SoundnessOptions check;
    // Every rule by default; --quick only plays the solutions (a quick look after an engine
    // change). --sound is the old name of the default and still accepted.
    for (size_t i = 0; i < options.args.size(); ++i) {
        const std::string& a = options.args[i];
        if (a == "--quick") {
            check.everyRule = false;
        } else if (a == "--sound") {
            check.everyRule = true;
        } else if (a == "--rehash") {
            check.rehash = true;
        } else if (a == "--only" && i + 1 < options.args.size()) {
            // Can be given several times; a level is checked when it matches at least one of them.
            // As the last word, with no value after it, --only ends in the usage message.
            only.push_back(options.args[++i]);
        } else if (dir.empty() && !a.starts_with("--")) {
            // Only the first plain word is the folder. A second one, or an unknown option, falls
            // through to the usage message.
            dir = a;
        } else {
            std::cerr << "usage: pondra-cli solutions [<content dir>] [--only <mode>[/<n>]] "
                         "[--quick] [--rehash]\n";
            return 2;
        }
    }
    const std::filesystem::path root = LevelContentRoot(options, dir);
    if (root.empty()) return 2;
    check.contentRoot = root;
    std::vector<std::pair<std::string, int>> levels;  // mode folder, number
    for (const auto& modeDir : std::filesystem::directory_iterator(root / "levels")) {
        if (!modeDir.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(modeDir.path())) {
            // "Level 12.json" has the stem "Level 12"; skipping the six characters of "Level "
            // leaves "12" for atoi. Files with another extension or prefix are passed over.
            std::string stem = file.path().stem().string();
            if (file.path().extension() != ".json" || !stem.starts_with("Level ")) continue;
            levels.emplace_back(modeDir.path().filename().string(), std::atoi(stem.c_str() + 6));
        }
    }
    // Directory iteration has no fixed order. Sorting the pairs orders by mode folder, then by
    // number, so level 2 comes before level 10, which sorting the file names would not give.
    std::sort(levels.begin(), levels.end());
    // With --only emoji every level of that folder matches; with --only emoji/3 just the one whose
    // rebuilt name is "emoji/3". The comparison is on exact text, so "emoji/03" matches nothing.
    auto wanted = [&](const std::string& mode, int n) {
        if (only.empty()) return true;
        return std::any_of(only.begin(), only.end(), [&](const std::string& o) {
            return o == mode || o == mode + "/" + std::to_string(n);
        });
    };
    int passed = 0, failed = 0;
    std::map<std::string, pondra::LevelCatalogue> catalogues;
    for (const auto& [modeName, n] : levels) {
        if (!wanted(modeName, n)) continue;
        const std::string name = modeName + "/" + std::to_string(n);
        pondra::GameMode mode = pondra::GameMode::VizirIrav;
        int number = 0;
        std::string error;
        // A folder that is not a known mode, or a number that is refused, counts as a failed level
        // and the run goes on, so that a misnamed folder cannot go unnoticed.
        if (!pondra::ParseLevelArgument(name, number, mode, error)) {
            ++failed;
            std::cout << "FAIL " << name << "  " << error << "\n";
            continue;
        }
        // Loaded on the first wanted level of a mode and shared by the rest of it, so its load
        // problems are printed once and not for each level.
        if (!catalogues.contains(modeName)) {
            std::vector<eng::LoadError> problems;
            catalogues[modeName] = pondra::LoadLevelCatalogue(root, modeName, problems);
            for (const auto& p : problems) std::cerr << p.ToString() << "\n";
        }
        pondra::SoundnessReport report =
            pondra::CheckLevelSoundness(mode, number, check, catalogues[modeName]);
        (report.ok() ? passed : failed)++;
        std::cout << (report.ok() ? "PASS " : "FAIL ") << name << "  " << report.Summary() << "\n";
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

/// Writes one contact sheet per mode: each level's first frame, the middle of its solution
/// and its win.
int Shots(const Options& options) {
    pondra_app::AppOptions o;
    std::vector<std::string> rest;
    std::string error;
    std::filesystem::path out = "docs/levels";
    // Options such as --size and --content are taken here; the mode and --out stay in `rest` for
    // the code below.
    bool ok = pondra_app::ParseAppOptions(options.args, o, rest, error);
    for (size_t i = 0; ok && i < rest.size(); ++i)
        if (rest[i] == "--out" && i + 1 < rest.size()) {
            // The pair is removed so that just the mode can remain. A trailing --out without a
            // value stays in `rest`, is not a mode name, and so leads to the usage message.
            out = rest[i + 1];
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i),
                       rest.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            --i;
        }
    std::vector<pondra::GameMode> modes;
    pondra::GameMode mode = pondra::GameMode::VizirIrav;
    // An empty `modes` after this line means either that no mode was named, which is fine and is
    // filled in below, or that the word was not a mode, which the next test refuses by looking at
    // rest.size().
    if (ok && rest.size() == 1 && pondra::ModeFromName(rest[0], mode)) modes.push_back(mode);
    if (!ok || rest.size() > 1 || (rest.size() == 1 && modes.empty())) {
        std::cerr << "usage: pondra-cli shots [<mode>] [--out <dir>] [--size <w>x<h>] "
                     "[--content <dir>]\n";
        if (!error.empty()) std::cerr << "pondra-cli: " << error << "\n";
        return 2;
    }
    eng::ContentSearch search;
    search.flag = o.content;
    search.executable = options.executable;
    search.sourceDir = PONDRA_SOURCE_DIR;
    pondra::ShotsOptions shots;
    shots.contentRoot = eng::FindContentRoot(search);
    if (shots.contentRoot.empty()) {
        std::cerr << "pondra-cli: no content folder found\n";
        return 2;
    }
    if (o.width > 0) {
        shots.width = o.width;
        shots.height = o.height;
    }
    // Without a named mode, each mode that has levels gets a sheet. Modes without levels are
    // skipped so that no empty sheet is written for them.
    if (modes.empty())
        for (int m = 0; m < pondra::kGameModeCount; ++m)
            if (!pondra::LevelsOf(shots.contentRoot, static_cast<pondra::GameMode>(m)).empty())
                modes.push_back(static_cast<pondra::GameMode>(m));
    // The error code form does not throw on a file system error. The code is not looked at: a
    // folder that could not be made shows up when the first sheet is saved.
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // One library serves all sheets of the run.
    eng::FontLibrary fonts;
    int failures = 0;
    for (pondra::GameMode m : modes) {
        std::vector<std::string> problems;
        eng::PixelImage sheet = pondra::LevelContactSheet(m, pondra::LevelsOf(shots.contentRoot, m),
                                                          shots, fonts, problems);
        const std::filesystem::path file = out / (std::string(pondra::ModeName(m)) + ".png");
        // A sheet that cannot be written ends the command at once, while problems inside a sheet
        // are only counted, so the remaining modes are still drawn and the exit code becomes 1 at
        // the end.
        if (!sheet.SavePng(file.string())) {
            std::cerr << "pondra-cli: cannot write " << file << "\n";
            return 1;
        }
        std::cout << file.string() << "\n";
        for (const std::string& p : problems) std::cerr << "  " << p << "\n";
        failures += static_cast<int>(problems.size());
    }
    return failures == 0 ? 0 : 1;
}

// Prints what the global registry holds, so it depends on main having registered the components
// before any command runs.
int Schema(const Options& options) {
    if (!options.args.empty()) {
        std::cerr << "usage: pondra-cli schema\n";
        return 2;
    }
    std::cout << eng::ComponentSchemaJson(eng::Registry::Global()) << "\n";
    return 0;
}

// One row of the command table. `name` is compared with the first argument, `usage` is the help
// line and repeats the name, and the return value of `run` becomes the exit code of the process.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Options&);
};

/// Random input over every level (or one mode's) and the screens it reaches; exit 1 on any
/// problem. A crash or sanitizer report ends the run after the line naming its level.
int Soak(const Options& options) {
    std::string modeName = "all";
    int frames = 3000;
    uint64_t seed = 1;
    std::string dir;
    // Returns the exit code as well as printing, so a bad option can be answered with a single
    // return.
    auto usage = [] {
        std::cerr << "usage: pondra-cli soak [--levels <mode>|all] [--frames <n>] [--seed <s>] "
                     "[<content dir>]\n";
        return 2;
    };
    for (size_t i = 0; i < options.args.size(); ++i) {
        const std::string& a = options.args[i];
        // An option that lacks its value fails the tests below and ends in the usage message,
        // because a word starting with "--" is not taken as the folder either.
        const bool hasValue = i + 1 < options.args.size();
        if (a == "--levels" && hasValue) {
            modeName = options.args[++i];
        } else if (a == "--frames" && hasValue) {
            frames = std::atoi(options.args[++i].c_str());
            // atoi gives 0 for text that is not a number, so "--frames abc" is refused here
            // together with 0 and negative counts.
            if (frames <= 0) return usage();
        } else if (a == "--seed" && hasValue) {
            seed = std::strtoull(options.args[++i].c_str(), nullptr, 10);
        } else if (dir.empty() && !a.starts_with("--")) {
            dir = a;
        } else {
            return usage();
        }
    }
    pondra::GameMode only = pondra::GameMode::VizirIrav;
    // Only checks that the name is known. `only` is not used afterwards; the folders are chosen by
    // comparing their names with `modeName`.
    if (modeName != "all" && !pondra::ModeFromName(modeName, only)) {
        std::cerr << "pondra-cli: unknown mode \"" << modeName
                  << "\" (all, VizirIrav, emoji, question, iqPack or Special)\n";
        return 2;
    }
    const std::filesystem::path root = LevelContentRoot(options, dir);
    if (root.empty()) return 2;
    std::vector<std::pair<std::string, int>> levels;
    for (const auto& modeDir : std::filesystem::directory_iterator(root / "levels")) {
        const std::string folder = modeDir.path().filename().string();
        if (!modeDir.is_directory() || (modeName != "all" && folder != modeName)) continue;
        for (const auto& file : std::filesystem::directory_iterator(modeDir.path())) {
            std::string stem = file.path().stem().string();
            if (file.path().extension() != ".json" || !stem.starts_with("Level ")) continue;
            levels.emplace_back(folder, std::atoi(stem.c_str() + 6));
        }
    }
    std::sort(levels.begin(), levels.end());
    long long total = 0;
    int dirty = 0;
    for (const auto& [folder, n] : levels) {
        pondra::SoakOptions soak;
        // Fills in the mode of this run. A folder that names no mode is passed over here, unlike
        // in Solutions, where it is a failure.
        if (!pondra::ModeFromName(folder, soak.mode)) continue;
        soak.level = n;
        soak.frames = frames;
        // The seed depends on the level number and not on the position in the list: with --seed 1,
        // level 7 gets seed 8 whether one mode or all are run. A problem found in a full run can
        // thus be repeated with just its mode.
        soak.seed = seed + static_cast<uint64_t>(n);
        soak.contentRoot = root;
        const std::string name = folder + "/" + std::to_string(n);
        std::cerr << "soak " << name << std::endl;  // a crash is then known by its level
        const pondra::SoakResult result = pondra::RunSoak(soak);
        total += result.frames;
        const std::string figures = "  " + std::to_string(result.frames) + " frames, " +
                                    std::to_string(result.levelsPlayed) + " levels set up, " +
                                    std::to_string(result.wins) + " won\n";
        if (result.clean()) {
            std::cout << "CLEAN " << name << figures;
            continue;
        }
        ++dirty;
        std::cout << "PROBLEM " << name << figures;
        for (const std::string& p : result.problems) std::cout << "  " << p << "\n";
    }
    std::cout << levels.size() << " levels, " << total << " frames, " << dirty
              << " with problems\n";
    // Finding no levels is a failure too, otherwise a wrong folder would look like a good run.
    return dirty == 0 && !levels.empty() ? 0 : 1;
}

// Searched from the top by main and printed in this order by Usage. A new command needs its
// function declared above this table and a row in it; nothing else has to change.
constexpr Command kCommands[] = {
    {"validate",
     "validate [<dir>]   check every template, text and replay under the content folder", Validate},
    {"play",
     "play <mode>/<n> [--replay <file>] [--frames <n>] [--screenshot <file.png>] [--size <w>x<h>] "
     "[--ads local|none] [--seed <n>]   play one level headless; exit 0 on a win",
     Play},
    {"solutions",
     "solutions [<dir>] [--only <mode>[/<n>]] [--quick] [--rehash]   check every level: its "
     "solution wins cleanly and ends as stored; its wrong try, waiting and random taps do not "
     "win (--quick: only the solutions)",
     Solutions},
    {"shots",
     "shots [<mode>] [--out <dir>] [--size <w>x<h>]   a contact sheet per mode: each level's "
     "first frame, the middle of its solution and its win (docs/levels/<mode>.png)",
     Shots},
    {"schema",
     "schema             every component type with its fields, defaults, hints and methods, as "
     "JSON",
     Schema},
    {"name-replay",
     "name-replay <mode>/<n> <recorded.replay> <named.replay>   rewrite a recording with the "
     "names of the objects its presses land on",
     NameReplayCommand},
    {"soak",
     "soak [--levels <mode>|all] [--frames <n>] [--seed <s>]   random taps, drags, swipes, "
     "pinches, shakes, back keys, pauses and language switches on every level and the screens "
     "they reach; reports logged errors and a game where nothing takes input for 10 s",
     Soak},
};

// Returns 2, the code for bad usage, so that main can return its result directly.
int Usage() {
    std::cerr << "usage: pondra-cli <command> ...\n";
    for (const Command& c : kCommands) std::cerr << "  " << c.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    try {
        // Comes before any command, since they work with the registered components. A registration
        // error stops the tool here with exit code 1.
        pondra::RegisterGameComponents();
    } catch (const eng::RegistryError& e) {
        std::cerr << "pondra-cli: " << e.what() << "\n";
        return 1;
    }
    // These checks have to be registered before Validate calls ValidateContent, which knows no
    // other way to reach them from here.
    eng::RegisterEngineContentChecks();
    pondra::RegisterLevelCatalogueCheck();
    pondra::RegisterSolutionContentChecks();
    // argc is at least 2 here, so argv + 2 is at most the end of the array and a command without
    // further words gets an empty list.
    Options options{argv[0], std::vector<std::string>(argv + 2, argv + argc)};
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(options);
    std::cerr << "pondra-cli: unknown command \"" << argv[1] << "\"\n";
    return Usage();
}
