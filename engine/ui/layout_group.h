// Layout groups: place the active children of an element in a row, a column or a grid. They
// set each child's anchors to the top-left corner and its position (and, when they control
// it, its size) before the canvas places the children.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/registry.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_offset.h"

namespace eng {

class RectTransform;

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    /// Where the block of children sits inside the padded box.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("LayoutGroup");
        t.Field("padding", &LayoutGroup::padding)
            .Field("childAlignment", &LayoutGroup::childAlignment);
    }

    /// Places the children now (the canvas calls it every frame).
    virtual void Arrange() = 0;

  protected:
    /// The active children that have a box, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts a child's top-left corner at (left, top) of the parent box, y measured downwards
    /// from the top, with the given size.
    static void PlaceChild(RectTransform& child, float left, float top, Vec2 size);
};

/// A row (horizontal) or a column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    /// Stretch each child across the group (the axis the group does not stack along).
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Share the leftover length along the stacking axis between the children.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        LayoutGroup::Reflect(t);
        t.Field("spacing", &LinearLayoutGroup::spacing)
            .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
            .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
    }

    void Arrange() override;

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { LinearLayoutGroup::Reflect(t); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t) { LinearLayoutGroup::Reflect(t); }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

    void Arrange() override;
    /// Columns and rows used for `childCount` children in the current box.
    void GridSize(int childCount, int& columns, int& rows) const;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::GridCorner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
ENG_ENUM_NAMES(eng::GridAxis, "Horizontal", "Vertical");
ENG_ENUM_NAMES(eng::GridConstraint, "Flexible", "FixedColumnCount", "FixedRowCount");
