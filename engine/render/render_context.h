// What a world-space renderer needs while it draws: the backend, the camera being drawn
// and the transform from world units to that camera's screen pixels.
#pragma once

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace eng {

class Camera;
class World;

struct RenderContext {
    RenderBackend& backend;
    World& world;
    const Camera& camera;
    /// World units → screen pixels (y flipped: world up is screen up).
    Affine2 worldToScreen;
    /// Screen pixels per world unit at this camera's zoom.
    float pixelsPerUnit = 1.0f;

    Vec2 ToScreen(Vec2 world) const { return worldToScreen.Apply(world); }
    /// The unit-square affine for DrawQuad that puts a picture over `localRect` (x left,
    /// y bottom, in local units, y up) of an object placed by `localToWorld`; the picture's
    /// top edge lands on the rect's top edge.
    Affine2 QuadToScreen(const Affine2& localToWorld, Rect localRect) const {
        Affine2 unitToLocal{localRect.width,   0.0f,        0.0f,
                            -localRect.height, localRect.x, localRect.y + localRect.height};
        return worldToScreen * localToWorld * unitToLocal;
    }
};

}  // namespace eng
