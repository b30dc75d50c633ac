// Pointer drag through a target joint.
#include "engine/platform/pointer_drag.h"

#include "engine/input/input.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/input_playground.h"
#include "engine/platform/touch_markers.h"

namespace eng {

// A press hangs the body from a target joint, dragging moves the joint's target, and release or
// OnDisable destroys it; a set joint_ marks a drag in progress.
void PointerDrag::OnMouseDown() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body || joint_) return;
    Vec2 p = Input::Of(world()).MouseWorldPosition();
    auto* joint = gameObject().AddComponent<TargetJoint2D>();
    joint->SetAutoConfigureTarget(false);
    // The anchor is the pressed point in local space, so it starts on the target and the press
    // alone does not pull the body.
    joint->SetAnchor(transform().InverseTransformPoint(Vec3(p)).xy());
    joint->SetTarget(p);
    // With the default 300, a mass of 2 allows a force of 600; the mass floor of 0.01 keeps at
    // least 3.
    joint->SetMaxForce(maxForcePerMass * std::max(body->mass(), 0.01f));
    joint->SetFrequency(frequency);
    body->WakeUp();
    joint_ = joint;
}

void PointerDrag::OnMouseDrag() {
    if (joint_) joint_->SetTarget(Input::Of(world()).MouseWorldPosition());
}

void PointerDrag::OnMouseUp() {
    if (!joint_) return;
    world().Destroy(joint_.get());
    joint_.Reset();
}

void RegisterPlatformComponents() {
    Registry& registry = Registry::Global();
    registry.Register<PointerDrag>();
    registry.Register<TouchMarkers>();
    registry.Register<PinchTransform>();
    registry.Register<TiltGravity>();
    registry.Register<InputReadout>();
    registry.Register<PourAtPointer>();
}

}  // namespace eng
