// Reading sprites from templates: the accepted forms, caching, and clear errors for bad data.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Feeds JSON descriptions to the sprite field of SpriteRenderer and checks the sprite or the error
// that comes out. SetUp makes a temporary content folder holding one 4x4 PNG and points the global
// sprite library at it. ReadSprite then runs the registered field reader and leaves its outcome in
// `read` and in the caller's error string. TearDown empties the library before it deletes the
// folder, so cached sprites do not carry over between tests.
class SpriteCodecTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        // The process id keeps test processes running at the same time from sharing, and deleting,
        // one another's folder.
        root = std::filesystem::temp_directory_path() /
               ("pondra_sprite_codec_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sprites");
        ASSERT_TRUE(eng::PixelImage::Filled(4, 4, {1, 1, 1, 1})
                        .SavePng((root / "sprites/dot.png").string()));
        eng::SpriteLibrary::Global().SetContentRoot(root.string());
    }
    void TearDown() override {
        eng::SpriteLibrary::Global().Clear();
        std::filesystem::remove_all(root);
    }
    // Looks the reader up in the registry by component and field name, so the registered codec
    // itself is exercised. The "sprite" scope is what puts "/sprite" into error texts. Only the
    // first error is reported, and `read` is overwritten even when reading fails, so a test that
    // needs an earlier sprite must copy it first.
    bool ReadSprite(const eng::Json& j, std::string& error) {
        eng::SpriteRenderer renderer;
        eng::LoadContext ctx("level.json");
        eng::LoadContext::Scope s(ctx, "sprite");
        bool ok = eng::Registry::Global()
                      .Find("SpriteRenderer")
                      ->FindField("sprite")
                      ->read(renderer, j, ctx);
        error = ctx.errors().empty() ? "" : ctx.errors()[0].ToString();
        read = renderer.sprite;
        return ok;
    }
    std::filesystem::path root;
    eng::SpritePtr read;
};

TEST_F(SpriteCodecTest, AcceptedFormsAreCachedByDescription) {
    std::string error;
    ASSERT_TRUE(ReadSprite("emoji:🍎", error)) << error;
    eng::SpritePtr apple = read;
    ASSERT_TRUE(ReadSprite("emoji:🍎", error));
    // Compares pointers: the second read has to return the very same object, not an equal one.
    EXPECT_EQ(read, apple);
    EXPECT_EQ(apple->source(), eng::SpriteSource::Emoji);
    EXPECT_EQ(eng::FieldCodec<eng::SpritePtr>::Write(apple), "emoji:🍎");

    ASSERT_TRUE(ReadSprite("image:sprites/dot.png", error)) << error;
    // Without pixelsPerUnit the scale is 100 pixels a unit, so 4 pixels make 0.04. The next read
    // sets 4 pixels a unit and gets 4 / 4 = 1, which also shows that the same file at another
    // scale is not served from the earlier cache entry.
    EXPECT_EQ(read->size(), (eng::Vec2{0.04f, 0.04f}));
    ASSERT_TRUE(ReadSprite(eng::Json{{"image", "sprites/dot.png"}, {"pixelsPerUnit", 4}}, error))
        << error;
    EXPECT_EQ(read->size(), (eng::Vec2{1, 1}));

    ASSERT_TRUE(ReadSprite(
        eng::Json::parse(R"({"shape": "ellipse", "size": [2, 1], "fill": "#ff0000"})"), error))
        << error;
    eng::SpritePtr ellipse = read;
    // The picture is 200x100 plus a pixel of margin each side, centred on the origin.
    EXPECT_EQ(ellipse->pixelWidth(), 202);
    EXPECT_EQ(ellipse->pixelHeight(), 102);
    EXPECT_EQ(ellipse->pivot(), (eng::Vec2{0.5f, 0.5f}));
    ASSERT_TRUE(ReadSprite(eng::FieldCodec<eng::SpritePtr>::Write(ellipse), error)) << error;
    EXPECT_EQ(read, ellipse);  // written back, it reads as the same cached sprite

    // JSON null is a valid value meaning no sprite, so the read succeeds and leaves a null
    // pointer.
    ASSERT_TRUE(ReadSprite(nullptr, error));
    EXPECT_EQ(read, nullptr);
}

TEST_F(SpriteCodecTest, PolygonPivotKeepsItsPointsWhereTheyWereAuthored) {
    std::string error;
    ASSERT_TRUE(ReadSprite(
        eng::Json::parse(R"({"shape": "polygon", "points": [[0, 0], [2, 0], [0, 1]]})"), error))
        << error;
    // The points span x from 0 to 2 and y from 0 to 1. One margin pixel is 1 / 100 = 0.01 units,
    // so the rectangle starts at -0.01 and is 2 + 2 * 0.01 = 2.02 wide. A centred pivot would have
    // moved the left edge to about -1.01.
    eng::Rect r = read->LocalRect();
    EXPECT_NEAR(r.x, -0.01f, 1e-4f);  // the margin pixel
    EXPECT_NEAR(r.y, -0.01f, 1e-4f);
    EXPECT_NEAR(r.width, 2.02f, 1e-4f);
    const eng::PixelImage& p = read->pixels();
    // Pixel rows count down from the top, so height - 5 is near the bottom edge, just inside the
    // corner at (0, 0).
    EXPECT_GT(p.At(5, p.height - 5).a, 0.9f);  // the right-angle corner, bottom-left
    EXPECT_EQ(p.At(p.width - 5, 5).a, 0.0f);   // outside the hypotenuse
}

TEST_F(SpriteCodecTest, BadDescriptionsAreLoadErrorsAtTheirPointer) {
    struct Case {
        eng::Json json;
        const char* reason;
    };
    // Each reason is a fragment that must occur in the message, so the rest of the wording may
    // change freely. The two paths that leave the content folder are refused with that reason
    // rather than as missing files. The 90 by 90 rectangle would need about 9000 pixels a side at
    // 100 pixels a unit.
    const std::vector<Case> cases = {
        {"apple.png", "a sprite is"},
        {"sound:boom", "unknown sprite kind"},
        {"emoji:", "empty emoji"},
        {"image:sprites/missing.png", "not found"},
        {"image:../secret.png", "inside the content folder"},
        {"image:/etc/passwd", "inside the content folder"},
        {42, "found an integer"},
        {eng::Json::parse(R"({"shape": "star"})"), "unknown shape \"star\""},
        {eng::Json::parse(R"({"shape": "rect", "size": [0, 1]})"), "positive \"size\""},
        {eng::Json::parse(R"({"shape": "rect", "size": [1, 1], "colour": "#fff"})"),
         "unknown shape key \"colour\""},
        {eng::Json::parse(R"({"shape": "rect", "fill": "red"})"), "\"fill\""},
        {eng::Json::parse(R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})"),
         "three \"points\""},
        {eng::Json::parse(R"({"shape": "rect", "size": [90, 90]})"), "too large"},
        {eng::Json::parse(R"({"emoji": "🍎", "pixelsPerUnit": -1})"), "pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadSprite(c.json, error)) << c.json.dump();
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json.dump() << " → " << error;
        EXPECT_NE(error.find("/sprite"), std::string::npos) << error;
    }
}

TEST_F(SpriteCodecTest, MissingEmojiFontIsAnErrorNotACrash) {
    // The font path and the log sink are both global. Both are saved here and restored at the end,
    // and the checks between are EXPECTs, so a failed one still reaches the restoring lines.
    std::string saved = eng::SpriteLibrary::Global().emojiFontPath();
    eng::SpriteLibrary::Global().SetEmojiFontPath((root / "no-such-font.ttf").string());
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    eng::SpritePtr sprite = eng::SpriteLibrary::Global().Emoji("🐟");
    // A failed emoji still yields a sprite object, which carries the error text and magenta
    // pixels, so code that draws it needs no null check for this case.
    EXPECT_FALSE(sprite->ok());
    EXPECT_NE(sprite->error().find("no-such-font.ttf"), std::string::npos) << sprite->error();
    EXPECT_EQ(sprite->pixels().At(0, 0), (eng::Color{1, 0, 1, 1}));
    eng::Log::SetSink(previous);
    eng::SpriteLibrary::Global().SetEmojiFontPath(saved);
}

}  // namespace
