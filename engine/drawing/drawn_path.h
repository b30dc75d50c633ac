// A path drawn with the finger, kept in its object's local space: something can follow it
// (PathFollower), and its length and points are there for the level to read.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace eng {

class DrawnPath : public Component {
  public:
    std::vector<Vec2> points;

    static void Reflect(TypeBuilder<DrawnPath>& t) { t.Field("points", &DrawnPath::points); }

    float Length() const;
    /// The world point `distance` along the path (clamped to its ends), and its direction.
    Vec2 PointAt(float distance, Vec2* direction = nullptr) const;
    std::vector<Vec2> WorldPoints() const;
};

}  // namespace eng
