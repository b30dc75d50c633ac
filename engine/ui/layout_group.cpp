// Rows, columns and grids of interface children.
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

// Places the active children of an interface box in a row, a column or a grid. Each Arrange
// gathers the children, measures its own box less the padding, works out offsets from the upper
// left corner and passes them to PlaceChild, which turns them into anchored positions. Alignment
// enters as a fraction of the spare space, so 0.5 centres the content. The linear layout serves
// rows and columns with one calculation along a main and a cross axis.
float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(HorizontalOf(a))) * 0.5f;
}
/// 0 at the top, 1 at the bottom.
float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(VerticalOf(a))) * 0.5f;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // Inactive children take up no slot, and neither do those without a RectTransform.
        if (!go.activeSelf()) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, Vec2 size) {
    // Both anchors sit at the parent's upper left corner, so sizeDelta is the whole size and y is
    // negative going down. For left 10, top 20, size 100×50 and a centred pivot, the position is
    // (60, -45).
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.sizeDelta = size;
    child.SetAnchoredPosition(
        {left + child.pivot.x * size.x, -(top + (1.0f - child.pivot.y) * size.y)});
}

void LinearLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    // From here on there is at least one child; with none, n - 1 would wrap around and the share
    // would divide by zero.
    if (children.empty()) return;
    const Vec2 box = self->size();
    const float innerWidth = box.x - padding.horizontal();
    const float innerHeight = box.y - padding.vertical();
    const float innerMain = vertical_ ? innerHeight : innerWidth;
    const float innerCross = vertical_ ? innerWidth : innerHeight;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const float mainFraction =
        vertical_ ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    const float crossFraction =
        vertical_ ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);

    const size_t n = children.size();
    // The share is an equal part of the length left after the gaps: 320 units, three children and
    // a spacing of 10 give 100 each.
    const float share = (innerMain - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);
    std::vector<Vec2> sizes(n);
    std::vector<float> slots(n);
    float total = spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vec2 s = children[i]->size();
        float main = vertical_ ? s.y : s.x;
        float cross = vertical_ ? s.x : s.y;
        // A child is resized along the main axis when control and expand are both on. With control
        // alone it keeps its size there; across, control by itself fills the box.
        if (controlMain && expandMain) main = std::max(0.0f, share);
        if (controlCross) cross = innerCross;
        sizes[i] = vertical_ ? Vec2{cross, main} : Vec2{main, cross};
        // Expanding widens the slot, not the child. One larger than the share keeps its full
        // length, which can push the total past the box.
        slots[i] = expandMain ? std::max(main, share) : main;
        total += slots[i];
    }

    // The spare length is negative when the children don't fit. With 300 inside, a total of 360
    // and a fraction of 0.5, the row starts at -30 and sticks out equally at both ends.
    float along = (innerMain - total) * mainFraction;
    for (size_t i = 0; i < n; ++i) {
        float main = vertical_ ? sizes[i].y : sizes[i].x;
        float cross = vertical_ ? sizes[i].x : sizes[i].y;
        // The child is aligned inside its slot too: 40 long in a slot of 100, it is moved by 30
        // when centred.
        float mainOffset = along + (slots[i] - main) * mainFraction;
        float crossOffset = (innerCross - cross) * crossFraction;
        float left = padding.left + (vertical_ ? crossOffset : mainOffset);
        float top = padding.top + (vertical_ ? mainOffset : crossOffset);
        PlaceChild(*children[i], left, top, sizes[i]);
        // The step is the slot, not the child's size, or expanded slots would collapse.
        along += slots[i] + spacing;
    }
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    LayoutGroup::Reflect(t);
    t.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::GridSize(int n, int& columns, int& rows) const {
    columns = rows = 0;
    // An empty grid reports 0 by 0, which Arrange leaves before using.
    if (n <= 0) return;
    // Rounds up, so a part-filled line counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    // A count below 1 would lead to a division by zero.
    const int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = ceilDiv(n, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = ceilDiv(n, rows);
    } else {
        auto* self = GetComponent<RectTransform>();
        float inner = (self ? self->size().x : 0.0f) - padding.horizontal();
        float step = cellSize.x + spacing.x;
        // Columns have one gap fewer than cells, so one spacing is added before dividing: 320
        // inside, cells of 100 and a spacing of 10 give 330 / 110 = 3. The small addend keeps a
        // quotient just under a whole number from losing a column. A box that is too narrow still
        // gets one.
        columns =
            step > 0.0f
                ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)))
                : 1;
        rows = ceilDiv(n, columns);
    }
    // A part-filled grid is aligned by the cells it really uses.
    if (startAxis == GridAxis::Horizontal) {
        columns = std::min(columns, n);
        rows = ceilDiv(n, columns);
    } else {
        // A fixed count is thus an upper limit. Five children in 4 fixed columns, filled
        // downwards, need 2 rows and end up using 3 columns.
        rows = std::min(rows, n);
        columns = ceilDiv(n, rows);
    }
}

void GridLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    GridSize(n, columns, rows);
    if (n == 0) return;
    const Vec2 box = self->size();
    const float blockWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float blockHeight =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // As in the linear layout, a block larger than the box gives a negative spare size and sticks
    // out according to the alignment.
    const float startX = padding.left + (box.x - padding.horizontal() - blockWidth) *
                                            HorizontalFraction(childAlignment);
    const float startY =
        padding.top + (box.y - padding.vertical() - blockHeight) * VerticalFraction(childAlignment);
    const bool fromRight =
        startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled across, child 4 goes to column 1, row 1. With 2 rows filled
        // downwards, child 3 goes there.
        int column = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        // Mirroring works within the used block: from the right in 3 columns, child 0 takes column
        // 2, and a part-filled last row leaves its gap on the left.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        // Each child is given the cell size, whatever size it had.
        PlaceChild(*children[static_cast<size_t>(i)],
                   startX + static_cast<float>(column) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace eng
