// Vector shapes drawn into pictures by our own anti-aliased rasteriser: rectangles, rounded
// rectangles, circles, ellipses and polygons, with fill or gradient and an inner outline.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_backend.h"

namespace eng {

enum class ShapeKind { Rect, RoundedRect, Circle, Ellipse, Polygon };

struct ShapeGradient {
    bool enabled = false;
    Color from = Color::White();
    Color to = Color::White();
    /// Direction the colour runs from `from` to `to`: 0 left to right, 90 bottom to top.
    float angle = 90.0f;
};

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 size{1.0f, 1.0f};     // world units (polygons: their points' bounding box)
    float radius = 0.0f;       // corner radius of rounded rectangles, world units
    std::vector<Vec2> points;  // polygon corners in world units, around the shape's origin
    Color fill = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;  // world units, drawn inside the edge
    ShapeGradient gradient;
    float pixelsPerUnit = 100.0f;
};

struct RasterizedShape {
    PixelImage image;
    /// Where the shape's origin falls in the picture, 0..1 from the bottom-left.
    Vec2 pivot{0.5f, 0.5f};
};

/// Draws the shape with one pixel of transparent margin around it so its edge stays smooth.
RasterizedShape RasterizeShape(const ShapeDesc& shape);
/// The size of RasterizeShape's picture and its pivot, without drawing it; false for a shape
/// without area.
bool ShapePictureLayout(const ShapeDesc& shape, int& width, int& height, Vec2& pivot);
/// Part of the shape as shown on screen: RasterizeShape's picture stretched over `picture`
/// (screen pixels), drawn directly at that size for the screen pixels of `window` only. A
/// shape shown far larger than its picture (a background) is drawn sharp this way, and
/// without keeping what lies off screen.
PixelImage RasterizeShapeWindow(const ShapeDesc& shape, Rect picture, PixelRect window);

}  // namespace eng

ENG_ENUM_NAMES(eng::ShapeKind, "rect", "rounded-rect", "circle", "ellipse", "polygon");
