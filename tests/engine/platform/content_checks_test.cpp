// What the validator catches in templates that would load but show wrongly: a text missing
// from English, an emoji the font cannot draw, a collider scaled to nothing; and the file
// faults every authored file is checked for (repeated keys, absurd numbers, huge files).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/content_validation.h"
#include "engine/platform/engine_components.h"

namespace {

namespace fs = std::filesystem;

/// A level template with these children.
std::string Level(const std::string& children) {
    // `children` is the inside of the array, so the first object lands at /root/children/0, where
    // the pointers in the fault cases begin. It is pasted in as raw text, which lets a case carry
    // a repeated key that a parsed JSON object could not hold.
    return R"({"format": "pondra-scene/1", "root": {"name": "Level", "children": [)" + children +
           "]}}";
}

// Each test writes a small content folder to disk, runs the validator over it and looks errors up
// by file and pointer.
class ContentChecksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types and the engine's own checks must be registered before
        // ValidateContent runs, as the faults below concern both.
        eng::RegisterEngineComponents();
        eng::RegisterEngineContentChecks();
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        root = fs::temp_directory_path() /
               ("pondra-checks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
               "content";
        fs::remove_all(root.parent_path());
        // The English table that the key checks compare with. Its Shop entry makes /Shop a known
        // section, which the missing /Shop/Skin9 relies on. A case may overwrite this file with
        // its own.
        Write("i18n/en.json", R"({"/Common/LevelText": "Level", "/Shop/Skin1": "Cat"})");
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed cleanup cannot fail the test.
        std::error_code ec;
        fs::remove_all(root.parent_path(), ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // An ofstream does not create folders, so they are made first. The stream is a temporary
        // that closes at the end of its statement, so the file is complete before validation reads
        // it.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    /// The reason reported at `pointer` of `relative`, or "" when there is none.
    std::string ErrorAt(const eng::ValidationReport& report, const std::string& relative,
                        const std::string& pointer) {
        // Paths are compared as strings, so this one is normalised and given forward slashes to
        // match the form used in the report.
        const std::string file = (root / relative).lexically_normal().generic_string();
        for (const eng::LoadError& e : report.errors)
            if (e.file == file && e.pointer == pointer) return e.reason;
        return "";
    }
    static std::string Listed(const eng::ValidationReport& report) {
        std::string all;
        for (const eng::LoadError& e : report.errors) all += e.ToString() + "\n";
        return all;
    }
    fs::path root;
};

// Near misses of the faults below: an emoji joined from several code points, a zero scale on an
// object with a sprite but no collider, and a literal text that looks like a key.
TEST_F(ContentChecksTest, ContentThatShowsRightPasses) {
    Write("i18n/fr.json", R"({"/Common/LevelText": "Niveau"})");
    Write(
        "levels/VizirIrav/Level 1.json",
        Level(
            R"({"name": "Title", "components": [{"type": "TextMesh", "key": "/Common/LevelText"}]},
                   {"name": "Apple", "components": [{"type": "SpriteRenderer", "sprite": "emoji:🍎"}]},
                   {"name": "Family", "components": [{"type": "SpriteRenderer", "sprite": "emoji:👨‍👩‍👧"}]},
                   {"name": "Tick", "scale": [0, 0],
                    "components": [{"type": "SpriteRenderer", "sprite": {"emoji": "✅", "pixelsPerUnit": 100}}]},
                   {"name": "Link", "components": [{"type": "TextMesh", "text": "/Canvas/Home"}]})"));
    const eng::ValidationReport report = eng::ValidateContent(root);
    EXPECT_TRUE(report.ok()) << Listed(report);
}

struct FaultCase {
    const char* name;
    std::string file;  // under the content root
    std::string text;
    const char* pointer;
    const char* reason;  // part of the reported reason
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from ContentChecksTest.
class ContentFaultTest : public ContentChecksTest,
                         public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ContentFaultTest, IsReportedWithFilePointerAndReason) {
    const FaultCase& c = GetParam();
    Write(c.file, c.text);
    const eng::ValidationReport report = eng::ValidateContent(root);
    const std::string reason = ErrorAt(report, c.file, c.pointer);
    // An error that was not reported gives an empty reason, in which the expected part cannot be
    // found, so a missing error fails here too.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << Listed(report);
}

const std::string kLevel = "levels/VizirIrav/Level 1.json";

// Pointers are JSON Pointers, where a slash inside a key is written ~1: the key "/Shop/Skin2"
// becomes "/~1Shop~1Skin2". An empty pointer means the whole file, as for the template of over 5
// << 20 = 5242880 bytes against a limit of 4194304. The undrawable emoji stands outside the raw
// string because escapes are not processed inside one. For the Gate, the collider sits on a child,
// but the error is expected at the parent's zero scale. 1e39 is beyond the range of a float.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFaultTest,
    ::testing::Values(
        FaultCase{"TextKeyMissingFromEnglish", kLevel,
                  Level(R"({"components": [{"type": "TextMesh", "key": "/Common/LevelTxt"}]})"),
                  "/root/children/0/components/0/key", "no text \"/Common/LevelTxt\" in en.json"},
        FaultCase{"KeyOfAKnownSectionMissing", kLevel, Level(R"({"name": "/Shop/Skin9"})"),
                  "/root/children/0/name", "no text \"/Shop/Skin9\""},
        FaultCase{"TranslationWithAKeyEnglishLacks", "i18n/fr.json",
                  R"({"/Common/LevelText": "Niveau", "/Shop/Skin2": "Chien"})", "/~1Shop~1Skin2",
                  "not in en.json"},
        FaultCase{"EmojiTheFontCannotDraw", kLevel,
                  Level(R"({"components": [{"type": "SpriteRenderer", "sprite": "emoji:🍎)"
                        "\xF4\x8F\xBF\xBD"
                        R"("}]})"),
                  "/root/children/0/components/0/sprite", "no picture for U+10FFFD"},
        FaultCase{"EmojiOfASpriteObject", kLevel,
                  Level(R"({"components": [{"type": "SpriteRenderer", "sprite": {"emoji": ")"
                        "\xF4\x8F\xBF\xBD"
                        R"(", "pixelsPerUnit": 80}}]})"),
                  "/root/children/0/components/0/sprite/emoji", "no picture for U+10FFFD"},
        FaultCase{
            "ColliderScaledToNothing", kLevel,
            Level(
                R"({"name": "Gate", "scale": [0, 1], "children": [{"components": [{"type": "BoxCollider2D"}]}]})"),
            "/root/children/0/scale", "without area"},
        FaultCase{"RotationOutOfRange", kLevel, Level(R"({"rotation": 1e39})"),
                  "/root/children/0/rotation", "too large"},
        FaultCase{"ZeroScaleAsOneNumberOnABody", kLevel,
                  Level(R"({"scale": 0, "components": [{"type": "Rigidbody2D"}]})"),
                  "/root/children/0/scale", "without area"},
        FaultCase{"KeyGivenTwiceInATemplate", kLevel,
                  Level(R"({"name": "A", "position": [0, 1], "name": "B"})"),
                  "/root/children/0/name", "given twice"},
        FaultCase{"KeyGivenTwiceInATextTable", "i18n/en.json",
                  R"({"/Common/LevelText": "Level", "/Common/LevelText": "Stage"})",
                  "/~1Common~1LevelText", "given twice"},
        FaultCase{"TemplateTooLarge", kLevel,
                  Level(R"({"name": ")" + std::string(5 << 20, 'x') + "\"}"), "",
                  "more than the 4194304"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
