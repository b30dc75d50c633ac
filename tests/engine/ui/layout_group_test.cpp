// Layout groups: where a grid, a row and a column put their children.
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

// Builds a panel with equal children and measures where a layout group puts them. Positions are in
// screen pixels, with y growing downward from the panel's top edge.
class LayoutGroupTest : public uitest::UiWorld {
  protected:
    /// A 1000 × 1200 panel at the top-left of the screen with `n` children of 50 × 50.
    eng::GameObject* Panel(int n) {
        // The last argument leaves the panel without a graphic. All children start on the same
        // spot in its middle, so any spread the tests measure comes from the group.
        auto* panel =
            Element("panel", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 1200}, false);
        for (int i = 0; i < n; ++i)
            Element("child", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        return panel;
    }
    /// Top-left corner of child i on screen (the panel's top-left is the screen's).
    Vec2 TopLeft(eng::GameObject* panel, int i) {
        // Lays out on each call, so a setting changed just before is taken into account without
        // running a frame.
        canvas->UpdateLayout();
        eng::Transform* child = panel->transform().GetChild(i);
        eng::Rect r = child->gameObject().GetComponent<eng::RectTransform>()->rect();
        // Local y points up, so the top edge is y + height; the conversion to screen turns it
        // round.
        return canvas->LocalToScreen(*child).Apply({r.x, r.y + r.height});
    }
    // Reads the size without laying out first. Call it after TopLeft, as the tests do, or it may
    // return the size from before the group's settings.
    Vec2 SizeOf(eng::GameObject* panel, int i) {
        return panel->transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<eng::RectTransform>()
            ->size();
    }
};

// Cells repeat every 200 + 20 = 220 px across and 150 + 30 = 180 px down. Child 7 is in column 1
// of row 2, at (10 + 220, 40 + 360) = (230, 400).
TEST_F(LayoutGroupTest, GridOfTwelveFillsRowsOfThreeFromTheTopLeft) {
    auto* panel = Panel(12);
    auto* grid = panel->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {200, 150};
    grid->spacing = {20, 30};
    // The order is left, right, top, bottom: the first number shifts x and the third shifts y.
    grid->padding = {10, 0, 40, 0};
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        Vec2 at = TopLeft(panel, i);
        EXPECT_NEAR(at.x, 10 + (i % 3) * 220, 0.01f);
        EXPECT_NEAR(at.y, 40 + (i / 3) * 180, 0.01f);
        EXPECT_EQ(SizeOf(panel, i), (Vec2{200, 150}));
    }
}

TEST_F(LayoutGroupTest, GridCornerAxisAndAlignment) {
    auto* panel = Panel(5);
    auto* grid = panel->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    // Mirrors the order within the block, which itself stays at the panel's left: child 0 goes to
    // x 200, not to 900. Child 3 starts the second row, again from the right.
    grid->startCorner = eng::GridCorner::UpperRight;
    // Two rows of three columns (the second half full): child 0 at the right of row 0.
    EXPECT_NEAR(TopLeft(panel, 0).x, 200, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 3).x, 200, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 3).y, 100, 0.01f);

    grid->startCorner = eng::GridCorner::UpperLeft;
    // Child 1 now lies below child 0, and child 2 starts the second column at x 100.
    grid->startAxis = eng::GridAxis::Vertical;  // down the columns first: two rows
    EXPECT_NEAR(TopLeft(panel, 1).x, 0, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 1).y, 100, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 2).x, 100, 0.01f);

    grid->startAxis = eng::GridAxis::Horizontal;
    // Centring leaves (1000 - 300) / 2 = 350 on the left and (1200 - 200) / 2 = 500 above.
    grid->childAlignment = eng::TextAnchor::MiddleCenter;  // block of 300 × 200 centred
    EXPECT_NEAR(TopLeft(panel, 0).x, 350, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 0).y, 500, 0.01f);
}

// Three columns fill the width to the last pixel. Spacing counts only between columns: one more
// after the last would need 1050 and leave room for just two. Seven children then take three rows,
// the last holding one.
TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthTakes) {
    auto* panel = Panel(7);
    auto* grid = panel->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {300, 100};
    grid->spacing = {50, 0};
    int columns = 0, rows = 0;
    grid->GridSize(7, columns, rows);
    EXPECT_EQ(columns, 3);  // 3 × 300 + 2 × 50 = 1000
    EXPECT_EQ(rows, 3);
}

// Children repeat every 50 + 10 = 60 px from the left padding of 20.
TEST_F(LayoutGroupTest, HorizontalRowWithSpacingAndCentredBlock) {
    auto* panel = Panel(3);
    auto* row = panel->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->padding = {20, 20, 30, 30};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(TopLeft(panel, i).x, 20 + i * 60, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 0).y, 30, 0.01f);

    // Centring works within the padding: the first child moves to x 20 + 395 = 415 and y 30 + 545
    // = 575.
    row->childAlignment = eng::TextAnchor::MiddleCenter;  // 170 wide, 50 high, in 960 × 1140
    EXPECT_NEAR(TopLeft(panel, 0).x, 20 + (960 - 170) / 2.0f, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 0).y, 30 + (1140 - 50) / 2.0f, 0.01f);
}

// The column takes over the children's 50 × 50 sizes: each gets the full width of 1000 and an
// equal share of the height left after three gaps of 20.
TEST_F(LayoutGroupTest, VerticalColumnCanControlAndExpandChildSizes) {
    auto* panel = Panel(4);
    auto* column = panel->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 20;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = true;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(TopLeft(panel, i).y, i * (285 + 20), 0.01f);  // (1200 - 60) / 4 = 285
        EXPECT_EQ(SizeOf(panel, i), (Vec2{1000, 285}));
    }
}

// The child's index stays the same when it is inactive, so child 1 is still asked for as 1 but
// takes the first place at x 0, and child 2 follows at 50.
TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
    auto* panel = Panel(3);
    panel->AddComponent<eng::HorizontalLayoutGroup>();
    panel->transform().GetChild(0)->gameObject().SetActive(false);
    EXPECT_NEAR(TopLeft(panel, 1).x, 0, 0.01f);
    EXPECT_NEAR(TopLeft(panel, 2).x, 50, 0.01f);
}

}  // namespace
