// Rect transforms: anchors, pivot, size and position give the box on screen; moves of the
// Transform are kept; the canvas scales the reference resolution to the screen.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

// Checks how anchors, pivot, position and size become a pixel box, and how the canvas scale enters
// into it. A table of cases feeds one parameterised test: the fixture builds the element, runs the
// layout and maps two opposite corners of its local rect to the screen. Plain tests reuse that
// path for nesting, moved Transforms and a smaller screen. Positions have y growing upwards but
// the expected boxes have y growing downwards, so a positive y offset gives a smaller top.
struct BoxCase {
    const char* name;
    // Size is added to the span between the anchors, so a stretched axis takes a negative size as
    // an inset: leftColumn is 0.25 × 1080 + 0 = 270 wide and 1920 - 100 = 1820 high.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    // Expected on screen: left, top, width, height in pixels.
    float left, top, width, height;
};

class RectTransformTest : public uitest::UiWorld, public ::testing::WithParamInterface<BoxCase> {
  protected:
    /// The screen box of an element: its local box's corners through the canvas.
    eng::Rect ScreenBox(eng::GameObject* go) {
        // Tests write fields such as sizeDelta directly and run no frame, so the layout has to be
        // brought up to date before the rect is read.
        canvas->UpdateLayout();
        eng::Rect r = go->GetComponent<eng::RectTransform>()->rect();
        eng::Affine2 m = canvas->LocalToScreen(go->transform());
        // Local y grows upwards, so the top edge is y + height; taking the corners this way round
        // keeps the returned height positive on screen.
        Vec2 a = m.Apply({r.x, r.y + r.height});  // top-left
        Vec2 b = m.Apply({r.x + r.width, r.y});   // bottom-right
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

TEST_P(RectTransformTest, BoxLandsWhereAnchorsAndPivotSay) {
    const BoxCase& c = GetParam();
    auto* go = Element(c.name, nullptr, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    eng::Rect box = ScreenBox(go);
    EXPECT_NEAR(box.x, c.left, 0.01f);
    EXPECT_NEAR(box.y, c.top, 0.01f);
    EXPECT_NEAR(box.width, c.width, 0.01f);
    EXPECT_NEAR(box.height, c.height, 0.01f);
}

// The names become test name suffixes, so they must be unique and free of spaces and punctuation.
// In pivotCorner the box's bottom-left corner sits on the centre (540, 960), which puts its top at
// 960 - 100 = 860.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformTest,
    ::testing::Values(
        BoxCase{"centre",
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {0, 0},
                {200, 100},
                440,
                910,
                200,
                100},
        BoxCase{"centreOffset",
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {100, 50},
                {200, 100},
                540,
                860,
                200,
                100},
        BoxCase{
            "stretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, 20, 30, 1040, 1860},
        BoxCase{"topLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, 10, 20, 100, 50},
        BoxCase{"bottomRight", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 100}, 975, 1815, 100, 100},
        BoxCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, 0, 0, 1080, 200},
        BoxCase{"pivotCorner",
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {0, 0},
                {0, 0},
                {100, 100},
                540,
                860,
                100,
                100},
        BoxCase{"leftColumn", {0, 0}, {0.25f, 1}, {0, 0.5f}, {0, 0}, {0, -100}, 0, 50, 270, 1820}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The panel is inset by 80 / 2 = 40 on each side, and the corner element hangs from its top right;
// at a size of -280 the inset grows to 140.
TEST_F(RectTransformTest, ChildrenAreLaidOutInsideTheirParentsBox) {
    auto* panel = Element("panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80});
    auto* corner = Element("corner", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    eng::Rect box = ScreenBox(corner);
    EXPECT_NEAR(box.x, 1080 - 40 - 100, 0.01f);
    EXPECT_NEAR(box.y, 40, 0.01f);
    // Shrinking the parent moves the anchored child with it.
    panel->GetComponent<eng::RectTransform>()->sizeDelta = {-280, -280};
    box = ScreenBox(corner);
    EXPECT_NEAR(box.x, 1080 - 140 - 100, 0.01f);
    EXPECT_NEAR(box.y, 140, 0.01f);
}

TEST_F(RectTransformTest, MovingTheTransformIsKeptAsTheAnchoredPosition) {
    auto* go =
        Element("moved", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    canvas->UpdateLayout();
    auto* rt = go->GetComponent<eng::RectTransform>();
    // What a tween or a script does: move the object itself.
    go->transform().SetLocalPosition({30, -70, 0});
    // The first layout placed the object at (0, 0). This one must take the move over into the
    // field instead of putting the old position back.
    canvas->UpdateLayout();
    EXPECT_EQ(rt->anchoredPosition, (Vec2{30, -70}));
    EXPECT_EQ(go->transform().localPosition().xy(), (Vec2{30, -70}));
    // And the fields, set through the setter, move the Transform at once.
    rt->SetAnchoredPosition({5, 5});
    EXPECT_EQ(go->transform().localPosition().xy(), (Vec2{5, 5}));
}

struct ScaleCase {
    Vec2 screen;
    // 0 follows the width ratio, 1 the height ratio, and values between blend them as powers: 1440
    // × 1920 at 0.5 gives the square root of 4/3 × 1, about 1.1547, not the average 1.1667.
    float match;
    float scale;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, ReferenceResolutionScalesToTheScreen) {
    eng::World world;
    auto* canvas = world.CreateObject("c")->AddComponent<eng::Canvas>();
    canvas->matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(canvas->ScaleFor(GetParam().screen), GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{1080, 1920}, 0.5f, 1.0f},
                                           ScaleCase{{540, 960}, 0.5f, 0.5f},
                                           ScaleCase{{1080, 2340}, 0.0f, 1.0f},
                                           ScaleCase{{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
                                           ScaleCase{{1440, 1920}, 0.5f, 1.1547005f}));

// The size is static state, so it is set after SetUp has put in 1080 × 1920. The scale is 0.5: a
// 100 × 50 box around (270, 480) has its left at 220 and its top at 455.
TEST_F(RectTransformTest, ASmallerScreenShrinksTheWholeCanvas) {
    eng::Camera::SetFallbackScreenSize({540, 960});
    auto* go =
        Element("centre", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    eng::Rect box = ScreenBox(go);
    EXPECT_NEAR(box.x, 220, 0.01f);
    EXPECT_NEAR(box.y, 455, 0.01f);
    EXPECT_NEAR(box.width, 100, 0.01f);
}

}  // namespace
