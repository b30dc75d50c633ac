// The patrolling platform.
#include "game/mechanics/pad/moveable_platform.h"

#include "engine/core/game_object.h"
#include "game/mechanics/physical/frame_step.h"

namespace pondra {

// Walks a platform along a list of world points, one move per FixedUpdate(). Start() builds the
// list, count picks the target in it and dir says which neighbour comes next. With no point
// besides its start, the platform stays still.
void MoveablePlatform::Reflect(eng::TypeBuilder<MoveablePlatform>& t) {
    t.Field("wayPointHolder", &MoveablePlatform::wayPointHolder)
        .Field("speed", &MoveablePlatform::speed)
        .Field("canMove", &MoveablePlatform::canMove)
        .Method("Active", &MoveablePlatform::Active);
}

void MoveablePlatform::Start() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    wayPoints.clear();
    // Positions are copied once, so waypoints that are moved later, for instance as children of
    // the platform, don't shift the route.
    wayPoints.push_back(rb ? rb->position() : transform().position().xy());
    if (eng::GameObject* holder = wayPointHolder.get())
        for (eng::Transform* point : holder->transform().children())
            wayPoints.push_back(point->position().xy());
    count = wayPoints.size() > 1 ? 1 : 0;
}

void MoveablePlatform::FixedUpdate() {
    if (!canMove || wayPoints.size() < 2) return;
    eng::Rigidbody2D* body = rb.get();
    const eng::Vec2 at = body ? body->position() : transform().position().xy();
    const eng::Vec2 target = wayPoints[static_cast<size_t>(count)];
    if (eng::Vec2::Distance(at, target) > kArriveDistance) {
        const eng::Vec2 next = MoveTowards(at, target, speed);
        if (body)
            body->MovePosition(next);
        else
            transform().SetPosition({next, transform().position().z});
        return;
    }
    // Arrived: on to the next waypoint, turning round past either end.
    const int last = static_cast<int>(wayPoints.size()) - 1;
    // With three waypoints count goes 1, 2, then 3 is past the end and becomes 1, then 0, then -1
    // becomes 1. This step only picks the target; the next one moves.
    count += dir;
    if (count > last) {
        dir = -1;
        count = last - 1;
    } else if (count < 0) {
        dir = 1;
        count = 1;
    }
}

}  // namespace pondra
