// Rings under the fingers.
#include "engine/platform/touch_markers.h"

#include "engine/input/input.h"

namespace eng {

namespace {
// Draw rebuilds one triangle list in screen pixels from the touches still held and submits it in a
// single call. AddBar and AddRing append to the shared vertices_ and indices_, offsetting their
// indices by the vertex count they find, so both buffers must be cleared together. The bar is
// added first so that the rings cover its ends.
constexpr int kRingSegments = 32;
}

void TouchMarkers::AddRing(Vec2 center, float outer, float inner, Color color) {
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < kRingSegments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / kRingSegments;
        Vec2 d{std::cos(a), std::sin(a)};
        vertices_.push_back({center + d * outer, color, {}});
        vertices_.push_back({center + d * inner, color, {}});
    }
    for (int i = 0; i < kRingSegments; ++i) {
        // Outer and inner vertices alternate. With base 0 the last segment joins 62 and 63 to 0
        // and 1, the modulo closing the ring.
        int o0 = base + 2 * i, i0 = o0 + 1;
        int o1 = base + 2 * ((i + 1) % kRingSegments), i1 = o1 + 1;
        indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
    }
}

void TouchMarkers::AddBar(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 along = (b - a).Normalized();
    // Two touches at the same point give no direction to build the sides from.
    if (along == Vec2{}) return;
    Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    const int base = static_cast<int>(vertices_.size());
    for (Vec2 p : {a + side, a - side, b - side, b + side}) vertices_.push_back({p, color, {}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void TouchMarkers::Draw(RenderContext& context) {
    const Input& input = Input::Of(context.world);
    vertices_.clear();
    indices_.clear();
    const float outer = radius * context.pixelsPerUnit;
    // A thickness beyond the radius gives a filled disc instead of a negative inner radius.
    const float inner = std::max(outer - thickness * context.pixelsPerUnit, 0.0f);
    // Screen positions are the touches' own: no trip through the world and back.
    std::vector<Vec2> held;
    for (const Touch& t : input.touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            held.push_back(t.position);
    if (held.size() >= 2)
        AddBar(held[0], held[1], thickness * context.pixelsPerUnit * 0.5f,
               otherColor.WithAlpha(otherColor.a * 0.6f));
    for (size_t i = 0; i < held.size(); ++i)
        AddRing(held[i], outer, inner, i == 0 ? firstColor : otherColor);
    if (!indices_.empty()) context.backend.DrawTriangles(nullptr, vertices_, indices_);
}

}  // namespace eng
