// What an interface graphic needs while it draws: the backend, its world and the canvas scale.
#pragma once

#include "engine/core/math.h"
#include "engine/render/render_backend.h"
#include "engine/text/text_content.h"

namespace eng {

class World;

struct UiDrawContext {
    RenderBackend& backend;
    World& world;
    /// Screen pixels per canvas unit.
    float scale = 1.0f;
};

/// The unit-square affine for DrawQuad over a box of an element (see UnitQuadOver).
inline Affine2 QuadOverRect(const Affine2& localToScreen, Rect rect) {
    return UnitQuadOver(localToScreen, rect);
}

}  // namespace eng
