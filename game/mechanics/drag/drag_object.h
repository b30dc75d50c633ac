// Free drag of one object: touching anything tagged "Player" lets the finger pull this object
// along with a little lag. Nothing is checked when it is let go.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace pondra {

class DragObject : public eng::Component {
  public:
    /// Tag of the colliders that start the drag.
    static constexpr const char* kGrabTag = "Player";
    /// Side of the square probed under the finger.
    static constexpr float kProbeSize = 0.25f;

    /// How fast it catches up with the finger (share of the gap per second).
    float speed = 7.0f;
    bool isDragging = false;
    /// Object position minus touch point at pick-up.
    eng::Vec2 offSet;

    static void Reflect(eng::TypeBuilder<DragObject>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
