// Turns a polyline with a width and colour at each point into screen-space triangles:
// mitred joins (bevelled past a limit) and optional round caps. Lines and trails use it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace eng {

struct StripPoint {
    Vec2 position;  // screen pixels
    float width = 1.0f;
    Color color;
};

struct LineMesh {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

/// Appends the strip; points closer than a hundredth of a pixel to the previous one are
/// skipped. `capSegments` > 0 rounds both ends with that many segments (ignored for loops).
void BuildLineMesh(const std::vector<StripPoint>& points, bool loop, int capSegments,
                   LineMesh& mesh);

}  // namespace eng
