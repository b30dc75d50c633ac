// Trails: sampled in LateUpdate (after the object moved), drawn from the object backwards.
#include "engine/render/trail_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// Keeps a queue of timed positions and draws them as a ribbon that changes width and colour with
// age. LateUpdate drops expired points and adds new ones; Draw turns what is left into a strip,
// then a mesh. Both use the same world clock, so a point's age means the same in each.
void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    Renderer::Reflect(t);
    t.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("capVertices", &TrailRenderer::capVertices)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
    double now = world().time().time;
    // The oldest point is in front, so the loop can end at the first one still young enough. This
    // runs before the emitting check so that a trail no longer emitting still fades out.
    while (!points_.empty() && now - points_.front().born > static_cast<double>(time))
        points_.pop_front();
    if (!emitting) return;
    Vec2 here = transform().position().xy();
    if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

bool TrailRenderer::GetWorldBounds(Rect& bounds) const {
    if (points_.empty()) return false;
    Vec2 lo = transform().position().xy(), hi = lo;
    for (const auto& p : points_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    }
    // Points lie on the ribbon's centre line, so half the wider end is added on every side: widths
    // 0.2 and 0 give 0.1.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    bounds = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
    return true;
}

void TrailRenderer::Draw(RenderContext& context) {
    if (points_.empty() || time <= 0.0f) return;
    double now = world().time().time;
    strip_.clear();
    auto add = [&](Vec2 p, double born) {
        // Age as a share of the lifetime: with time 0.5, a point 0.25 s old gives t = 0.5, halfway
        // between start and end values.
        float t = mathf::Clamp01(static_cast<float>((now - born) / static_cast<double>(time)));
        strip_.push_back({context.ToScreen(p),
                          mathf::Lerp(startWidth, endWidth, t) * context.pixelsPerUnit,
                          Color::Lerp(startColor, endColor, t)});
    };
    // Joins the ribbon to the object, which may have moved less than minVertexDistance since the
    // last stored point.
    if (emitting) add(transform().position().xy(), now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
    mesh_.Clear();
    BuildLineMesh(strip_, false, capVertices, mesh_);
    context.backend.DrawTriangles(nullptr, mesh_.vertices, mesh_.indices);
}

}  // namespace eng
