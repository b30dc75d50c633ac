// The solid shape of a drawn stroke: a quad along every segment (the width running from the
// start width to the end width along the length), a wedge filling the outside of every bend,
// and round ends. Colliders are built from these pieces and the mass is measured on them, so
// the mass and centre of mass are those the physics sees.
#pragma once

#include <vector>

#include "engine/geometry/polygon.h"

namespace eng {

struct StrokePiece {
    bool circle = false;
    Polygon polygon;  // counter-clockwise, convex
    Vec2 centre;      // circles
    float radius = 0.0f;
};

/// Pieces for the polyline; one point is a dot (a circle of the start width).
std::vector<StrokePiece> StrokePieces(const std::vector<Vec2>& points, float startWidth,
                                      float endWidth, bool roundEnds = true);

struct StrokeMass {
    float area = 0.0f;
    Vec2 centroid;
};
StrokeMass MeasureStroke(const std::vector<StrokePiece>& pieces);

/// Length of the polyline.
float PolylineLength(const std::vector<Vec2>& points);
/// The point `distance` along the polyline (clamped to its ends) and the direction there.
Vec2 PointAlong(const std::vector<Vec2>& points, float distance, Vec2* direction = nullptr);

}  // namespace eng
