// Moves its object along a drawn path at a steady speed, turned along the way, and tells when
// it arrived. With a rigidbody the body is driven kinematically (so it still pushes and
// triggers) and gets its own kind back at the end. It can follow every stroke a drawer ends.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"

namespace eng {

class DrawnPath;
class StrokeDrawer;

class PathFollower : public Component {
  public:
    /// World units per second along the path.
    float speed = 2.0f;
    /// Turn to the path's direction (+x along it) plus `angleOffset` degrees.
    bool rotateAlong = true;
    float angleOffset = 0.0f;
    /// Follows the path of every stroke this drawer ends.
    Ref<StrokeDrawer> drawer;
    CallbackList onArrived;

    static void Reflect(TypeBuilder<PathFollower>& t);

    void Follow(DrawnPath* path);
    void Stop();
    bool isMoving() const { return static_cast<bool>(path_); }
    float travelled() const { return travelled_; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    Ref<DrawnPath> path_;
    float travelled_ = 0.0f;
    BodyType2D restoreType_ = BodyType2D::Dynamic;
    bool hadBody_ = false;
    bool listening_ = false;
};

}  // namespace eng
