// The render module's registrations.
#include "engine/render/render_components.h"

#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/polygon_sprite_renderer.h"
#include "engine/render/sprite_frame_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace eng {

// Hands eight component types to the global registry, one Register call each, and keeps no state
// of its own, so a repeated call depends on Registry accepting a type it already holds; a further
// type needs its own call here.
void RegisterRenderComponents() {
    auto& registry = Registry::Global();
    registry.Register<Camera>();
    registry.Register<SpriteRenderer>();
    registry.Register<PolygonSpriteRenderer>();
    registry.Register<LineRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<Animator>();
    registry.Register<SpriteFrameAnimation>();
}

}  // namespace eng
