// Character files: what a broken one reports (file, JSON pointer, reason), loading by path
// from the content folder, the validator's check, and the component field that loads one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "anim_test_support.h"
#include "engine/anim/skeleton_asset.h"
#include "engine/anim/skeleton_library.h"
#include "engine/render/emoji_font.h"

namespace {

using eng::Json;

// Checks the reading of character JSON at three levels: the parser on text in memory, the library
// and validator on files in a temporary content folder, and the field codec that a component
// template uses. Each parser case spoils a fresh copy of one small valid document and expects an
// error at the right pointer. Those cases address its bones, parts, channels and keys by index, so
// reordering this text breaks them. The library is global, so its fixture sets the content root
// before each test and resets it afterwards.
const char* kMinimal = R"({
  "format": "pondra-skeleton/1",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "parts": [{"name": "body", "bone": "root", "sprite": {"shape": "circle", "radius": 0.5},
             "looks": {"sad": "emoji:😢"}}],
  "animations": {"a": {"duration": 1, "channels": [
      {"bone": "arm", "property": "rotation", "keys": [[0, 0], [1, 10]]},
      {"part": "body", "property": "look", "keys": [[0, "sad"]]}],
    "events": [{"time": 0.5, "name": "e"}]}}
})";

// One way to spoil the minimal document, with the error it must cause.
struct BrokenCase {
    const char* what;
    std::function<void(Json&)> breakIt;
    // Compared whole; empty means the error belongs to the document itself.
    const char* pointer;
    const char* reason;  // a part of the message
};

TEST(SkeletonParseTest, MinimalFileParses) {
    auto data = anim_test::Parse(kMinimal);
    ASSERT_TRUE(data);
    // A parent is stored as an index into the bones: "root" is bone 0.
    EXPECT_EQ(data->bones[1].parent, 0);
    ASSERT_NE(data->FindAnimation("a"), nullptr);
    EXPECT_EQ(data->FindAnimation("a")->events.size(), 1u);
    EXPECT_EQ(data->parts[0].FindLook("sad"), 0);
}

TEST(SkeletonParseTest, EachMistakeIsReportedAtItsPointer) {
    const BrokenCase cases[] = {
        {"not an object", [](Json& j) { j = Json::array(); }, "", "expected a character object"},
        {"wrong format", [](Json& j) { j["format"] = "pondra-skeleton/0"; }, "/format",
         "pondra-skeleton/1"},
        {"no bones", [](Json& j) { j.erase("bones"); }, "", "missing \"bones\""},
        {"misspelt key", [](Json& j) { j["bones"][0]["rotaton"] = 3; }, "/bones/0/rotaton",
         "unknown key"},
        {"parent listed later", [](Json& j) { j["bones"][0]["parent"] = "arm"; }, "/bones/0/parent",
         "listed before"},
        {"two bones of a name", [](Json& j) { j["bones"][1]["name"] = "root"; }, "/bones/1/name",
         "a second bone"},
        {"bad position", [](Json& j) { j["bones"][1]["position"] = "up"; }, "/bones/1/position",
         "expected [x, y]"},
        {"part on no bone", [](Json& j) { j["parts"][0]["bone"] = "leg"; }, "/parts/0/bone",
         "no bone \"leg\""},
        {"bad picture",
         [](Json& j) {
             // The double braces build an object with one pair, {"shape": "star"}, not an array.
             j["parts"][0]["sprite"] = {{"shape", "star"}};
         },
         "/parts/0/sprite", "unknown shape"},
        {"no picture", [](Json& j) { j["parts"][0].erase("sprite"); }, "/parts/0",
         "missing \"sprite\""},
        {"bad look", [](Json& j) { j["parts"][0]["looks"]["sad"] = 5; }, "/parts/0/looks/sad",
         "a sprite is"},
        {"channel on no bone", [](Json& j) { j["animations"]["a"]["channels"][0]["bone"] = "leg"; },
         "/animations/a/channels/0/bone", "no bone \"leg\""},
        {"both bone and part",
         [](Json& j) { j["animations"]["a"]["channels"][0]["part"] = "body"; },
         "/animations/a/channels/0", "either a \"bone\" or a \"part\""},
        {"colour of a bone",
         [](Json& j) { j["animations"]["a"]["channels"][0]["property"] = "color"; },
         "/animations/a/channels/0/property", "a bone has no \"color\""},
        {"unknown property",
         [](Json& j) { j["animations"]["a"]["channels"][0]["property"] = "spin"; },
         "/animations/a/channels/0/property", "unknown property"},
        {"keys out of order",
         [](Json& j) {
             // The times are valid one by one; the fault lies with the second key, so the pointer
             // ends in /1/0, its time.
             j["animations"]["a"]["channels"][0]["keys"] = Json::parse("[[0.8, 0], [0.5, 1]]");
         },
         "/animations/a/channels/0/keys/1/0", "time order"},
        {"bad curve",
         [](Json& j) { j["animations"]["a"]["channels"][0]["keys"][1].push_back("wobbly"); },
         "/animations/a/channels/0/keys/1/2", "expected a curve"},
        {"value of the wrong kind",
         [](Json& j) { j["animations"]["a"]["channels"][0]["keys"][0][1] = "zero"; },
         "/animations/a/channels/0/keys/0/1", "expected a number"},
        {"unknown look",
         [](Json& j) { j["animations"]["a"]["channels"][1]["keys"][0][1] = "happy"; },
         "/animations/a/channels/1/keys/0/1", "no look \"happy\""},
        {"no keys", [](Json& j) { j["animations"]["a"]["channels"][0]["keys"] = Json::array(); },
         "/animations/a/channels/0/keys", "at least one"},
        {"zero duration", [](Json& j) { j["animations"]["a"]["duration"] = 0; },
         "/animations/a/duration", "longer than 0"},
        {"key after the end", [](Json& j) { j["animations"]["a"]["duration"] = 0.5; },
         "/animations/a/duration", "after the end"},
        {"nothing to take a duration from",
         [](Json& j) {
             // A missing duration can be taken from the keys and events. The events go and the
             // rotation channel shrinks to one key at 0; the look channel has only a key at 0
             // already, so no time above 0 is left.
             j["animations"]["a"].erase("duration");
             j["animations"]["a"].erase("events");
             j["animations"]["a"]["channels"][0]["keys"] = Json::parse("[[0, 5]]");
         },
         "/animations/a", "missing \"duration\""},
        {"event after the end", [](Json& j) { j["animations"]["a"]["events"][0]["time"] = 2; },
         "/animations/a/events/0/time", "within the animation"},
        {"nameless event", [](Json& j) { j["animations"]["a"]["events"][0].erase("name"); },
         "/animations/a/events/0", "missing \"name\""},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so one case's damage does not carry over to the next.
        Json j = Json::parse(kMinimal);
        c.breakIt(j);
        eng::LoadContext ctx("woman.json");
        EXPECT_EQ(eng::ParseSkeleton(j, ctx), nullptr);
        // Fatal, because the message at the end of the loop reads the first error.
        ASSERT_FALSE(ctx.errors().empty());
        bool found = false;
        // One mistake may cause several errors, so any of them may match, but file, pointer and
        // reason must agree in the same one.
        for (const auto& e : ctx.errors())
            if (e.pointer == c.pointer && e.reason.find(c.reason) != std::string::npos &&
                e.file == "woman.json")
                found = true;
        EXPECT_TRUE(found) << "first error: " << ctx.errors().front().ToString();
    }
}

// Gives each test a content folder of its own and points the global library at it.
class SkeletonLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("pondra_anim_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Opening an output file does not create its folder, so Write needs this one to exist.
        std::filesystem::create_directories(root / "characters");
        eng::SkeletonLibrary::Global().SetContentRoot(root.string());
    }
    void TearDown() override {
        eng::SkeletonLibrary::Global().SetContentRoot("");
        // Loaded characters are shared by path. Without this, a later test that writes
        // characters/arm.json could be given this test's data.
        eng::SkeletonLibrary::Global().Clear();
        std::error_code ec;
        // With an error code, a failed removal does not throw out of the clean-up.
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a Load that follows.
        std::ofstream(root / relative) << text;
    }
    std::filesystem::path root;
};

TEST_F(SkeletonLibraryTest, LoadsByPathWithOrWithoutExtensionAndShares) {
    Write("characters/arm.json", anim_test::kArmSkeleton);
    std::vector<eng::LoadError> errors;
    auto a = eng::SkeletonLibrary::Global().Load("characters/arm", errors);
    auto b = eng::SkeletonLibrary::Global().Load("characters/arm.json", errors);
    ASSERT_TRUE(a);
    // Equal pointers: both spellings give the same shared object, not two parses of one file.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(a->file, "characters/arm.json");
}

TEST_F(SkeletonLibraryTest, MissingUnsafeAndBrokenFilesAreErrorsNotKept) {
    // The stray comma is the 13th character of the third line, which is the position expected
    // below.
    Write("characters/bad.json", "{\n  \"format\": \"pondra-skeleton/1\",\n  \"bones\": [,]\n}");
    Write("characters/wrong.json", R"({"format": "pondra-skeleton/1", "bones": [{"name": 3}]})");
    Write("characters/huge.json",
          R"({"format": "pondra-skeleton/1", "bones": [{"name": "root", "rotation": 1e400}]})");
    // 1e39 fits a double but not a float, whose limit is about 3.4e38. So the JSON reads well and
    // the error has a pointer, while 1e400 above fails in the JSON reader and is given by line and
    // column.
    Write("characters/float.json",
          R"({"format": "pondra-skeleton/1", "bones": [{"name": "root", "position": [1e39, 0]}]})");
    // The brackets are never closed either, but the depth limit has to stop the reader before it
    // gets that far.
    Write("characters/deep.json", "{\"format\": " + std::string(100000, '[') + "}");
    // A plain JSON parse would keep one of the two names and drop the other without a word.
    Write("characters/twice.json",
          R"({"format": "pondra-skeleton/1", "bones": [{"name": "root", "name": "hip"}]})");
    // `file` is the path as asked for with .json added, also when the path itself is refused.
    struct Case {
        const char* path;
        const char* file;
        const char* pointer;
        const char* reason;
    };
    const Case cases[] = {
        {"characters/nobody", "characters/nobody.json", "", "no character file"},
        {"../secret", "../secret.json", "", "inside the content folder"},
        {"/etc/passwd", "/etc/passwd.json", "", "inside the content folder"},
        {"characters/bad", "characters/bad.json", "", "line 3, column 13"},
        {"characters/wrong", "characters/wrong.json", "/bones/0/name", "expected a name"},
        {"characters/huge", "characters/huge.json", "", "line 1, column 72: number overflow"},
        {"characters/float", "characters/float.json", "/bones/0/position/0", "too large"},
        {"characters/deep", "characters/deep.json", "", "nested deeper than"},
        {"characters/twice", "characters/twice.json", "/bones/0/name", "given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<eng::LoadError> errors;
        EXPECT_EQ(eng::SkeletonLibrary::Global().Load(c.path, errors), nullptr);
        ASSERT_FALSE(errors.empty());
        // The first error is the one checked here, unlike in the parser cases, where any may
        // match.
        EXPECT_EQ(errors[0].file, c.file);
        EXPECT_EQ(errors[0].pointer, c.pointer);
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].reason;
        // Asked again, it is reported again.
        errors.clear();
        // The list was emptied first, since errors left from the first call would satisfy the
        // check below.
        eng::SkeletonLibrary::Global().Load(c.path, errors);
        EXPECT_FALSE(errors.empty());
    }
}

TEST_F(SkeletonLibraryTest, ValidatorReportsPicturesThatCannotBeMade) {
    // No font exists at this path, so the emoji cannot be drawn although the file is well formed.
    // That is a mistake for the validator to find, not the parser.
    eng::SpriteLibrary::Global().SetEmojiFontPath((root / "no-font.ttf").string());
    Write("characters/emoji.json", R"({"format": "pondra-skeleton/1", "bones": [{"name": "root"}],
        "parts": [{"name": "face", "bone": "root", "sprite": "emoji:🙂"}]})");
    std::vector<eng::LoadError> errors;
    eng::ValidateSkeletonFile(root / "characters/emoji.json", "characters/emoji.json", errors);
    // Put back before the first assertion: a fatal one leaves the test at once, and later tests
    // would run with the missing font.
    eng::SpriteLibrary::Global().SetEmojiFontPath(eng::kDefaultEmojiFontPath);
    eng::SpriteLibrary::Global().Clear();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, "/parts/0/sprite");

    errors.clear();
    Write("characters/arm.json", anim_test::kArmSkeleton);
    // The arm is made of plain shapes, so it passes without an emoji font.
    eng::ValidateSkeletonFile(root / "characters/arm.json", "characters/arm.json", errors);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonLibraryTest, ComponentFieldLoadsTheFileOrFailsTheTemplate) {
    Write("characters/arm.json", anim_test::kArmSkeleton);
    eng::SkeletonAsset asset;
    eng::LoadContext good("Level 1.json");
    EXPECT_TRUE(eng::FieldCodec<eng::SkeletonAsset>::Read(Json("characters/arm"), asset, good));
    ASSERT_TRUE(asset.data);
    // Writing gives back the path as it was authored, without the extension and without the loaded
    // data.
    EXPECT_EQ(eng::FieldCodec<eng::SkeletonAsset>::Write(asset), Json("characters/arm"));

    eng::LoadContext bad("Level 1.json");
    {
        // While the scope lives, errors are placed under /skeletonFile, so both reads have to
        // happen inside the braces.
        eng::LoadContext::Scope s(bad, "skeletonFile");
        EXPECT_FALSE(
            eng::FieldCodec<eng::SkeletonAsset>::Read(Json("characters/nobody"), asset, bad));
        // A value of the wrong kind is refused before any file is looked for.
        EXPECT_FALSE(eng::FieldCodec<eng::SkeletonAsset>::Read(Json(12), asset, bad));
    }
    ASSERT_EQ(bad.errors().size(), 2u);
    // The pointer leads to the field in the template; the missing character file is named in the
    // reason.
    EXPECT_EQ(bad.errors()[0].pointer, "/skeletonFile");
    EXPECT_NE(bad.errors()[0].reason.find("characters/nobody.json"), std::string::npos);
    EXPECT_NE(bad.errors()[1].reason.find("expected a character path"), std::string::npos);
}

}  // namespace
