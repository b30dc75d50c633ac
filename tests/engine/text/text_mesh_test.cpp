// World-space texts: drawn by the main camera around their object's position, anchored as
// asked, tinted without being drawn again, sized in world units.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_system.h"

namespace {

/// Pixels in [x0, x1) × [y0, y1) that are not the camera's black background.
int Ink(const eng::PixelImage& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            eng::Color c = image.At(x, y);
            // Adds up the channels so that tinted text counts as well as white, while very faint
            // edge pixels are left out.
            if (c.r + c.g + c.b > 0.3f) ++count;
        }
    return count;
}

class TextMeshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterTextComponents();
        text = &world.AddSystem<eng::TextSystem>();
        render = &world.AddSystem<eng::RenderSystem>(world,
                                                     eng::RenderBackend::CreateOffscreen(540, 960));
        auto* cam = world.CreateObject("Main Camera")->AddComponent<eng::Camera>();
        cam->isMain = true;
        // The orthographic size is half the visible height, so 10 units span 960 pixels.
        cam->orthographicSize = 5.0f;  // 96 pixels a world unit on 960 pixels
        cam->backgroundColor = eng::Color::Black();
        label = world.CreateObject("Label")->AddComponent<eng::TextMesh>();
        label->text = "Tap";
        label->fontSize = 1.0f;
    }
    // Renders directly, without stepping the world, then reads the finished picture back.
    eng::PixelImage Shot() {
        render->RenderFrame();
        return render->backend().ReadPixels();
    }

    eng::World world;
    eng::TextSystem* text = nullptr;
    eng::RenderSystem* render = nullptr;
    eng::TextMesh* label = nullptr;
};

TEST_F(TextMeshTest, CentredOnItsObjectAndSizedInWorldUnits) {
    eng::PixelImage shot = Shot();
    // The label sits at the world's origin, which is pixel (270, 480), so this box surrounds the
    // picture's centre.
    EXPECT_GT(Ink(shot, 170, 420, 370, 540), 500);
    // Above row 400 and from row 560 down nothing may be drawn, which catches text that is off
    // centre or far too large.
    EXPECT_EQ(Ink(shot, 0, 0, 540, 400) + Ink(shot, 0, 560, 540, 960), 0);
    const eng::TextLayout* layout = label->LayoutAt(96.0f);
    ASSERT_NE(layout, nullptr);
    // A font size of 1 unit at 96 pixels a unit asks for 96-pixel glyphs.
    EXPECT_EQ(layout->pixelSize, 96);
}

TEST_F(TextMeshTest, AnchorUpperLeftPutsTheTextRightOfAndBelowThePosition) {
    label->anchor = eng::TextAnchor::UpperLeft;
    label->transform().SetPosition({-1.0f, 1.0f, 0.0f});  // 96 pixels left of and above the centre
    eng::PixelImage shot = Shot();
    // The anchor lands on pixel (174, 384), as 270 - 96 and 480 - 96. The empty areas below end 4
    // pixels before it to allow for soft edges.
    EXPECT_GT(Ink(shot, 174, 384, 540, 520), 500);
    EXPECT_EQ(Ink(shot, 0, 0, 170, 960) + Ink(shot, 0, 0, 540, 380), 0);
}

TEST_F(TextMeshTest, TintAndScaleDoNotRedrawThePicture) {
    // The first frame makes the label's picture, so the counter read next already includes it and
    // any later rise means a redraw.
    Shot();
    uint64_t made = text->cache().rasterizations();
    label->SetColor({0, 1, 0, 1});
    label->transform().SetLocalScale({2, 2, 1});
    eng::PixelImage shot = Shot();
    EXPECT_EQ(text->cache().rasterizations(), made);
    int green = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (shot.At(x, y).g > 0.5f && shot.At(x, y).r < 0.1f) ++green;
    EXPECT_GT(green, 2000);
    eng::Rect bounds;
    ASSERT_TRUE(label->GetWorldBounds(bounds));
    EXPECT_NEAR(bounds.Center().x, 0.0f, 0.05f);
    EXPECT_GT(bounds.height, 2.0f);  // a 1-unit font doubled
}

TEST_F(TextMeshTest, WrapWidthBreaksLinesInWorldUnits) {
    label->text = "one two three four";
    label->wrapWidth = 2.0f;
    const eng::TextLayout* layout = label->LayoutAt(96.0f);
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(layout->lines.size(), 1u);
    // The wrap width of 2 units is 192 pixels at this scale.
    for (const auto& line : layout->lines) EXPECT_LE(line.width, 192);
}

}  // namespace
