// Sprite outlines: shapes give their corners (arcs as short segments), pictures are traced
// with marching squares at pixel centres and simplified.
#include "engine/slicing/sprite_outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/geometry/contour_trace.h"

namespace eng {
namespace {

// Turns a sprite into closed polygons in its own units. SpriteOutline picks the path: a shape
// sprite whose picture could be made gets computed corners from ShapeOutline, while pictures, and
// shapes when tracing is asked for, go through TracePictureOutline. Traced results are kept in a
// static cache keyed by sprite address and settings.
constexpr int kArcSegments = 6;  // per rounded corner
constexpr int kCircleSegments = 40;

// Adds a quarter turn, counter-clockwise, with both ends included: 6 segments give 7 points, 15
// degrees apart.
void AddArc(Polygon& out, Vec2 centre, Vec2 radii, float fromDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a =
            (fromDegrees + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kDeg2Rad;
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

Polygon Ellipse(Vec2 centre, Vec2 radii) {
    Polygon out;
    // Stops before the full turn, since the polygon closes itself and point 40 would repeat point
    // 0. The steps are 9 degrees.
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kCircleSegments);
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return out;
}

// Every setting that affects tracing belongs in the key and in the comparison; one left out would
// let two different outlines share an entry.
struct CacheKey {
    const Sprite* sprite;
    float threshold, tolerance, share;
    int maxPoints;
    bool operator<(const CacheKey& o) const {
        return std::tie(sprite, threshold, tolerance, share, maxPoints) <
               std::tie(o.sprite, o.threshold, o.tolerance, o.share, o.maxPoints);
    }
};

struct CacheEntry {
    // Weak, so the cache does not keep a sprite alive, and a lookup can tell whether the address
    // still belongs to the sprite that was traced.
    std::weak_ptr<const Sprite> owner;
    std::vector<Polygon> outlines;
};

}  // namespace

std::vector<Polygon> ShapeOutline(const ShapeDesc& shape) {
    Vec2 half = shape.size * 0.5f;
    switch (shape.kind) {
        case ShapeKind::Rect:
            return {{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
        case ShapeKind::RoundedRect: {
            // The radius is held to half the shorter side: size 2 by 1 with radius 0.8 gives 0.5.
            float r = std::clamp(shape.radius, 0.0f, std::min(half.x, half.y));
            if (r <= 0.0f)
                return {
                    {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
            Polygon out;
            // The arcs go counter-clockwise from the bottom-right corner. No straight edges are
            // added: each one is the join between the end of one arc and the start of the next.
            AddArc(out, {half.x - r, -half.y + r}, {r, r}, -90.0f, kArcSegments);
            AddArc(out, {half.x - r, half.y - r}, {r, r}, 0.0f, kArcSegments);
            AddArc(out, {-half.x + r, half.y - r}, {r, r}, 90.0f, kArcSegments);
            AddArc(out, {-half.x + r, -half.y + r}, {r, r}, 180.0f, kArcSegments);
            return {out};
        }
        case ShapeKind::Circle: {
            // The circle fits the shorter side: size 2 by 1 gives radius 0.5.
            float r = std::min(half.x, half.y);
            return {Ellipse({}, {r, r})};
        }
        case ShapeKind::Ellipse:
            return {Ellipse({}, half)};
        case ShapeKind::Polygon: {
            Polygon out = shape.points;
            if (SignedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
            return {out};
        }
    }
    return {};
}

std::vector<Polygon> TracePictureOutline(const PixelImage& image, Rect localRect,
                                         const OutlineSettings& settings) {
    std::vector<Polygon> out;
    if (image.empty()) return out;
    SampleGrid grid;
    grid.width = image.width;
    grid.height = image.height;
    grid.values.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // The fourth byte of each pixel is its alpha. At the default threshold of 0.3, a value of 77
    // (0.302) lies above it and 76 (0.298) below.
    for (size_t i = 0; i < grid.values.size(); ++i)
        grid.values[i] = static_cast<float>(image.rgba[i * 4 + 3]) / 255.0f;
    std::vector<TracedOutline> traced = TraceOutlines(grid, settings.alphaThreshold);
    // The largest island must be known before any can be dropped. Areas here are in square pixels:
    // with a largest of 10000 and a share of 0.02, islands under 200 go.
    float largest = 0.0f;
    for (const auto& t : traced)
        if (!t.hole) largest = std::max(largest, std::fabs(SignedArea(t.points)));
    // Sample (x, y) is the centre of pixel (x, y); rows run down, local y runs up.
    float sx = localRect.width / static_cast<float>(image.width);
    float sy = localRect.height / static_cast<float>(image.height);
    // Half a pixel is added because samples sit at pixel centres. For 100 by 100 pixels over a
    // centred unit square, sample (0, 0) lands at (-0.495, 0.495), the top left.
    Affine2 toLocal{
        sx, 0.0f, 0.0f, -sy, localRect.x + 0.5f * sx, localRect.y + localRect.height - 0.5f * sy};
    for (const auto& t : traced) {
        if (t.hole || std::fabs(SignedArea(t.points)) < largest * settings.minIslandShare) continue;
        // Simplified before the mapping to local units, because the tolerance is in pixels. The
        // limit is never below three corners, the fewest that enclose an area.
        Polygon simple = SimplifyLoopTo(t.points, settings.tolerance,
                                        static_cast<size_t>(std::max(settings.maxPoints, 3)));
        Polygon local = TransformPolygon(simple, toLocal);
        // The mapping flips y and so reverses the winding; this restores counter-clockwise order.
        if (SignedArea(local) < 0.0f) std::reverse(local.begin(), local.end());
        if (local.size() >= 3) out.push_back(std::move(local));
    }
    return out;
}

std::vector<Polygon> SpriteOutline(const SpritePtr& sprite, const OutlineSettings& settings,
                                   bool traceShapes) {
    if (!sprite) return {};
    if (const ShapeDesc* shape = sprite->shape(); shape && !traceShapes && sprite->ok())
        return ShapeOutline(*shape);
    static std::map<CacheKey, CacheEntry> cache;
    CacheKey key{sprite.get(), settings.alphaThreshold, settings.tolerance, settings.minIslandShare,
                 settings.maxPoints};
    if (auto it = cache.find(key); it != cache.end()) {
        // A matching address is not enough, as a new sprite can be allocated where a destroyed one
        // was. An expired owner locks to null and fails the comparison.
        if (it->second.owner.lock() == sprite) return it->second.outlines;
        cache.erase(it);  // a new sprite where a dead one was
    }
    // Dead entries are swept only on a miss, when a slow trace follows anyway; hits skip the scan.
    std::erase_if(cache, [](const auto& e) { return e.second.owner.expired(); });
    std::vector<Polygon> outlines =
        TracePictureOutline(sprite->pixels(), sprite->LocalRect(), settings);
    cache[key] = {sprite, outlines};
    return outlines;
}

}  // namespace eng
