// A mode's catalogue: read with its flags, every mistake named with its JSON pointer, and
// checked by the content validator in place of being read as a level template.
#include "game/levels/level_catalogue.h"

#include <gtest/gtest.h>

#include "engine/data/content_validation.h"
#include "game/game_start.h"
#include "tests/engine/data/temp_content.h"

namespace {

// Writes a small content folder, loads its catalogue and compares the problems found, in order,
// with the expected "pointer: reason" strings. The fixture puts two level templates in place, and
// Problems writes the catalogue beside them and keeps the loaded result in `catalogue`. The tests
// then look at the returned strings or at that member. The last test goes through the content
// validator instead, after registering the catalogue check.
constexpr const char* kTemplate = R"({"format": "pondra-scene/1", "root": {"name": "Level"}})";

class LevelCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The names under "mechanics" are checked as component types, so the game's components are
        // registered before a catalogue is loaded.
        pondra::RegisterGameComponents();
        content.Write("levels/VizirIrav/Level 1.json", kTemplate);
        // With this second level file on disk, a catalogue that lists only level 1 gets "/levels:
        // Level 2.json has no entry".
        content.Write("levels/VizirIrav/Level 2.json", kTemplate);
    }
    /// Writes `levels` as the entries of the main mode's catalogue and reads it back.
    std::vector<std::string> Problems(const std::string& levels,
                                      const std::string& mode = "VizirIrav") {
        // `mode` changes only the name written inside the file. The folder and the mode given to
        // the loader stay VizirIrav, which is how a mismatch is produced.
        content.Write("levels/VizirIrav/catalogue.json",
                      R"({"mode": ")" + mode + R"(", "levels": [)" + levels + "]}");
        std::vector<eng::LoadError> errors;
        catalogue = pondra::LoadLevelCatalogue(content.root(), "VizirIrav", errors);
        std::vector<std::string> out;
        for (const auto& e : errors) out.push_back(e.pointer + ": " + e.reason);
        return out;
    }

    datatest::TempContent content;
    pondra::LevelCatalogue catalogue;
};

// A good entry for level 1. It goes first, so the entry after it has index 1 in the expected
// pointers.
const std::string kFirst =
    R"({"level": 1, "mechanics": ["SubmitLevel91"], "trick": "The penguin cannot fly."})";

TEST_F(LevelCatalogueTest, ReadsEachLevelWithWhatTheCheckMustAllow) {
    EXPECT_EQ(Problems(kFirst + R"(, {"level": 2, "mechanics": [], "trick": "Wait for it.",
                                      "waitWins": true, "tapsWin": false})"),
              std::vector<std::string>{});
    ASSERT_NE(catalogue.Find(2), nullptr);
    EXPECT_TRUE(catalogue.Find(2)->waitWins);
    EXPECT_FALSE(catalogue.Find(2)->tapsWin);
    EXPECT_EQ(catalogue.Find(1)->mechanics, std::vector<std::string>{"SubmitLevel91"});
    // The first entry leaves waitWins out, so this checks that a missing flag reads as false.
    EXPECT_FALSE(catalogue.Find(1)->waitWins);
    EXPECT_EQ(catalogue.Find(3), nullptr);
}

TEST_F(LevelCatalogueTest, AModeWithoutACatalogueHasNoEntries) {
    std::vector<eng::LoadError> errors;
    // SetUp makes no emoji folder, and a missing catalogue there gives an empty result rather than
    // an error.
    EXPECT_TRUE(pondra::LoadLevelCatalogue(content.root(), "emoji", errors).levels.empty());
    EXPECT_TRUE(errors.empty());
}

struct BadCatalogue {
    const char* levels;  // after the first, good entry
    std::vector<std::string> expected;
};

class LevelCatalogueErrors : public LevelCatalogueTest,
                             public ::testing::WithParamInterface<BadCatalogue> {};

TEST_P(LevelCatalogueErrors, NameThePointerAndTheReason) {
    EXPECT_EQ(Problems(kFirst + ", " + GetParam().levels), GetParam().expected);
}

// An entry that is refused also leaves its level uncovered, so an empty trick on level 2 gives a
// second problem, "Level 2.json has no entry". An unknown mechanic or an unknown key is reported
// alone, because the entry still counts for its level. In the rows with two added entries the
// pointer shows which one is wrong: the repeated level 1 is at index 1, the level 3 without a file
// at index 2.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelCatalogueErrors,
    ::testing::Values(
        BadCatalogue{R"({"level": 2, "mechanics": ["Wobbler"], "trick": "x"})",
                     {"/levels/1/mechanics/0: unknown component type \"Wobbler\""}},
        BadCatalogue{R"({"level": 2, "mechanics": [], "trick": ""})",
                     {"/levels/1/trick: expected the level's trick in one sentence",
                      "/levels: Level 2.json has no entry"}},
        BadCatalogue{
            R"({"level": 2, "mechanics": [], "trick": "x", "waitWins": "yes"})",
            {"/levels/1/waitWins: expected true or false", "/levels: Level 2.json has no entry"}},
        BadCatalogue{R"({"level": 2, "mechanics": [], "trick": "x", "hint": "y"})",
                     {"/levels/1/hint: unknown key \"hint\" (an entry has level, mechanics, "
                      "trick, waitWins, tapsWin)"}},
        BadCatalogue{R"({"level": 2, "trick": "x"})",
                     {"/levels/1: an entry needs \"level\", \"mechanics\" and \"trick\"",
                      "/levels: Level 2.json has no entry"}},
        BadCatalogue{R"({"level": 1, "mechanics": [], "trick": "again"},
                        {"level": 2, "mechanics": [], "trick": "x"})",
                     {"/levels/1/level: level 1 has an entry already"}},
        BadCatalogue{R"({"level": 2, "mechanics": [], "trick": "x"},
                        {"level": 3, "mechanics": [], "trick": "x"})",
                     {"/levels/2/level: there is no Level 3.json beside the catalogue"}},
        BadCatalogue{R"({"level": 276, "mechanics": [], "trick": "x"})",
                     {"/levels/1/level: expected a level number from 1 to 275",
                      "/levels: Level 2.json has no entry"}}));

TEST_F(LevelCatalogueTest, TheModeMustBeTheFoldersOwn) {
    // A wrong mode does not stop the reading: the entry for level 1 still counts, so only level 2
    // is reported as missing.
    EXPECT_EQ(
        Problems(kFirst, "emoji"),
        (std::vector<std::string>{"/mode: the catalogue of levels/VizirIrav names mode \"emoji\"",
                                  "/levels: Level 2.json has no entry"}));
}

TEST_F(LevelCatalogueTest, TheValidatorChecksItInsteadOfReadingATemplate) {
    pondra::RegisterLevelCatalogueCheck();
    content.Write("levels/VizirIrav/catalogue.json",
                  R"({"mode": "VizirIrav", "levels": [)" + kFirst + "]}");
    eng::ValidationReport report = eng::ValidateContent(content.root());
    // The catalogue has no "format" or "root", so exactly one error shows that it was not also
    // judged as a level template.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].pointer, "/levels");
    EXPECT_EQ(report.errors[0].reason, "Level 2.json has no entry");
}

}  // namespace
