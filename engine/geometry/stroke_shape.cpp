// Stroke pieces: quads between the offsets of consecutive points, bevel wedges on the outside of
// bends, circles at the ends.
#include "engine/geometry/stroke_shape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Turns a polyline into solid pieces and measures them. StrokePieces drops near-repeated points,
// works out a half width at each remaining point, then emits quads, bend wedges and end circles in
// that order. Left gives the normal on the left of a direction, which both the quads and the
// wedges are offset along. MeasureStroke adds the pieces up one by one, so an area where two
// overlap counts in both.
Vec2 Left(Vec2 d) {
    return {-d.y, d.x};
}
}  // namespace

float PolylineLength(const std::vector<Vec2>& points) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    return total;
}

// For (0,0), (3,0), (3,4) and distance 5, the first segment uses up 3 and the second gives t =
// 2/4, so the result is (3,2) with direction (0,1). An empty polyline leaves the direction
// unwritten.
Vec2 PointAlong(const std::vector<Vec2>& points, float distance, Vec2* direction) {
    if (points.empty()) return {};
    if (direction) *direction = {1.0f, 0.0f};
    if (points.size() == 1) return points[0];
    float walked = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float len = Vec2::Distance(a, b);
        // Skipping a zero-length segment avoids dividing by zero and keeps the last good
        // direction.
        if (len <= 0.0f) continue;
        if (direction) *direction = (b - a) / len;
        if (walked + len >= distance || i + 1 == points.size()) {
            float t = std::clamp((distance - walked) / len, 0.0f, 1.0f);
            return Vec2::Lerp(a, b, t);
        }
        walked += len;
    }
    // Reached when the last segment has no length.
    return points.back();
}

std::vector<StrokePiece> StrokePieces(const std::vector<Vec2>& input, float startWidth,
                                      float endWidth, bool roundEnds) {
    std::vector<StrokePiece> out;
    std::vector<Vec2> points;
    // Measured from the last point kept, so every remaining segment has a length and can be
    // normalized.
    for (Vec2 p : input)
        if (points.empty() || Vec2::Distance(points.back(), p) > 1e-4f) points.push_back(p);
    if (points.empty()) return out;
    if (points.size() == 1) {
        out.push_back({true, {}, points[0], std::max(startWidth, 1e-3f) * 0.5f});
        return out;
    }
    float total = PolylineLength(points);
    std::vector<float> half(points.size());
    float walked = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) walked += Vec2::Distance(points[i - 1], points[i]);
        // Width follows distance walked, not point index: from 4 to 2, the halfway point gets a
        // half width of 1.5.
        half[i] =
            0.5f * (startWidth + (endWidth - startWidth) * (total > 0 ? walked / total : 0.0f));
    }
    std::vector<Vec2> normal(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 p = points[i], q = points[i + 1];
        Vec2 n = Left((q - p).Normalized());
        normal[i] = n;
        out.push_back({false,
                       {p - n * half[i], q - n * half[i + 1], q + n * half[i + 1], p + n * half[i]},
                       {},
                       0.0f});
    }
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        Vec2 a = normal[k - 1], b = normal[k];
        // The normals have unit length, so this is the sine of the bend angle. It is near zero for
        // a straight run and for a full reversal, where the wedge would have no area.
        float turn = Vec2::Cross(a, b);
        if (std::fabs(turn) < 1e-3f) continue;
        Vec2 p = points[k];
        float h = half[k];
        // The gap opens on the right of a left turn and on the left of a right turn.
        Polygon wedge =
            turn > 0.0f ? Polygon{p, p - b * h, p - a * h} : Polygon{p, p + a * h, p + b * h};
        // A left turn from +x to +y gives p, p + (h,0), p - (0,h), which runs clockwise, so it is
        // reversed to keep the piece counter-clockwise.
        if (SignedArea(wedge) < 0.0f) std::reverse(wedge.begin(), wedge.end());
        out.push_back({false, wedge, {}, 0.0f});
    }
    if (roundEnds) {
        out.push_back({true, {}, points.front(), half.front()});
        out.push_back({true, {}, points.back(), half.back()});
    }
    return out;
}

StrokeMass MeasureStroke(const std::vector<StrokePiece>& pieces) {
    StrokeMass m;
    Vec2 weighted;
    for (const StrokePiece& p : pieces) {
        float area = p.circle ? kPi * p.radius * p.radius : std::fabs(SignedArea(p.polygon));
        Vec2 c = p.circle ? p.centre : PolygonCentroid(p.polygon);
        m.area += area;
        weighted += c * area;
    }
    // With no area the division is skipped and the centroid keeps its initial value.
    if (m.area > 0.0f) m.centroid = weighted / m.area;
    return m;
}

}  // namespace eng
