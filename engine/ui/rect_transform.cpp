// Interface boxes and their placement.
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace eng {

// Turns anchors, pivot, offset and size into a local position for the Transform. Sizes are not
// stored: each query walks up to the nearest box above, ending at a root canvas or where no box is
// left. ApplyLayout compares the Transform with the position written last, to tell an outside move
// from a change of the fields.
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Method("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Method("SetSizeDelta", &RectTransform::SetSizeDelta);
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

// Ancestors without a box are skipped; with no box above at all, the result is an empty rectangle.
Rect RectTransform::ParentRect() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* parentRect = p->gameObject().GetComponent<RectTransform>())
            return parentRect->rect();
    return {};
}

Vec2 RectTransform::size() const {
    // The box of a canvas is the screen's, whether or not a layout pass ran yet.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->size();
    Rect parent = ParentRect();
    return SizeFor({parent.width, parent.height});
}

// A 100 x 40 box with its pivot at (0.5, 0.5) gives x = -50, y = -20.
Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vec2 span = SpanOf({parent.width, parent.height});
    return {parent.x + anchorMin.x * parent.width + span.x * pivot.x,
            parent.y + anchorMin.y * parent.height + span.y * pivot.y};
}

// Remembers what it wrote and against which reference, which is how ApplyLayout later recognises a
// move made elsewhere. The local z is kept.
void RectTransform::Place(Vec2 reference) {
    Vec3 local = transform().localPosition();
    Vec2 wanted = reference + anchoredPosition;
    if (local.x != wanted.x || local.y != wanted.y) transform().SetLocalPosition({wanted, local.z});
    lastReference_ = reference;
    lastLocal_ = wanted;
    placed_ = true;
}

void RectTransform::ApplyLayout() {
    Vec2 reference = AnchorReference();
    if (placed_ && !fieldsAuthoritative_) {
        // The offset is taken from the old reference, so a parent that was resized meanwhile does
        // not distort it. Placed at reference 50 and moved to 80, the box adopts an offset of 30;
        // if the reference is now 60, it lands at 90.
        Vec2 local = transform().localPosition().xy();
        if (local != lastLocal_) anchoredPosition = local - lastReference_;
    }
    fieldsAuthoritative_ = false;
    Place(reference);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    fieldsAuthoritative_ = true;
    // Before the first layout pass the position only waits in the field.
    if (placed_) Place(AnchorReference());
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta = size;
}

// Takes the anchors' span off the wanted size: 200 wide, with anchors 0.25 and 0.75 in a parent of
// 300, leaves sizeDelta.x = 200 - 150 = 50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    if (axis == 0)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    fieldsAuthoritative_ = true;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-2.0f * inset, -2.0f * inset};
    SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) const {
    Rect r = rect();
    const Affine2& m = transform().localToWorld();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace eng
