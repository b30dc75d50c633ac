// DrawnPath: lengths and points along it, in world units.
#include "engine/drawing/drawn_path.h"

#include "engine/core/game_object.h"
#include "engine/geometry/stroke_shape.h"

namespace eng {

std::vector<Vec2> DrawnPath::WorldPoints() const {
    std::vector<Vec2> out;
    const Affine2& m = transform().localToWorld();
    for (Vec2 p : points) out.push_back(m.Apply(p));
    return out;
}

float DrawnPath::Length() const {
    return PolylineLength(WorldPoints());
}

Vec2 DrawnPath::PointAt(float distance, Vec2* direction) const {
    return PointAlong(WorldPoints(), distance, direction);
}

}  // namespace eng
