// A platform that patrols its waypoints back and forth: its start, then the children of
// `wayPointHolder` in order, then back again, `speed` world units per physics step.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"

namespace pondra {

class MoveablePlatform : public eng::Component {
  public:
    static constexpr float kArriveDistance = 0.05f;

    eng::Ref<eng::Rigidbody2D> rb;
    std::vector<eng::Vec2> wayPoints;
    eng::Ref<eng::GameObject> wayPointHolder;
    /// World units per physics step.
    float speed = 3.0f;
    /// Patrolling; a level may start it held and call Active().
    bool canMove = true;
    /// The waypoint it heads for, and which way it goes through the list.
    int count = 0;
    int dir = 1;

    void Active() { canMove = true; }

    static void Reflect(eng::TypeBuilder<MoveablePlatform>& t);

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace pondra
