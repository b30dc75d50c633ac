// The drawing module's registrations.
#include "engine/drawing/drawing_components.h"

#include "engine/core/registry.h"
#include "engine/drawing/drawn_path.h"
#include "engine/drawing/path_follower.h"
#include "engine/drawing/stroke_collider_2d.h"
#include "engine/drawing/stroke_drawer.h"

namespace eng {

// Makes the module's four component types known to the one global registry, with one Register call
// for each; a type added to the module needs its own call.
void RegisterDrawingComponents() {
    auto& registry = Registry::Global();
    registry.Register<StrokeDrawer>();
    registry.Register<StrokeCollider2D>();
    registry.Register<DrawnPath>();
    registry.Register<PathFollower>();
}

}  // namespace eng
