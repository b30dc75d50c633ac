// Line drawing: width and colour run from the start to the end along the line's length.
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"

namespace eng {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    Renderer::Reflect(t);
    t.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("capVertices", &LineRenderer::capVertices)
        .Method("SetPositionCount", &LineRenderer::SetPositionCount)
        .Method("SetPosition", &LineRenderer::SetPosition)
        .Method("SetWidth", &LineRenderer::SetWidth)
        .Method("SetColor", &LineRenderer::SetColor);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; cast directly to size_t it would ask for an enormous
    // array. Growing keeps the existing points.
    positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // An index outside the current count is ignored and does not grow the line, so
    // SetPositionCount has to come first.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(positions.size());
    const Affine2& m = transform().localToWorld();
    // The z coordinate is dropped here, so bounds and drawing both work in the plane.
    for (const Vec3& p : positions) out.push_back(useWorldSpace ? p.xy() : m.Apply(p.xy()));
    return out;
}

bool LineRenderer::GetWorldBounds(Rect& bounds) const {
    std::vector<Vec2> points = WorldPoints();
    if (points.empty()) return false;
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The points mark the middle of the line, so the box grows by half the larger width on every
    // side: widths 0.2 and 0.4 give a pad of 0.2. A single point still yields a box, although Draw
    // needs two.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    bounds = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
    return true;
}

void LineRenderer::Draw(RenderContext& context) {
    std::vector<Vec2> points = WorldPoints();
    if (points.size() < 2) return;
    float total = 0.0f;
    // The closing segment of a loop is not part of the length. Width and colour therefore reach
    // their end values at the last point and run back to the start values along the closing
    // segment.
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    strip_.clear();
    float along = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += Vec2::Distance(points[i - 1], points[i]);
        // Progress follows distance, not point count: points at x = 0, 1 and 4 get t = 0, 0.25 and
        // 1. If all points coincide the total is zero and t stays 0.
        float t = total > 0.0f ? along / total : 0.0f;
        // Width is scaled by pixels per unit alone, so the object's own scale moves local points
        // apart without thickening the line.
        strip_.push_back({context.ToScreen(points[i]),
                          mathf::Lerp(startWidth, endWidth, t) * context.pixelsPerUnit,
                          Color::Lerp(startColor, endColor, t)});
    }
    // The strip and mesh are members that are cleared and refilled, which lets their memory be
    // reused between draws. BuildLineMesh appends, so without this the previous frame's triangles
    // would be drawn again.
    mesh_.Clear();
    BuildLineMesh(strip_, loop, capVertices, mesh_);
    context.backend.DrawTriangles(nullptr, mesh_.vertices, mesh_.indices);
}

}  // namespace eng
