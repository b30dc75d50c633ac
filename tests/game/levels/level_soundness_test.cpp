// The soundness rules on one level: each run the check makes is answered by a stand-in
// player, so every rule can be seen failing, and once on a real level end to end.
#include "game/level_runner_soundness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/game/levels/content_copy.h"

namespace {

namespace fs = std::filesystem;

/// How the stand-in player answers each kind of run the check makes.
struct Answers {
    pondra::LevelRunResult solution;
    pondra::LevelRunResult wrongTry;
    pondra::LevelRunResult idle;
    pondra::LevelRunResult random;
};

// Builds a result from just an outcome and a frame count; the other fields keep their defaults. A
// test that leaves out the count sees 100 in the failure text, as in "error after 100 frames".
pondra::LevelRunResult Outcome(pondra::LevelOutcome outcome, int frames = 100) {
    pondra::LevelRunResult r;
    r.outcome = outcome;
    r.frames = frames;
    return r;
}

// Sets up a level 7 that passes the check as it stands, so each test spoils one or more answers or
// files and reads off which rules complain. No level is played here: the folder holds little more
// than file names, and the outcomes come from `answers`.
class SoundnessRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("pondra-soundness-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed before TearDown may have left a folder under the same name.
        fs::remove_all(root);
        fs::create_directories(root / "solutions/VizirIrav");
        Touch("Level 7.replay");
        Touch("Level 7.wrong.replay");
        answers.solution = Outcome(pondra::LevelOutcome::Won, 283);
        answers.solution.stateHash = 0x1234abcd5678ef00ull;
        answers.wrongTry = Outcome(pondra::LevelOutcome::Lost);
        answers.idle = Outcome(pondra::LevelOutcome::Timeout, 3600);
        answers.random = Outcome(pondra::LevelOutcome::Lost);
        std::string error;
        ASSERT_TRUE(pondra::WriteStateHash(Solutions() / "Level 7.hash", answers.solution.stateHash,
                                           error));
        options.contentRoot = root;
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path Solutions() const { return root / "solutions/VizirIrav"; }
    void Touch(const std::string& name) {
        std::ofstream(Solutions() / name) << "pondra-replay/1\n";
    }

    pondra::SoundnessReport Check() {
        runs.clear();
        return pondra::CheckLevelSoundness(
            pondra::GameMode::VizirIrav, 7, options, catalogue,
            [this](const pondra::LevelRunOptions& run) {
                EXPECT_EQ(run.level, 7);
                const std::string file = run.replayPath.filename().string();
                // The two stored replays are told apart by file name. The runs without such a file
                // come after: one that carries its events in memory is the random one, and what is
                // left is the idle one.
                if (file == "Level 7.replay") {
                    runs.push_back("solution");
                    return answers.solution;
                }
                if (file == "Level 7.wrong.replay") {
                    runs.push_back("wrong");
                    return answers.wrongTry;
                }
                if (run.replay) {
                    // Each of the 200 gestures has at least a press and a release, hence 400
                    // events or more; drags may add moves in between.
                    EXPECT_GE(run.replay->events.size(), 400u) << "200 taps and drags";
                    runs.push_back("random");
                    return answers.random;
                }
                // 3600 frames make a minute at 60 frames a second.
                EXPECT_EQ(run.maxFrames, 3600) << "a minute of doing nothing";
                runs.push_back("idle");
                return answers.idle;
            });
    }
    // Flattens the failures to "rule: detail" lines, so a test compares rule, wording and order in
    // one go.
    std::vector<std::string> Failed(const pondra::SoundnessReport& report) {
        std::vector<std::string> out;
        for (const auto& f : report.failures) out.push_back(f.rule + ": " + f.detail);
        return out;
    }

    fs::path root;
    Answers answers;
    pondra::SoundnessOptions options;
    pondra::LevelCatalogue catalogue;
    std::vector<std::string> runs;
};

TEST_F(SoundnessRules, ASoundLevelPassesEveryRule) {
    pondra::SoundnessReport report = Check();
    EXPECT_TRUE(report.ok()) << report.Summary();
    // The order matters too: the solution is played first and the random taps last.
    EXPECT_EQ(runs, (std::vector<std::string>{"solution", "wrong", "idle", "random"}));
    EXPECT_EQ(report.Summary(), "won after 283 frames");
}

TEST_F(SoundnessRules, EachCarelessWayToWinIsItsOwnFailure) {
    answers.wrongTry = Outcome(pondra::LevelOutcome::Won, 40);
    answers.idle = Outcome(pondra::LevelOutcome::Won, 300);
    answers.random = Outcome(pondra::LevelOutcome::Won, 15);
    // The seed is part of the random failure's text, so the same taps can be made again from the
    // message alone.
    EXPECT_EQ(Failed(Check()),
              (std::vector<std::string>{
                  "wrong try: it wins after 40 frames", "idle: doing nothing wins after 300 frames",
                  "random taps: 200 random taps and drags (seed " +
                      pondra::HashText(pondra::LevelSeed(pondra::GameMode::VizirIrav, 7)) +
                      ") win after 15 frames"}));
}

TEST_F(SoundnessRules, TheCatalogueAllowsWaitingOrTappingWhenThatIsTheTrick) {
    answers.idle = Outcome(pondra::LevelOutcome::Won, 300);
    answers.random = Outcome(pondra::LevelOutcome::Won, 15);
    // With both flags set, the idle and random runs are not even asked for, though their answers
    // above would win. Each skipped rule leaves a note in the report instead of a failure.
    catalogue.levels[7] = pondra::CatalogueEntry{7, {}, "Wait for the bus.", true, true};
    pondra::SoundnessReport report = Check();
    EXPECT_TRUE(report.ok()) << report.Summary();
    EXPECT_EQ(runs, (std::vector<std::string>{"solution", "wrong"}));
    EXPECT_EQ(report.notes.size(), 2u);
}

TEST_F(SoundnessRules, AWinMustBeCleanAndEndAsStored) {
    // Two warnings, because the failure quotes the first and only counts the rest: "and 1 more".
    answers.solution.warnings = {"button: no target \"Door\"", "second"};
    // Differs from the hash stored in SetUp. In the message it is padded to sixteen digits,
    // 0000000000000099.
    answers.solution.stateHash = 0x99ull;
    EXPECT_EQ(Failed(Check()),
              (std::vector<std::string>{
                  "clean win: logged \"button: no target \"Door\"\" and 1 more",
                  "state hash: the level ends in another state than before (stored "
                  "1234abcd5678ef00, now 0000000000000099); if the level was changed on "
                  "purpose, pondra-cli solutions --rehash"}));
    // With rehash the new end is written over the stored one instead of being compared with it, so
    // the same 0x99 now passes and is read back from the file below.
    options.rehash = true;
    answers.solution.warnings.clear();
    EXPECT_TRUE(Check().ok());
    uint64_t stored = 0;
    ASSERT_TRUE(pondra::ReadStateHash(Solutions() / "Level 7.hash", stored));
    EXPECT_EQ(stored, 0x99ull);
}

TEST_F(SoundnessRules, MissingPiecesAndBrokenRunsFail) {
    fs::remove(Solutions() / "Level 7.wrong.replay");
    fs::remove(Solutions() / "Level 7.hash");
    answers.idle = Outcome(pondra::LevelOutcome::Error);
    answers.idle.error = "the level was not live after 1800 frames";
    EXPECT_EQ(Failed(Check()),
              (std::vector<std::string>{
                  "state hash: none stored in Level 7.hash (pondra-cli solutions --rehash "
                  "writes it)",
                  "wrong try: none (Level 7.wrong.replay)",
                  "idle: error after 100 frames: the level was not live after 1800 frames"}));
    // The missing files still fail as before, so only the first failure is compared: the
    // solution's comes ahead of the others.
    answers.solution = Outcome(pondra::LevelOutcome::Timeout, 3600);
    EXPECT_EQ(Failed(Check()).front(), "solution: timeout after 3600 frames");
}

TEST_F(SoundnessRules, WithoutEveryRuleOnlyTheSolutionIsPlayed) {
    options.everyRule = false;
    // This winning wrong try and the removed hash would both fail a full check; passing shows that
    // neither is looked at when everyRule is off.
    answers.wrongTry = Outcome(pondra::LevelOutcome::Won, 40);
    fs::remove(Solutions() / "Level 7.hash");
    EXPECT_TRUE(Check().ok());
    EXPECT_EQ(runs, std::vector<std::string>{"solution"});
    answers.solution = Outcome(pondra::LevelOutcome::Lost, 50);
    EXPECT_EQ(Failed(Check()), std::vector<std::string>{"solution: lost after 50 frames"});
}

TEST(RandomTapsAndDrags, AreTheSameForASeedAndKeepBelowTheHud) {
    const eng::Replay a = pondra::RandomTapsAndDrags(42, 200);
    EXPECT_EQ(a.events, pondra::RandomTapsAndDrags(42, 200).events);
    EXPECT_NE(a.events, pondra::RandomTapsAndDrags(43, 200).events);
    int downs = 0;
    for (const eng::ReplayEvent& e : a.events) {
        // The comparison adds 1 for a press and 0 for anything else, so a drag counts once however
        // many moves it has.
        downs += e.event.type == eng::InputEventType::PointerDown;
        // Pointer y grows downwards from the top of a 1920 high screen, so the allowed range is
        // 345.6 to 1728.
        EXPECT_GE(e.event.position.y, 0.18f * 1920) << "never on the HUD rows";
        EXPECT_LE(e.event.position.y, 0.90f * 1920) << "never on the banner";
    }
    EXPECT_EQ(downs, 200);
    // The same level number in two modes gives two seeds, so the mode takes part in the seed as
    // well.
    EXPECT_NE(pondra::LevelSeed(pondra::GameMode::VizirIrav, 7),
              pondra::LevelSeed(pondra::GameMode::emoji, 7));
}

}  // namespace

// ----- On a real level ---------------------------------------------------------------

TEST(LevelSoundness, TheFirstLevelEndToEndAndAMovedAnswerChangesItsEnd) {
    level_content::ContentCopy content;
    content.Save("solutions/VizirIrav/Level 1.wrong.replay",
                 "pondra-replay/1\n# the eagle: it flies\nwait 0.5\ntap Dynamic/Quiz/Answer0\n");
    pondra::SoundnessOptions options;
    options.contentRoot = content.root();
    // The first check stores the hash of the end it reaches, which gives the later checks
    // something to compare with.
    options.rehash = true;
    pondra::LevelCatalogue catalogue;  // a quiz of four falls to taps now and then
    // The first flag stays false, so doing nothing must still not win; the second lets random taps
    // win.
    catalogue.levels[1] = pondra::CatalogueEntry{1, {}, "The penguin cannot fly.", false, true};

    pondra::SoundnessReport first =
        pondra::CheckLevelSoundness(pondra::GameMode::VizirIrav, 1, options, catalogue);
    ASSERT_TRUE(first.ok()) << first.Summary();
    EXPECT_NE(first.solution.stateHash, 0u);
    // From here on the stored hash is compared and no longer rewritten; left on, the moved penguin
    // below would pass unnoticed.
    options.rehash = false;
    pondra::SoundnessReport again =
        pondra::CheckLevelSoundness(pondra::GameMode::VizirIrav, 1, options, catalogue);
    EXPECT_TRUE(again.ok()) << again.Summary();
    EXPECT_EQ(again.solution.stateHash, first.solution.stateHash) << "the same run, the same end";

    // The penguin a little to the right: the solution still wins, but ends elsewhere.
    content.MoveObject("levels/VizirIrav/Level 1.json", "Answer2", 0.1f);
    pondra::SoundnessReport moved =
        pondra::CheckLevelSoundness(pondra::GameMode::VizirIrav, 1, options, catalogue);
    // Exactly one failure: the move must upset the state hash and leave the other rules satisfied.
    ASSERT_EQ(moved.failures.size(), 1u) << moved.Summary();
    EXPECT_EQ(moved.failures[0].rule, "state hash");
    EXPECT_TRUE(moved.solution.won());
}
