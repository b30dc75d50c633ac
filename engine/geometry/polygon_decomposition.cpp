// Ear clipping into triangles, then greedy merging of neighbours while the union stays
// convex and small: few pieces for the common outlines, any simple outline accepted.
#include "engine/geometry/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Cuts an outline into convex pieces with a bounded number of corners. DecomposePolygon drops
// redundant corners, makes the winding counter-clockwise and returns a small convex outline as it
// is; otherwise it clips triangles off and joins neighbouring pieces while the union stays convex
// and within the limit. Cross is positive for a left turn from o through a to b, and the clipping
// and merging tests read its sign on the assumption that the winding was fixed first. Tolerances
// come from the outline's extent, so they scale with the shape.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

/// A length scale of the outline, so tolerances work for tiny and huge shapes alike.
float ExtentOf(std::span<const Vec2> points) {
    // Reads the first point unchecked, so the caller must pass at least one.
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

/// Drops repeated corners and corners on a straight line between their neighbours.
std::vector<Vec2> Clean(std::span<const Vec2> input, float tolerance) {
    std::vector<Vec2> points(input.begin(), input.end());
    bool changed = true;
    // Dropping a corner changes the turn at its neighbours, so passes repeat until one removes
    // nothing.
    while (changed && points.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            size_t n = points.size();
            Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
            float span = Vec2::Distance(prev, next);
            bool repeated = Vec2::Distance(prev, cur) <= tolerance;
            // The cross product is the distance prev–next times the height of cur above that line,
            // so this compares the height with the tolerance. With tolerance 0.001 and span 10, a
            // corner goes when the product is at most 0.01. The inner max keeps the bound above
            // zero when prev and next coincide.
            bool straight =
                std::fabs(Cross(prev, cur, next)) <= tolerance * std::max(span, tolerance);
            if (repeated || straight) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // At i = 0 this wraps around, and the loop's ++i brings it back to 0, so the
                // corner that moved into the gap is tested next.
                --i;
            }
        }
    }
    if (points.size() < 3) points.clear();
    return points;
}

// Expects a counter-clockwise triangle; points on its edges count as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool ConvexWithin(const std::vector<Vec2>& polygon, float tolerance) {
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < -tolerance)
            return false;
    return true;
}

// Each clip removes one corner, so a fully clipped outline of n corners gives at most n - 2
// triangles. Needs counter-clockwise input of at least three corners.
std::vector<std::vector<Vec2>> EarClip(const std::vector<Vec2>& polygon, float minArea) {
    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> rest = polygon;
    while (rest.size() > 3) {
        size_t n = rest.size();
        bool clipped = false;
        for (size_t k = 0; k < n; ++k) {
            Vec2 a = rest[(k + n - 1) % n], b = rest[k], c = rest[(k + 1) % n];
            if (Cross(a, b, c) <= minArea) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                Vec2 p = rest[j];
                // Compared by position rather than index, so another corner lying exactly on a, b
                // or c does not block the ear.
                if (p == a || p == b || p == c) continue;
                blocked = InsideTriangle(p, a, b, c);
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        if (!clipped) return triangles;  // a self-crossing outline: keep what could be cut
    }
    if (Cross(rest[0], rest[1], rest[2]) > minArea) triangles.push_back(rest);
    return triangles;
}

/// Joins `b` onto `a` across an edge they share in opposite directions.
bool TryMerge(const std::vector<Vec2>& a, const std::vector<Vec2>& b, std::vector<Vec2>& out) {
    size_t n = a.size(), m = b.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 u = a[i], v = a[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            // Exact comparison works because pieces hold unaltered copies of the outline's
            // corners.
            if (b[j] != v || b[(j + 1) % m] != u) continue;
            out.clear();
            for (size_t k = 0; k < n; ++k) out.push_back(a[(i + 1 + k) % n]);  // v ... u
            for (size_t k = 0; k + 2 < m; ++k)
                out.push_back(b[(j + 2 + k) % m]);  // then b's far side
            return true;
        }
    }
    return false;
}

}  // namespace

// Shoelace sum: a counter-clockwise 2 by 1 rectangle gives 4.
float SignedDoubleArea(std::span<const Vec2> polygon) {
    float sum = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i)
        sum += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

// Accepts either winding as long as the turns agree in sign. Straight corners are skipped, and an
// outline with nothing but those is not convex.
bool IsConvex(std::span<const Vec2> polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        if (c == 0.0f) continue;
        int s = c > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> polygon, int maxVertices) {
    if (polygon.size() < 3 || maxVertices < 3) return {};
    float extent = ExtentOf(polygon);
    // Written as a negation so that a NaN extent is refused too.
    if (!(extent > 0.0f) || !std::isfinite(extent)) return {};
    float tolerance = extent * 1e-5f;
    std::vector<Vec2> outline = Clean(polygon, tolerance);
    if (outline.empty()) return {};
    if (SignedDoubleArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    auto limit = static_cast<size_t>(maxVertices);
    if (IsConvex(outline) && outline.size() <= limit) return {outline};

    // Corner areas below this are rounding noise of a straight corner.
    float areaTolerance = tolerance * extent;
    std::vector<std::vector<Vec2>> pieces = EarClip(outline, areaTolerance);
    std::vector<Vec2> merged;
    // The search restarts after each merge because the erase shifts the pieces. It ends because
    // each merge leaves one piece fewer.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < pieces.size() && !again; ++i)
            for (size_t j = i + 1; j < pieces.size() && !again; ++j) {
                // The union may exceed the limit by two here, since both ends of the shared edge
                // can become straight corners that Clean drops. With a limit of 8, two hexagons
                // join to 10 corners and are kept only if Clean brings them down to 8.
                if (pieces[i].size() + pieces[j].size() - 2 > limit + 2) continue;
                if (!TryMerge(pieces[i], pieces[j], merged) || !ConvexWithin(merged, areaTolerance))
                    continue;
                merged = Clean(merged, tolerance);
                if (merged.empty() || merged.size() > limit) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                again = true;
            }
    }
    return pieces;
}

}  // namespace eng
