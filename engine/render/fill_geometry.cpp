// Fill regions: a strip cut from one side, or a pie swept around the centre.
#include "engine/render/fill_geometry.h"

#include <cmath>

namespace eng {
namespace {

void AddQuad(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
    out.insert(
        out.end(),
        {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}});
}

/// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 SquareEdgePoint(float degrees) {
    float r = degrees * kDeg2Rad;
    Vec2 dir{std::sin(r), std::cos(r)};
    float scale = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return {0.5f + dir.x * scale, 0.5f + dir.y * scale};
}

float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Top:
            return 0.0f;
        case FillOrigin::Right:
            return 90.0f;
        case FillOrigin::Bottom:
            return 180.0f;
        case FillOrigin::Left:
            return 270.0f;
    }
    return 0.0f;
}

void BuildRadial(const FillSettings& fill, float amount, std::vector<Vec2>& out) {
    const Vec2 centre{0.5f, 0.5f};
    float start = OriginAngle(fill.origin);
    float sweep = amount * 360.0f * (fill.clockwise ? 1.0f : -1.0f);
    // Break the sweep at every corner it passes so each triangle has a straight outer edge.
    std::vector<float> angles{start};
    float step = fill.clockwise ? 1.0f : -1.0f;
    float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f);
    if (fill.clockwise)
        corner += 90.0f;
    else if (corner >= start)
        corner -= 90.0f;
    for (int i = 0; i < 5; ++i) {
        float next = corner + step * 90.0f * static_cast<float>(i);
        if ((next - start) * step >= std::fabs(sweep)) break;
        if (next != start) angles.push_back(next);
    }
    angles.push_back(start + sweep);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = SquareEdgePoint(angles[i]);
        Vec2 b = SquareEdgePoint(angles[i + 1]);
        // Counter-clockwise winding is not needed by the renderer; keep a consistent order anyway.
        out.insert(out.end(), {centre, a, b});
    }
}

}  // namespace

void BuildFillTriangles(const FillSettings& fill, std::vector<Vec2>& out) {
    float amount = mathf::Clamp01(fill.amount);
    if (fill.method == FillMethod::None || amount >= 1.0f) {
        AddQuad(out, {0, 0}, {1, 1});
        return;
    }
    if (amount <= 0.0f) return;
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == FillOrigin::Right)
                AddQuad(out, {1.0f - amount, 0}, {1, 1});
            else
                AddQuad(out, {0, 0}, {amount, 1});
            break;
        case FillMethod::Vertical:
            if (fill.origin == FillOrigin::Top)
                AddQuad(out, {0, 1.0f - amount}, {1, 1});
            else
                AddQuad(out, {0, 0}, {1, amount});
            break;
        case FillMethod::Radial360:
            BuildRadial(fill, amount, out);
            break;
        case FillMethod::None:
            break;
    }
}

}  // namespace eng
