// The rules of the soundness check.
#include "game/level_runner_soundness.h"

#include <charconv>
#include <fstream>

#include "engine/core/random.h"
#include "engine/input/replay_builder.h"

namespace pondra {

namespace {

// One wording for every failed run: outcome, frame count, then the error text if there is one.
std::string Ran(const LevelRunResult& r) {
    return std::string(OutcomeName(r.outcome)) + " after " + std::to_string(r.frames) + " frames" +
           (r.error.empty() ? "" : ": " + r.error);
}

}  // namespace

// Mixes the mode name, a slash and the level number one byte at a time, so level 12 of two modes
// gets two different texts to hash. Unsigned overflow wraps, which is defined. The cast keeps a
// byte above 127 from being sign-extended into the high bits. Changing either constant gives every
// level a new set of random gestures.
uint64_t LevelSeed(GameMode mode, int level) {
    uint64_t h = 1469598103934665603ULL;
    for (char c : std::string(ModeName(mode)) + "/" + std::to_string(level))
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

// The sequence depends only on the seed and on the order of the draws below: one draw picks tap or
// drag, then a tap takes two more and a drag four. An added, removed or reordered draw changes
// every gesture after it.
eng::Replay RandomTapsAndDrags(uint64_t seed, int gestures) {
    // Below the HUD's two rows of buttons (their lower edge is at about 15% of the height;
    // a tap on Skip would count as a win) and above the banner (its top at about 91%).
    constexpr eng::Vec2 kScreen{1080.0f, 1920.0f};
    eng::Random random(seed);
    auto place = [&] {
        // Braces evaluate left to right, so x is drawn before y on every compiler; a function
        // call's arguments would not promise that. On this screen x falls between 32.4 and 1047.6,
        // and y between 345.6 and 1728.
        return eng::Vec2{random.Range(0.03f, 0.97f) * kScreen.x,
                         random.Range(kPlayTop, kPlayBottom) * kScreen.y};
    };
    eng::Replay replay;
    replay.screen = kScreen;
    int64_t frame = 0;
    for (int i = 0; i < gestures; ++i) {
        if (random.Value() < 0.6f) {
            frame = eng::AppendTap(replay, frame, place());
        } else {
            // The two declarators are evaluated in order, so the start is drawn before the end.
            const eng::Vec2 from = place(), to = place();
            frame = eng::AppendDrag(replay, frame, from, to, 8);
        }
        // Leaves a gap before the next gesture. The last one gets it too, so `endFrame` lies four
        // frames past the frame its append call returned.
        frame += 4;
    }
    replay.endFrame = frame;
    return replay;
}

// Pads with zeros to 16 digits, the exact length ReadStateHash asks for: 255 becomes
// 00000000000000ff. The 17th char holds the terminator.
std::string HashText(uint64_t hash) {
    char text[17] = {};
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Reads the first word, so the newline WriteStateHash adds does no harm. `out` counts only when
// this returns true: the word 00000000000000fg has the right length, but parsing stops at the g,
// leaving 15 in `out` and returning false.
bool ReadStateHash(const std::filesystem::path& file, uint64_t& out) {
    std::ifstream in(file);
    std::string word;
    if (!(in >> word) || word.size() != 16) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, 16);
    return ec == std::errc() && end == word.data() + word.size();
}

bool WriteStateHash(const std::filesystem::path& file, uint64_t hash, std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    // The stream buffers its output, so a failure such as a full disk may show only on the flush.
    // Without it the function could report success for a file that was not written.
    if (!(out << HashText(hash) << '\n') || !out.flush()) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

std::string SoundnessReport::Summary() const {
    if (ok()) return "won after " + std::to_string(solution.frames) + " frames";
    std::string text;
    for (const RuleFailure& f : failures)
        text += (text.empty() ? "" : "; ") + f.rule + ": " + f.detail;
    return text;
}

// Failures are collected rather than thrown, so one report can name several broken rules. The
// order matters: the state hash needs a winning solution run, and the two early returns cut the
// work for callers that want less. With `everyRule` off and `rehash` on, the solution is played
// and its hash written, but none of the runs that must not win takes place.
SoundnessReport CheckLevelSoundness(GameMode mode, int level, const SoundnessOptions& options,
                                    const LevelCatalogue& catalogue, const LevelPlay& play) {
    SoundnessReport report;
    auto fail = [&](const char* rule, std::string detail) {
        report.failures.push_back({rule, std::move(detail)});
    };
    const std::filesystem::path folder =
        options.contentRoot / "solutions" / std::string(ModeName(mode));
    const std::string stem = "Level " + std::to_string(level);
    LevelRunOptions base;
    base.mode = mode;
    base.level = level;
    base.contentRoot = options.contentRoot;
    // Null when the catalogue has no entry for the level; the idle and random taps rules then both
    // apply.
    const CatalogueEntry* entry = catalogue.Find(level);

    // The solution wins, cleanly, and ends where it always did.
    const std::filesystem::path solution = folder / (stem + ".replay");
    if (!std::filesystem::exists(solution)) {
        fail("solution", "none (" + solution.string() + ")");
    } else {
        LevelRunOptions run = base;
        run.replayPath = solution;
        report.solution = play(run);
        if (!report.solution.won()) fail("solution", Ran(report.solution));
    }
    if (!options.everyRule && !options.rehash) return report;
    // A solution that did not win has failed already, and its end state is not a win's, so it is
    // neither compared nor stored.
    if (report.solution.won()) {
        if (!report.solution.warnings.empty())
            fail("clean win",
                 "logged \"" + report.solution.warnings.front() + "\"" +
                     (report.solution.warnings.size() > 1
                          ? " and " + std::to_string(report.solution.warnings.size() - 1) + " more"
                          : ""));
        const std::filesystem::path hashFile = folder / (stem + ".hash");
        uint64_t stored = 0;
        std::string error;
        if (options.rehash) {
            if (WriteStateHash(hashFile, report.solution.stateHash, error))
                report.notes.push_back("state hash written to " + hashFile.filename().string());
            else
                fail("state hash", error);
        } else if (!ReadStateHash(hashFile, stored)) {
            fail("state hash", "none stored in " + hashFile.filename().string() +
                                   " (pondra-cli solutions --rehash writes it)");
        } else if (stored != report.solution.stateHash) {
            fail("state hash", "the level ends in another state than before (stored " +
                                   HashText(stored) + ", now " +
                                   HashText(report.solution.stateHash) +
                                   "); if the level was changed on purpose, pondra-cli "
                                   "solutions --rehash");
        }
    }

    if (!options.everyRule) return report;

    // A run that must not win; `what` says what would have won ("it wins", ...).
    auto mustNotWin = [&](const char* rule, const LevelRunOptions& run, const std::string& what) {
        // An Error outcome fails the rule as well, because a run that broke down does not show
        // that the moves lose. Any other end without a win passes.
        LevelRunResult r = play(run);
        if (r.won())
            fail(rule, what + " after " + std::to_string(r.frames) + " frames");
        else if (r.outcome == LevelOutcome::Error)
            fail(rule, Ran(r));
    };

    // The most tempting wrong move does not win.
    const std::filesystem::path wrong = folder / (stem + ".wrong.replay");
    if (!std::filesystem::exists(wrong)) {
        fail("wrong try", "none (" + wrong.filename().string() + ")");
    } else {
        LevelRunOptions run = base;
        run.replayPath = wrong;
        mustNotWin("wrong try", run, "it wins");
    }

    // Neither does waiting, nor mashing, unless that is the trick.
    if (entry && entry->waitWins) {
        report.notes.push_back("waiting may win: the catalogue says so");
    } else {
        LevelRunOptions run = base;
        // No replay is set, so the frame limit is what bounds this run.
        run.maxFrames = options.idleFrames;
        mustNotWin("idle", run, "doing nothing wins");
    }
    if (entry && entry->tapsWin) {
        report.notes.push_back("random taps may win: the catalogue says so");
    } else {
        LevelRunOptions run = base;
        const uint64_t seed = LevelSeed(mode, level);
        run.replay = RandomTapsAndDrags(seed, options.randomGestures);
        // Leaves 300 frames after the last input for its effects to play out. A replay whose last
        // frame is 2000 may run to 2300.
        run.maxFrames = static_cast<int>(run.replay->LastFrame()) + 300;
        mustNotWin("random taps", run,
                   std::to_string(options.randomGestures) + " random taps and drags (seed " +
                       HashText(seed) + ") win");
    }
    return report;
}

}  // namespace pondra
