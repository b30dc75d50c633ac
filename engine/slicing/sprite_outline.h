// The outline of a sprite's picture, in the sprite's own units around its pivot (the space of
// Sprite::LocalRect): exact for vector shapes, traced from the alpha channel for pictures.
#pragma once

#include <vector>

#include "engine/geometry/polygon.h"
#include "engine/render/sprite.h"

namespace eng {

struct OutlineSettings {
    /// Alpha (0..1) from which a pixel counts as part of the picture.
    float alphaThreshold = 0.3f;
    /// How far, in pixels, the simplified outline may stray from the traced one.
    float tolerance = 1.0f;
    /// Corners an outline keeps at most.
    int maxPoints = 40;
    /// Islands smaller than this share of the largest are dropped, in 0..1.
    float minIslandShare = 0.02f;
};

/// The outer outlines of the vector shape (one polygon), counter-clockwise.
std::vector<Polygon> ShapeOutline(const ShapeDesc& shape);
/// The outer outlines of the picture's opaque islands, largest first, counter-clockwise;
/// holes are left out (the picture shows them transparent anyway).
std::vector<Polygon> TracePictureOutline(const PixelImage& image, Rect localRect,
                                         const OutlineSettings& settings);
/// The shape's outline for shape sprites, else the traced one. Traced outlines are kept per
/// sprite and settings, so many objects showing one emoji trace it once.
std::vector<Polygon> SpriteOutline(const SpritePtr& sprite, const OutlineSettings& settings,
                                   bool traceShapes = false);

}  // namespace eng
