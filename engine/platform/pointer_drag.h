// Drags a physics body with the pointer through a target joint: press on the body, move,
// release. The body keeps its physics (it swings, collides and falls when let go).
#pragma once

#include "engine/core/scene.h"

namespace eng {

class TargetJoint2D;

class PointerDrag : public Component {
  public:
    float maxForcePerMass = 300.0f;
    float frequency = 6.0f;

    static void Reflect(TypeBuilder<PointerDrag>& t) {
        t.Field("maxForcePerMass", &PointerDrag::maxForcePerMass)
            .Field("frequency", &PointerDrag::frequency);
    }

    bool isDragging() const { return static_cast<bool>(joint_); }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  protected:
    void OnDisable() override { OnMouseUp(); }

  private:
    Ref<TargetJoint2D> joint_;
};

/// Registers the platform module's components.
void RegisterPlatformComponents();

}  // namespace eng
