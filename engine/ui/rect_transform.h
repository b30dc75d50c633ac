// The box of an interface element inside its parent's box: anchors (fractions of the parent
// box the corners follow), pivot, position of the pivot from the anchors and size beyond the
// anchors. The object's Transform stays the source of truth for its pose, so tweens that move
// or scale an element work as on any object; the layout pass keeps the two in step.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace eng {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchor point, in canvas units.
    Vec2 anchoredPosition{0.0f, 0.0f};
    /// Size beyond the anchors' span; with anchors together it is the size.
    Vec2 sizeDelta{100.0f, 100.0f};

    static void Reflect(TypeBuilder<RectTransform>& t);

    /// The element's RectTransform, added when missing.
    static RectTransform& Ensure(GameObject& object);

    /// The box in its own local space: (0, 0) is the pivot.
    Rect rect() const;
    Vec2 size() const;
    /// The parent's box in the parent's local space (the canvas for a top element).
    Rect ParentRect() const;

    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Sets the size along one axis whatever the anchors (0 = width, 1 = height).
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Anchors and size that fill the parent with an inset.
    void Stretch(float inset = 0.0f);

    /// Where the pivot sits in the parent's local space for the current anchors.
    Vec2 AnchorReference() const;
    /// Places the Transform from the fields, first adopting any move made to the Transform
    /// since the last call (a tween, a script). The canvas calls it every frame, parents first.
    void ApplyLayout();

    /// The box's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 corners[4]) const;

    /// The size a box has when its parent has `parentSize`.
    Vec2 SizeFor(Vec2 parentSize) const { return SpanOf(parentSize) + sizeDelta; }

  private:
    Vec2 SpanOf(Vec2 parentSize) const {
        return {(anchorMax.x - anchorMin.x) * parentSize.x,
                (anchorMax.y - anchorMin.y) * parentSize.y};
    }
    void Place(Vec2 reference);

    bool placed_ = false;
    bool fieldsAuthoritative_ = false;  // set by the setters: the fields win over the Transform
    Vec2 lastReference_{};
    Vec2 lastLocal_{};
};

}  // namespace eng
