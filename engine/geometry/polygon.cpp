// Polygon measures and the split along a segment: the chords of the segment inside the
// polygon are found on the original outline, then each chord splits the piece it lies in.
#include "engine/geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

/// Which side of the line through a with direction d the point lies on; 0 counts as left so
/// that a line through a corner crosses exactly one of its two edges.
bool LeftOf(Vec2 a, Vec2 d, Vec2 p) {
    return Vec2::Cross(d, p - a) >= 0.0f;
}

/// Parameter along a + d t where the edge p–q crosses the line (p and q on opposite sides).
float CrossingParameter(Vec2 a, Vec2 d, Vec2 p, Vec2 q) {
    Vec2 e = q - p;
    float denominator = Vec2::Cross(d, e);
    if (denominator == 0.0f) return Vec2::Dot(p - a, d) / std::max(d.SqrLength(), 1e-30f);
    return Vec2::Cross(p - a, e) / denominator;
}

struct Crossing {
    float t = 0.0f;   // along the segment's line
    size_t edge = 0;  // edge i runs from corner i to corner i + 1
};

std::vector<Crossing> LineCrossings(std::span<const Vec2> polygon, Vec2 a, Vec2 d) {
    std::vector<Crossing> out;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        if (LeftOf(a, d, p) == LeftOf(a, d, q)) continue;
        out.push_back({CrossingParameter(a, d, p, q), i});
    }
    std::sort(out.begin(), out.end(), [](const Crossing& x, const Crossing& y) {
        return x.t != y.t ? x.t < y.t : x.edge < y.edge;
    });
    return out;
}

Polygon CounterClockwise(std::span<const Vec2> polygon) {
    Polygon out(polygon.begin(), polygon.end());
    if (SignedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
    return out;
}

/// Splits `piece` along the chord of the line through a (direction d) around parameter
/// `middle`, which lies inside the piece. False when no chord is found there.
bool SplitAtChord(const Polygon& piece, Vec2 a, Vec2 d, float middle, Polygon& left,
                  Polygon& right) {
    std::vector<Crossing> crossings = LineCrossings(piece, a, d);
    const Crossing* before = nullptr;
    const Crossing* after = nullptr;
    for (const Crossing& c : crossings) {
        if (c.t <= middle) before = &c;
        if (c.t > middle && !after) after = &c;
    }
    if (!before || !after || before->edge == after->edge) return false;
    Vec2 entry = a + d * before->t, exit = a + d * after->t;
    size_t n = piece.size();
    // Walk the outline from just after the entry edge to the exit edge, then close along the
    // chord; the other side runs from the exit edge round to the entry edge.
    left.clear();
    right.clear();
    left.push_back(entry);
    for (size_t i = (before->edge + 1) % n;; i = (i + 1) % n) {
        left.push_back(piece[i]);
        if (i == after->edge) break;
    }
    left.push_back(exit);
    right.push_back(exit);
    for (size_t i = (after->edge + 1) % n;; i = (i + 1) % n) {
        right.push_back(piece[i]);
        if (i == before->edge) break;
    }
    right.push_back(entry);
    return true;
}

/// Drops corners that repeat their predecessor (a chord end that fell on a corner).
void DropRepeats(Polygon& polygon) {
    Polygon out;
    out.reserve(polygon.size());
    for (Vec2 p : polygon)
        if (out.empty() || Vec2::Distance(out.back(), p) > 1e-6f) out.push_back(p);
    while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
    polygon = std::move(out);
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
    double sum = 0.0;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        sum += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(sum * 0.5);
}

Vec2 PolygonCentroid(std::span<const Vec2> polygon) {
    size_t n = polygon.size();
    if (n == 0) return {};
    // Relative to the first corner, so that far-away outlines keep their precision.
    Vec2 origin = polygon[0];
    double cx = 0.0, cy = 0.0, area = 0.0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = polygon[i] - origin, q = polygon[(i + 1) % n] - origin;
        double cross = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        area += cross;
        cx += (p.x + q.x) * cross;
        cy += (p.y + q.y) * cross;
    }
    if (std::fabs(area) < 1e-12) {
        Vec2 sum;
        for (Vec2 p : polygon) sum += p;
        return sum / static_cast<float>(n);
    }
    return origin +
           Vec2{static_cast<float>(cx / (3.0 * area)), static_cast<float>(cy / (3.0 * area))};
}

Rect PolygonBounds(std::span<const Vec2> polygon) {
    if (polygon.empty()) return {};
    Vec2 lo = polygon[0], hi = polygon[0];
    for (Vec2 p : polygon) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = polygon[j], b = polygon[i];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

bool SegmentCrossesOutline(std::span<const Vec2> polygon, Vec2 a, Vec2 b) {
    size_t n = polygon.size();
    Vec2 d = b - a;
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % n], e = q - p;
        float s1 = Vec2::Cross(d, p - a), s2 = Vec2::Cross(d, q - a);
        float s3 = Vec2::Cross(e, a - p), s4 = Vec2::Cross(e, b - p);
        if (((s1 >= 0 && s2 <= 0) || (s1 <= 0 && s2 >= 0)) &&
            ((s3 >= 0 && s4 <= 0) || (s3 <= 0 && s4 >= 0)) && (s1 != 0 || s2 != 0))
            return true;
    }
    return false;
}

PolygonSplit SplitPolygon(std::span<const Vec2> polygon, Vec2 a, Vec2 b) {
    PolygonSplit out;
    if (polygon.size() < 3 || !(Vec2::Distance(a, b) > 0.0f)) return out;
    Vec2 d = b - a;
    std::vector<Crossing> crossings = LineCrossings(polygon, a, d);
    // Crossings of the whole line alternate entering and leaving; those with t in [0, 1]
    // are where the segment itself meets the outline.
    std::vector<float> onSegment;
    for (const Crossing& c : crossings)
        if (c.t >= 0.0f && c.t <= 1.0f) onSegment.push_back(c.t);
    if (onSegment.empty()) {
        // Wholly inside is entering without leaving; wholly outside is a miss.
        if (PolygonContains(polygon, a)) {
            out.outcome = SplitOutcome::Entered;
            out.entry = a;
            out.exit = b;
        }
        return out;
    }
    out.entry = a + d * onSegment.front();
    out.exit = a + d * onSegment.back();
    if (PolygonContains(polygon, a) || PolygonContains(polygon, b)) {
        out.outcome = SplitOutcome::Entered;
        return out;
    }
    out.outcome = SplitOutcome::Entered;
    std::vector<Polygon> pieces{CounterClockwise(polygon)};
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
        float t0 = crossings[k].t, t1 = crossings[k + 1].t;
        if (t0 < 0.0f || t1 > 1.0f || !(t1 > t0)) continue;
        float middle = 0.5f * (t0 + t1);
        Vec2 m = a + d * middle;
        if (!PolygonContains(polygon, m)) continue;  // a gap between two arms
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (!PolygonContains(pieces[p], m)) continue;
            Polygon left, right;
            if (!SplitAtChord(pieces[p], a, d, middle, left, right)) break;
            DropRepeats(left);
            DropRepeats(right);
            if (left.size() < 3 || right.size() < 3) break;
            pieces[p] = std::move(left);
            pieces.push_back(std::move(right));
            break;
        }
    }
    if (pieces.size() < 2) return out;
    out.outcome = SplitOutcome::Split;
    out.pieces = std::move(pieces);
    return out;
}

Polygon TransformPolygon(std::span<const Vec2> polygon, const Affine2& map) {
    Polygon out;
    out.reserve(polygon.size());
    for (Vec2 p : polygon) out.push_back(map.Apply(p));
    return out;
}

}  // namespace eng
