// Anti-aliased shape rasteriser. Each pixel measures its signed distance to the shape's
// edge (negative inside), which gives a smooth one-pixel edge, an inner outline band and
// gradients from the same pass.
#include "engine/render/shape_rasterizer.h"

#include <cmath>

namespace eng {
namespace {

// Turns a shape description into a picture by measuring each pixel centre's distance to the edge,
// in pixels. RasterizeShape scales the bounds by pixels per unit, sizes the picture, then picks
// one distance function per kind. Coverage turns that distance into alpha, and the same distance
// shifted by the outline width separates fill from outline. The pivot records where the shape's
// origin landed. A shape without area returns early with no picture drawn.
constexpr int kMargin = 1;
constexpr int kMaxSide = 4096;

float Coverage(float distance) {
    // The ramp is one pixel wide and centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and
    // 0.5 gives 0.
    return mathf::Clamp01(0.5f - distance);
}

float BoxDistance(Vec2 p, Vec2 half) {
    Vec2 q{std::fabs(p.x) - half.x, std::fabs(p.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // Outside, the positive parts give the distance to the nearest side or corner; inside they are
    // zero and the less negative axis gives the nearest side. With half {10, 5}, p {13, 9} gives 5
    // and the centre gives -5.
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f);
}

float RoundedBoxDistance(Vec2 p, Vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // The box shrinks by the radius and the subtraction pushes its edge back out, rounding the
    // corners. The clamp above keeps the shrunken box from having negative sides.
    return BoxDistance(p, {half.x - radius, half.y - radius}) - radius;
}

float EllipseDistance(Vec2 p, Vec2 radii) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return 1e9f;
    // First-order estimate: the implicit function over its gradient length. Exact on the
    // edge, which is all the anti-aliasing needs.
    Vec2 k0{p.x / radii.x, p.y / radii.y};
    Vec2 k1{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)};
    float l0 = k0.Length(), l1 = k1.Length();
    // At the centre both lengths are zero and the division below would be 0/0. The nearest edge
    // there is the shorter radius away.
    if (l1 < 1e-6f) return -std::min(radii.x, radii.y);
    return l0 * (l0 - 1.0f) / l1;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& points) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[j], b = points[i];
        Vec2 e = b - a, w = p - a;
        float len2 = e.SqrLength();
        // Repeated points make an edge of length zero; t = 0 then measures to the point itself
        // instead of dividing by zero.
        float t = len2 > 0.0f ? std::clamp(Vec2::Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (w - e * t).SqrLength());
        // Each edge crossed to the right of p flips the state, so an odd count means inside.
        // Comparing with > on both ends counts a shared corner once and skips horizontal edges,
        // which keeps b.y - a.y from being zero here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

/// The shape's picture as a function: the layout of RasterizeShape's picture (size, where the
/// shape sits in it) and the colour at any point of it.
struct ShapeSampler {
    const ShapeDesc& shape;
    std::vector<Vec2> polygon;
    Vec2 lo, hi;
    int width = 0;
    int height = 0;
    Vec2 offset, half, centre, dir;
    float radius = 0.0f, outline = 0.0f, reach = 0.0f;

    explicit ShapeSampler(const ShapeDesc& s) : shape(s) {}

    /// False when the shape has no area.
    bool Layout() {
        const float ppu = shape.pixelsPerUnit > 0.0f ? shape.pixelsPerUnit : 100.0f;
        // Local bounds of the shape in world units, and the same corners in pixels.
        lo = {-shape.size.x * 0.5f, -shape.size.y * 0.5f};
        hi = {shape.size.x * 0.5f, shape.size.y * 0.5f};
        if (shape.kind == ShapeKind::Polygon) {
            if (shape.points.size() < 3) return false;
            lo = hi = shape.points[0];
            for (Vec2 p : shape.points) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            for (Vec2 p : shape.points) polygon.push_back(p * ppu);
        }
        Vec2 extent = (hi - lo) * ppu;
        if (!(extent.x > 0.0f) || !(extent.y > 0.0f)) return false;
        width = std::min(kMaxSide, static_cast<int>(std::ceil(extent.x)) + 2 * kMargin);
        height = std::min(kMaxSide, static_cast<int>(std::ceil(extent.y)) + 2 * kMargin);
        // The shape sits centred in the picture; this is where its bottom-left corner falls.
        offset = {(static_cast<float>(width) - extent.x) * 0.5f,
                  (static_cast<float>(height) - extent.y) * 0.5f};
        half = extent * 0.5f;
        centre = (lo + hi) * 0.5f * ppu;
        lo = lo * ppu;
        hi = hi * ppu;
        radius = shape.radius * ppu;
        outline = shape.outline.a > 0.0f ? shape.outlineWidth * ppu : 0.0f;
        dir = {std::cos(shape.gradient.angle * kDeg2Rad),
               std::sin(shape.gradient.angle * kDeg2Rad)};
        reach = std::fabs(half.x * dir.x) + std::fabs(half.y * dir.y);
        return true;
    }

    /// The colour at picture point (u, v) (pixels from the top-left, y down); `pixelsPerPicture`
    /// is how many output pixels one picture pixel spans, which sets the width of the smooth
    /// edge. False where the point is transparent.
    bool Sample(float u, float v, float pixelsPerPicture, Color& out) const {
        // The point in pixels of shape space, y up, origin at the shape's local origin.
        Vec2 p{lo.x + (u - offset.x), hi.y - (v - offset.y)};
        Vec2 fromCentre = p - centre;
        float d = 0.0f;
        switch (shape.kind) {
            case ShapeKind::Rect:
                d = BoxDistance(fromCentre, half);
                break;
            case ShapeKind::RoundedRect:
                d = RoundedBoxDistance(fromCentre, half, radius);
                break;
            case ShapeKind::Circle:
                d = fromCentre.Length() - std::min(half.x, half.y);
                break;
            case ShapeKind::Ellipse:
                d = EllipseDistance(fromCentre, half);
                break;
            case ShapeKind::Polygon:
                d = PolygonDistance(p, polygon);
                break;
        }
        float outer = Coverage(d * pixelsPerPicture);
        if (outer <= 0.0f) return false;
        Color fill = shape.fill;
        if (shape.gradient.enabled) {
            float t = reach > 0.0f
                          ? mathf::Clamp01((Vec2::Dot(fromCentre, dir) / reach + 1.0f) * 0.5f)
                          : 0.5f;
            fill = Color::Lerp(shape.gradient.from, shape.gradient.to, t);
        }
        float inner = outline > 0.0f ? Coverage((d + outline) * pixelsPerPicture) : outer;
        float fillAlpha = fill.a * inner;
        float bandAlpha = shape.outline.a * (outer - inner);
        float alpha = fillAlpha + bandAlpha;
        if (alpha <= 0.0f) return false;
        out = {(fill.r * fillAlpha + shape.outline.r * bandAlpha) / alpha,
               (fill.g * fillAlpha + shape.outline.g * bandAlpha) / alpha,
               (fill.b * fillAlpha + shape.outline.b * bandAlpha) / alpha, alpha};
        return true;
    }
};

}  // namespace

RasterizedShape RasterizeShape(const ShapeDesc& shape) {
    RasterizedShape out;
    ShapeSampler sampler(shape);
    if (!sampler.Layout()) return out;
    const int width = sampler.width, height = sampler.height;
    out.image = PixelImage(width, height);
    Color c;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (sampler.Sample(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, 1.0f,
                               c))
                out.image.Set(px, py, c);
    out.pivot = {(sampler.offset.x - sampler.lo.x) / static_cast<float>(width),
                 (sampler.offset.y - sampler.lo.y) / static_cast<float>(height)};
    return out;
}

bool ShapePictureLayout(const ShapeDesc& shape, int& width, int& height, Vec2& pivot) {
    ShapeSampler sampler(shape);
    if (!sampler.Layout()) return false;
    width = sampler.width;
    height = sampler.height;
    pivot = {(sampler.offset.x - sampler.lo.x) / static_cast<float>(width),
             (sampler.offset.y - sampler.lo.y) / static_cast<float>(height)};
    return true;
}

PixelImage RasterizeShapeWindow(const ShapeDesc& shape, Rect picture, PixelRect window) {
    ShapeSampler sampler(shape);
    if (!sampler.Layout() || window.width <= 0 || window.height <= 0 || !(picture.width > 0.0f) ||
        !(picture.height > 0.0f))
        return {};
    const float perX = static_cast<float>(sampler.width) / picture.width;
    const float perY = static_cast<float>(sampler.height) / picture.height;
    const float pixelsPerPicture = 2.0f / (perX + perY);
    PixelImage image(window.width, window.height);
    Color c;
    for (int y = 0; y < window.height; ++y) {
        const float v = (static_cast<float>(window.y + y) + 0.5f - picture.y) * perY;
        for (int x = 0; x < window.width; ++x) {
            const float u = (static_cast<float>(window.x + x) + 0.5f - picture.x) * perX;
            if (sampler.Sample(u, v, pixelsPerPicture, c)) image.Set(x, y, c);
        }
    }
    return image;
}

}  // namespace eng
