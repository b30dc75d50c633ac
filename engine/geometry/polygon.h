// Simple polygons in the plane: area, centroid, bounds, containment, and splitting a polygon
// along a straight segment that crosses it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

using Polygon = std::vector<Vec2>;

/// Area, positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> polygon);
/// The centre of the area (the mean of the corners when the area is zero).
Vec2 PolygonCentroid(std::span<const Vec2> polygon);
/// The axis-aligned box around the corners (empty rect at the origin for no corners).
Rect PolygonBounds(std::span<const Vec2> polygon);
/// Even-odd containment; points on the edge may fall either way.
bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);
/// Does the segment a–b touch or cross any edge of the outline?
bool SegmentCrossesOutline(std::span<const Vec2> polygon, Vec2 a, Vec2 b);

/// How a segment met a polygon.
enum class SplitOutcome {
    Missed,   // no edge crossed
    Entered,  // the segment starts or ends inside: it cuts nothing
    Split,    // every stretch of the segment inside the polygon cut it
};

struct PolygonSplit {
    SplitOutcome outcome = SplitOutcome::Missed;
    /// Counter-clockwise pieces when split; empty otherwise.
    std::vector<Polygon> pieces;
    /// Where the segment first enters and last leaves the polygon (when it met it).
    Vec2 entry;
    Vec2 exit;
};

/// Splits a simple polygon (either winding) along the segment a–b. The segment must cross
/// the whole polygon: with an end inside it the polygon stays whole (Entered). A concave
/// polygon that the segment crosses several times falls into several pieces. The result only
/// depends on the input numbers, so the same cut always gives the same pieces.
PolygonSplit SplitPolygon(std::span<const Vec2> polygon, Vec2 a, Vec2 b);

/// The polygon mapped by an affine transform (the winding flips with a mirroring map).
Polygon TransformPolygon(std::span<const Vec2> polygon, const Affine2& map);

}  // namespace eng
