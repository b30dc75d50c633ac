// What a rendered scene looks like at probe pixels: sprites, emoji, shapes, fills, overlays,
// and that the same scene always gives the same PNG bytes.
#include <fstream>
#include <iterator>

#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace {

using eng::Color;
using render_test::ColorNear;

// Renders small scenes offscreen and checks single pixels against expected colours, mostly over
// the fixture's black background. Px and Py turn world positions into pixels, so the tests can
// state in world units what lies just inside and just outside a drawn edge. A test sets up
// everything before Render, because the returned image does not follow later changes. The final
// test leaves the fixture's world aside and compares the PNG files of two worlds built alike.
class SceneRenderTest : public render_test::RenderFixture {
  protected:
    // World (x, y) → the pixel it lands on (40 pixels a unit, origin at the centre).
    static int Px(float x) { return static_cast<int>(100 + x * 40); }
    // Pixel rows count downwards, hence the minus: y = 2 is row 120 and y = -2 is row 280.
    static int Py(float y) { return static_cast<int>(200 - y * 40); }

    eng::SpritePtr FromJson(const char* text) {
        std::string error;
        auto sprite = eng::SpriteLibrary::Global().FromJson(eng::Json::parse(text), &error);
        // ASSERT_TRUE needs a function that returns void, so this only records the failure and the
        // null sprite goes on to the caller.
        EXPECT_TRUE(sprite) << error;
        return sprite;
    }
};

TEST_F(SceneRenderTest, RedSquareCoversItsPixelsAndNothingElse) {
    // The square spans 0.5 to 1.5 in x and 1.5 to 2.5 in y. The probes sit 0.1 units, 4 pixels, to
    // either side of an edge, clear of smoothing.
    AddSprite("red", Square({1, 0, 0, 1}), {1, 2, 0});
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(1), Py(2)), {1, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1.4f), Py(2.4f)), {1, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1.6f), Py(2)), {0, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1), Py(1.4f)), {0, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(0), Py(0)), {0, 0, 0, 1}));
}

TEST_F(SceneRenderTest, TintScalesAndMirroringFlipsTheSprite) {
    // Left half red, right half blue: mirroring puts blue on the left.
    eng::PixelImage halves(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            halves.Set(x, y, x < 50 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    // 100 pixels make one world unit here. Scaled by 2 around x = -1, the plain sprite spans -2 to
    // 0; the mirrored one spans 0.5 to 1.5.
    auto* plain = AddSprite("plain", eng::Sprite::FromPixels(halves), {-1, 0, 0});
    auto* mirrored = AddSprite("mirrored", eng::Sprite::FromPixels(halves), {1, 0, 0});
    mirrored->flipX = true;
    mirrored->color = {1, 1, 1, 0.5f};
    plain->transform().SetLocalScale({2, 2, 1});
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(-1.8f), Py(0)), {1, 0, 0, 1}));  // scaled: 2 units wide
    EXPECT_TRUE(ColorNear(image.At(Px(-0.2f), Py(0)), {0, 0, 1, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(0.7f), Py(0)), {0, 0, 0.5f, 1}));  // half alpha over black
    EXPECT_TRUE(ColorNear(image.At(Px(1.3f), Py(0)), {0.5f, 0, 0, 1}));
}

TEST_F(SceneRenderTest, EmojiIsDrawnInColour) {
    auto* apple = AddSprite("apple", eng::SpriteLibrary::Global().Emoji("🍎"), {0, 0, 0});
    // Stops here with the sprite's own error if the emoji could not be made, since the colour
    // checks would say nothing about the cause.
    ASSERT_TRUE(apple->sprite->ok()) << apple->sprite->error();
    eng::PixelImage image = Render();
    // The apple is red: strongly more red than green or blue at its middle.
    Color c = image.At(Px(0), Py(-0.1f));
    // Compares channels loosely, as the exact shade comes from the emoji picture and not from this
    // test.
    EXPECT_GT(c.r, 0.6f);
    EXPECT_LT(c.g, c.r - 0.3f);
    EXPECT_LT(c.b, c.r - 0.3f);
}

TEST_F(SceneRenderTest, CircleEdgeIsAntiAliased) {
    // A circle of radius 2 drawn on white over black: along a row through its centre the
    // edge pixel is neither black nor white, with dark outside and white inside.
    AddSprite("circle", FromJson(R"({"shape": "circle", "radius": 2, "fill": "#ffffff"})"),
              {0, 0, 0});
    eng::PixelImage image = Render();
    int partial = 0;
    // The edge at x = 2 falls at pixel 180; the scan covers about 8 pixels to each side of it.
    for (int x = Px(1.8f); x <= Px(2.2f); ++x) {
        float v = image.At(x, Py(0)).r;
        if (v > 0.05f && v < 0.95f) ++partial;
    }
    // A hard edge would jump from white to black and leave this at 0. The number of blended pixels
    // depends on the filtering, so only a minimum is asked for.
    EXPECT_GE(partial, 1);
    EXPECT_TRUE(ColorNear(image.At(Px(1.7f), Py(0)), {1, 1, 1, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(2.3f), Py(0)), {0, 0, 0, 1}));
    // Inside the square box but outside the disc: the corner stays empty.
    EXPECT_TRUE(ColorNear(image.At(Px(1.7f), Py(1.7f)), {0, 0, 0, 1}));
}

struct FillCase {
    const char* name;
    eng::FillMethod method;
    eng::FillOrigin origin;
    eng::Vec2 filledProbe;  // world points, the square spanning -1..1
    eng::Vec2 emptyProbe;
};

// gtest finds this by argument lookup and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because SceneRenderTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class FillRenderTest : public SceneRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRenderTest, HalfFillDrawsHalf) {
    const FillCase& c = GetParam();
    // Two units wide, so each half is a full unit and the probes at 0.5 lie well away from the
    // dividing line.
    auto* r = AddSprite("ring", Square({0, 1, 0, 1}, 2.0f), {0, 0, 0});
    r->fillMethod = c.method;
    r->fillOrigin = c.origin;
    r->SetFillAmount(0.5f);
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(c.filledProbe.x), Py(c.filledProbe.y)), {0, 1, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(c.emptyProbe.x), Py(c.emptyProbe.y)), {0, 0, 0, 1}));
}

// Half a radial turn clockwise from the top covers the right half, so (0.5, 0.5) is filled and
// (-0.5, 0.5) is empty.
INSTANTIATE_TEST_SUITE_P(Methods, FillRenderTest,
                         ::testing::Values(FillCase{"HorizontalFromLeft",
                                                    eng::FillMethod::Horizontal,
                                                    eng::FillOrigin::Left,
                                                    {-0.5f, 0},
                                                    {0.5f, 0}},
                                           FillCase{"HorizontalFromRight",
                                                    eng::FillMethod::Horizontal,
                                                    eng::FillOrigin::Right,
                                                    {0.5f, 0},
                                                    {-0.5f, 0}},
                                           FillCase{"VerticalFromBottom",
                                                    eng::FillMethod::Vertical,
                                                    eng::FillOrigin::Bottom,
                                                    {0, -0.5f},
                                                    {0, 0.5f}},
                                           FillCase{"RadialFromTopClockwise",
                                                    eng::FillMethod::Radial360,
                                                    eng::FillOrigin::Top,
                                                    {0.5f, 0.5f},
                                                    {-0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRenderTest, LaterSortingLayerDrawsOnTopWhateverTheOrder) {
    auto* back = AddSprite("back", Square({1, 0, 0, 1}), {0, 0, 0});
    auto* front = AddSprite("front", Square({0, 0, 1, 1}), {0, 0, 0});
    // The orders are set against the layers: -5 in Foreground must still beat 100 in Background,
    // so the layer is compared first and the order only within one layer.
    back->sortingLayerName = "Foreground";
    back->sortingOrder = -5;
    front->sortingLayerName = "Background";
    front->sortingOrder = 100;
    EXPECT_TRUE(ColorNear(Render().At(Px(0), Py(0)), {1, 0, 0, 1}));
}

TEST_F(SceneRenderTest, CullingMaskAndDisabledRenderersHideSprites) {
    auto* water = AddSprite("water", Square({0, 0, 1, 1}), {-1, 0, 0});
    water->gameObject().SetLayer(4);
    auto* off = AddSprite("off", Square({1, 0, 0, 1}), {1, 0, 0});
    off->SetEnabled(false);
    // All bits but bit 4, which hides exactly the layer given to the water sprite.
    camera->cullingMask = ~(1u << 4);
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(-1), Py(0)), {0, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1), Py(0)), {0, 0, 0, 1}));
    // Both renderers must be skipped altogether, not drawn without visible effect.
    EXPECT_EQ(system->lastDrawnRenderers(), 0);
}

TEST_F(SceneRenderTest, SecondCameraDrawsOverTheFirstWithoutClearing) {
    // The first camera sees only layer 0, where the land sprite stays, and the second only layer
    // 4, so each sprite can come from just one camera.
    camera->cullingMask = 1u << 0;
    auto* waterObject = world.CreateObject("Water Camera");
    auto* water = waterObject->AddComponent<eng::Camera>();
    // The higher depth draws later. Since DepthOnly keeps the colours already there, the land
    // sprite must survive the second pass.
    water->depth = 1;
    water->clearFlags = eng::CameraClearFlags::DepthOnly;
    water->cullingMask = 1u << 4;
    AddSprite("land", Square({1, 0, 0, 1}), {-1, 0, 0});
    AddSprite("water", Square({0, 0, 1, 1}), {1, 0, 0})->gameObject().SetLayer(4);
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(-1), Py(0)), {1, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1), Py(0)), {0, 0, 1, 1}));
}

// Fills the top-left corner with one colour, clipped smaller than the rectangle it draws, so a
// test can see both the drawing order and the clipping.
class CornerOverlay : public eng::IOverlayDrawer {
  public:
    CornerOverlay(int order, Color color) : order_(order), color_(color) {}
    int overlayOrder() const override { return order_; }
    void DrawOverlay(eng::RenderBackend& backend) override {
        // Each push needs its pop, or the clip would still be in force for whatever is drawn next.
        backend.PushClipRect({0, 0, 20, 20});
        backend.DrawRect(0, 0, 40, 40, nullptr, eng::UvRect::Full(), color_);  // clipped to 20x20
        backend.PopClipRect();
    }

  private:
    int order_;
    Color color_;
};

TEST_F(SceneRenderTest, OverlaysDrawAfterCamerasInTheirOrderAndClip) {
    // Ten units cover the entire view, so a pixel no overlay touches is green.
    AddSprite("under", Square({0, 1, 0, 1}, 10.0f), {0, 0, 0});
    CornerOverlay top(5, {1, 1, 1, 1}), bottom(-5, {1, 0, 0, 1});
    // Added in the reverse of their order values, so white on top shows that overlayOrder decides
    // and not the order of the calls.
    system->AddOverlay(&top);
    system->AddOverlay(&bottom);
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(10, 10), {1, 1, 1, 1}));
    // Inside the 40x40 rectangle but outside the 20x20 clip.
    EXPECT_TRUE(ColorNear(image.At(30, 30), {0, 1, 0, 1}));
    // With the white one gone, the red one below it shows, which proves that it was drawn as well.
    system->RemoveOverlay(&top);
    EXPECT_TRUE(ColorNear(Render().At(10, 10), {1, 0, 0, 1}));
}

TEST_F(SceneRenderTest, LineIsDrawnBetweenItsPoints) {
    auto* line = world.CreateObject("line")->AddComponent<eng::LineRenderer>();
    // With a width of 0.5 the line covers y from 0.75 to 1.25 and ends at x = 2, so the probes at
    // y = 1.5 and x = 2.3 must stay black.
    line->positions = {{-2, 1, 0}, {2, 1, 0}};
    line->SetWidth(0.5f);
    line->SetColor({1, 1, 0, 1});
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(0), Py(1)), {1, 1, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(0), Py(1.5f)), {0, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(2.3f), Py(1)), {0, 0, 0, 1}));
}

TEST_F(SceneRenderTest, MissingImageShowsMagentaAndIsLoggedOnce) {
    std::vector<std::string> errors;
    // Collects only error lines, for the count below, and keeps the previous sink to put it back
    // after the two renders.
    auto previous = eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    // The file exists when the template is read, then disappears before it is drawn.
    ASSERT_TRUE(eng::PixelImage::Filled(8, 8, {1, 1, 1, 1})
                    .SavePng((contentDir / "sprites/gone.png").string()));
    std::string error;
    auto sprite = eng::SpriteLibrary::Global().FromJson("image:sprites/gone.png", &error);
    ASSERT_TRUE(sprite) << error;
    // Reading the template succeeds while the file is there; the pixels are loaded only when the
    // sprite is drawn, and by then it is gone.
    std::filesystem::remove(contentDir / "sprites/gone.png");
    AddSprite("gone", sprite, {0, 0, 0});
    eng::PixelImage first = Render();
    // The second render meets the same missing image and must not log it again.
    Render();
    eng::Log::SetSink(previous);
    EXPECT_TRUE(ColorNear(first.At(Px(0), Py(0)), {1, 0, 1, 1}));
    EXPECT_FALSE(sprite->ok());
    // Must stop the test on a wrong count, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sprites/gone.png"), std::string::npos);
}

TEST_F(SceneRenderTest, ImageFromContentIsDrawn) {
    eng::PixelImage blue = eng::PixelImage::Filled(50, 50, {0, 0, 1, 1});
    ASSERT_TRUE(blue.SavePng((contentDir / "sprites/blue.png").string()));
    std::string error;
    auto sprite = eng::SpriteLibrary::Global().FromJson(
        eng::Json{{"image", "sprites/blue.png"}, {"pixelsPerUnit", 25}}, &error);
    ASSERT_TRUE(sprite) << error;
    // 50 pixels at 25 per unit give 2 units, so the sprite spans -1 to 1: 0.9 is inside and 1.1
    // outside.
    EXPECT_EQ(sprite->size(), (eng::Vec2{2, 2}));
    AddSprite("blue", sprite, {0, 0, 0});
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(image.At(Px(0.9f), Py(0.9f)), {0, 0, 1, 1}));
    EXPECT_TRUE(ColorNear(image.At(Px(1.1f), Py(0)), {0, 0, 0, 1}));
}

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // gives an empty string, which the size check in the test below would catch.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the same busy scene in a fresh world each time.
void BuildBusyScene(eng::World& world) {
    auto* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    const char* shapes[] = {
        R"({"shape": "circle", "size": [1.5, 1.5], "fill": "#33aaff", "outline": "#ffffff", "outlineWidth": 0.1})",
        R"({"shape": "rounded-rect", "size": [2, 1], "radius": 0.3, "gradient": {"from": "#ff0000", "to": "#ffff00", "angle": 30}})",
        R"({"shape": "polygon", "points": [[0, 1], [0.8, -0.5], [-0.8, -0.5]], "fill": "#ff00ff"})",
        R"("emoji:🐱")"};
    // Twelve sprites in three columns at x = -2, 0 and 2 and four rows at y = -3, -1, 1 and 3; i /
    // 3 is meant as whole-number division. Sprite 7, for example, stands at (0, 1).
    for (int i = 0; i < 12; ++i) {
        std::string error;
        auto* go = world.CreateObject("s" + std::to_string(i));
        go->transform().SetPosition({-2.0f + static_cast<float>(i % 3) * 2.0f,
                                     -3.0f + static_cast<float>(i / 3) * 2.0f, 0});
        // A different angle for each sprite, up to 187 degrees, brings slanted edges and their
        // filtering into the comparison.
        go->transform().SetLocalRotation(static_cast<float>(i) * 17.0f);
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = eng::SpriteLibrary::Global().FromJson(eng::Json::parse(shapes[i % 4]), &error);
        // Partly transparent, so blending also has to come out the same in both runs.
        r->color = {1, 1, 1, 0.8f};
    }
}

TEST_F(SceneRenderTest, SameSceneGivesTheSamePngBytes) {
    std::string bytes[2];
    for (int run = 0; run < 2; ++run) {
        // Both runs get the same seed, and each has its own world and render system, so nothing
        // can carry over from the first through them.
        eng::World fresh(7);
        auto& renderer = fresh.AddSystem<eng::RenderSystem>(
            fresh, eng::RenderBackend::CreateOffscreen(kWidth, kHeight));
        BuildBusyScene(fresh);
        // One whole frame lets the render system draw before the screenshot is taken.
        fresh.Frame(1.0f / 60);
        auto path = contentDir / ("shot" + std::to_string(run) + ".png");
        ASSERT_TRUE(renderer.Screenshot(path.string()));
        bytes[run] = ReadBytes(path);
        eng::SpriteLibrary::Global().Clear();  // the second run makes every picture again
    }
    // Rules out two empty or nearly empty files passing as equal.
    ASSERT_GT(bytes[0].size(), 1000u);
    // The PNG signature has these letters as its second to fourth bytes.
    EXPECT_EQ(bytes[0].substr(1, 3), "PNG");
    // EXPECT_TRUE on the comparison keeps a failure from printing both files' binary contents.
    EXPECT_TRUE(bytes[0] == bytes[1]);
}

}  // namespace
