// Content validation: clean content passes; each broken file is named with its pointer;
// other modules' checks run on their own kinds of file.
#include "engine/data/content_validation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/data/temp_content.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Scene;

// Gives every test a small content folder without errors, which the test then breaks or extends
// before it runs ValidateContent on the root. The counts the tests expect build on these files:
// the level, the scene and the text table make three, so adding a file to SetUp can shift the
// numbers in several tests.
class ContentValidationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        content.Write("levels/VizirIrav/Level 1.json",
                      Scene(R"({"children": [{"template": "Common/Box"}, {"name": "Static"}]})"));
        // The level above copies this box, so an error in it shows up both here and in each level
        // that uses it. It is not counted as a checked file of its own.
        content.Write("Common/Box.json",
                      Scene(R"({"components": [{"type": "Gadget", "speed": 3}]})"));
        content.Write("scenes/Main.json", Scene(R"({"name": "Main"})"));
        content.Write("i18n/en.json",
                      R"({"/Common/LevelText": "Level", "/Result/YouWinText": "You win"})");
        content.Write("sounds/readme.txt", "not checked by anyone");
    }
    // Builds a file name the way reports print it: the content root joined with the relative path,
    // normalised, with forward slashes.
    std::string Name(const std::string& relative) {
        return (content.root() / relative).lexically_normal().generic_string();
    }
    datatest::TempContent content;
};

TEST_F(ContentValidationTest, CleanContentPasses) {
    eng::ValidationReport report = eng::ValidateContent(content.root());
    // The message looks at the first error only if there is one, since a report without errors has
    // no element 0.
    EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors[0].ToString());
    EXPECT_EQ(report.filesChecked, 3u) << "a level, a scene and a text table";
}

TEST_F(ContentValidationTest, EachBrokenFileIsReportedOnceWithItsPointer) {
    content.Write("Common/Box.json",
                  Scene(R"({"components": [{"type": "Gadget", "speed": "fast"}]})"));
    content.Write("levels/VizirIrav/Level 2.json",
                  Scene(R"({"children": [{"template": "Common/Box"}]})"));
    content.Write("scenes/Main.json", "{\"format\": \"pondra-scene/1\",\n\"root\": }");
    content.Write("i18n/de.json", R"({"/Common/LevelText": {"text": "Stufe"}})");
    content.Write("i18n/fr.json", R"(["Niveau"])");
    eng::ValidationReport report = eng::ValidateContent(content.root());

    std::ostringstream errors, summary;
    eng::PrintValidationReport(report, errors, summary);
    const std::string box =
        Name("Common/Box.json") + ":/root/components/0/speed: expected a number, found a string";
    // The order is part of the check: files by path, and the box's own error right after the first
    // level that needs it. In a JSON pointer a slash inside a key is written ~1, so the key
    // /Common/LevelText becomes ~1Common~1LevelText.
    const std::vector<std::string> expected = {
        Name("i18n/de.json") + ":/~1Common~1LevelText: expected a text, found an object",
        Name("i18n/fr.json") + ":/: a text table is one object from key to text, found a list",
        Name("levels/VizirIrav/Level 1.json") +
            ":/root/children/0/template: template \"Common/Box\" has errors",
        box,
        Name("levels/VizirIrav/Level 2.json") +
            ":/root/children/0/template: template \"Common/Box\" has errors",
    };
    std::vector<std::string> lines;
    std::istringstream in(errors.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Five lines are spelled out and one more is for Main.json. A wrong count ends the test here,
    // before the loop indexes into lines.
    ASSERT_EQ(lines.size(), expected.size() + 1) << errors.str();
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), box), 1) << "the box's error is listed once";
    // Only the start of this line is compared, up to the position of the error; the wording after
    // it is left open.
    EXPECT_NE(lines.back().find(Name("scenes/Main.json") + ":/: line 2, column 9"),
              std::string::npos)
        << lines.back();
    // Six files: two levels, one scene and three text tables. The six errors include the box's,
    // though the box is not among the files counted.
    EXPECT_EQ(summary.str(), "checked 6 files: 6 errors\n");
}

TEST_F(ContentValidationTest, ModulesAddChecksForTheirOwnFiles) {
    // The check is not removed afterwards, so it uses an extension that no other test here writes.
    eng::AddContentCheck({"test replays", "", ".replay",
                          [](const eng::ContentFile& file, eng::ContentValidation&,
                             std::vector<eng::LoadError>& out) {
                              if (std::filesystem::file_size(file.path) == 0)
                                  out.push_back({file.name, "", "an empty replay"});
                          }});
    content.Write("solutions/VizirIrav/Level 1.replay", "tap 0.5 0.5\n");
    content.Write("solutions/VizirIrav/Level 2.replay", "");
    content.Write("solutions/VizirIrav/notes.txt", "");
    eng::ValidationReport report = eng::ValidateContent(content.root());
    // The three files from SetUp and two replays; notes.txt is empty too, but no check covers its
    // extension.
    EXPECT_EQ(report.filesChecked, 5u);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].file, Name("solutions/VizirIrav/Level 2.replay"));
}

TEST_F(ContentValidationTest, AFileKnownByNameGetsOnlyItsOwnCheck) {
    // A list beside the level templates is not a template.
    eng::AddContentCheck({"test lists", "levels", ".json",
                          [](const eng::ContentFile& file, eng::ContentValidation&,
                             std::vector<eng::LoadError>& out) {
                              // Reports an error for whatever it is given, so the single error
                              // expected below proves that this check ran.
                              out.push_back({file.name, "", "seen by the list check"});
                          },
                          "list.json"});
    content.Write("levels/VizirIrav/list.json", R"({"levels": []})");
    eng::ValidationReport report = eng::ValidateContent(content.root());
    EXPECT_EQ(report.filesChecked, 4u);
    // The list is no scene, so a template check run on it as well would add a second error.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].ToString(),
              Name("levels/VizirIrav/list.json") + ":/: seen by the list check");
}

TEST_F(ContentValidationTest, AMissingContentFolderIsAnError) {
    eng::ValidationReport report = eng::ValidateContent(content.root() / "nowhere");
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(report.filesChecked, 0u);
}

}  // namespace
