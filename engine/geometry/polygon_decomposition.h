// Splitting a simple polygon into convex pieces small enough for the physics engine.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// Twice the signed area: positive for a counter-clockwise outline.
float SignedDoubleArea(std::span<const Vec2> polygon);
bool IsConvex(std::span<const Vec2> polygon);

/// Convex pieces (counter-clockwise, at most `maxVertices` corners each) covering a simple
/// polygon given in either winding. Repeated and collinear corners are dropped first; an
/// outline with no area gives no pieces. A self-crossing outline gives the pieces that could
/// be cut from it.
std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> polygon, int maxVertices = 8);

}  // namespace eng
