// Polyline triangulation.
#include "engine/render/line_mesh.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kMiterLimit = 2.0f;  // times the half width before a join is flattened

Vec2 Normal(Vec2 from, Vec2 to) {
    // The normal is the direction turned a quarter: (1, 0) gives (0, 1). Callers pass distinct
    // points, as BuildLineMesh drops near duplicates first.
    Vec2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

void AddCap(LineMesh& mesh, const StripPoint& p, Vec2 outward, int segments) {
    int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({p.position, p.color, {0.5f, 0.5f}});
    float half = p.width * 0.5f;
    // The fan starts a quarter turn before the outward direction and covers half a circle. For
    // outward (1, 0) it runs from -90 to 90 degrees. The segment count must be above zero, since
    // it divides the angle.
    float base = std::atan2(outward.y, outward.x) - kPi * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        float a = base + kPi * static_cast<float>(i) / static_cast<float>(segments);
        mesh.vertices.push_back(
            {p.position + Vec2{std::cos(a), std::sin(a)} * half, p.color, {0.5f, 0.5f}});
        // Rim point i sits at index centre + 1 + i, so this triangle joins the previous rim point
        // to the one just added.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {centre, centre + i, centre + i + 1});
    }
}

}  // namespace

void BuildLineMesh(const std::vector<StripPoint>& input, bool loop, int capSegments,
                   LineMesh& mesh) {
    std::vector<StripPoint> points;
    points.reserve(input.size());
    for (const auto& p : input)
        if (points.empty() || (p.position - points.back().position).SqrLength() > 1e-4f)
            points.push_back(p);
    // A loop whose last point repeats the first would have a closing segment of no length, and so
    // no usable normal.
    if (loop && points.size() > 2 &&
        (points.front().position - points.back().position).SqrLength() <= 1e-4f)
        points.pop_back();
    const size_t n = points.size();
    if (n < 2) return;
    loop = loop && n > 2;

    // Indices count from the start of the whole mesh, so the strip can be appended after vertices
    // already there.
    const int first = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const StripPoint& p = points[i];
        bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
        Vec2 prev = points[(i + n - 1) % n].position, next = points[(i + 1) % n].position;
        Vec2 offset;
        float half = p.width * 0.5f;
        if (hasPrev && hasNext) {
            Vec2 n0 = Normal(prev, p.position), n1 = Normal(p.position, next);
            Vec2 miter = (n0 + n1).Normalized();
            // Dividing by this cosine keeps the strip's full width through the bend. A 90 degree
            // turn gives 0.71 and an offset of 1.41 half widths; turns beyond 120 degrees fall
            // under 0.5 and use the outgoing normal instead.
            float cosHalf = Vec2::Dot(miter, n1);
            if (miter.SqrLength() < 0.5f || cosHalf < 1.0f / kMiterLimit)
                offset = n1 * half;  // a hairpin: bevel
            else
                offset = miter * (half / cosHalf);
        } else {
            offset = (hasNext ? Normal(p.position, next) : Normal(prev, p.position)) * half;
        }
        mesh.vertices.push_back({p.position + offset, p.color, {0.0f, 0.0f}});
        mesh.vertices.push_back({p.position - offset, p.color, {0.0f, 1.0f}});
    }
    size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // The modulo joins the last pair of vertices to the first in a loop; an open strip stops
        // one segment earlier and does not wrap.
        int a = first + static_cast<int>(2 * i), b = first + static_cast<int>(2 * ((i + 1) % n));
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    if (!loop && capSegments > 0) {
        AddCap(mesh, points.front(), (points.front().position - points[1].position).Normalized(),
               capSegments);
        AddCap(mesh, points.back(), (points.back().position - points[n - 2].position).Normalized(),
               capSegments);
    }
}

}  // namespace eng
