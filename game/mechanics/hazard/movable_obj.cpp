// The patrolling mover and the swinging gates.
#include "game/mechanics/hazard/movable_obj.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/mechanics/physical/frame_step.h"

namespace pondra {

// The mover reads its route once in Start, and FixedUpdate then walks it with count as the current
// point and timer as the rest left. The gates wait in Update for SetRotateOn, then turn by equal
// and opposite steps until breakUpdate latches. Both scale their steps by FrameSteps, so the pace
// does not hang on the frame rate.
void MovableObj::Reflect(eng::TypeBuilder<MovableObj>& t) {
    t.Field("rb", &MovableObj::rb)
        .Field("trans", &MovableObj::trans)
        .Field("waypoint", &MovableObj::waypoint)
        .Field("delay", &MovableObj::delay)
        .Field("speed", &MovableObj::speed)
        .Field("move", &MovableObj::move)
        .Method("Stop", &MovableObj::Stop)
        .Method("FallDown", &MovableObj::FallDown);
}

void MovableObj::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
}

// Points are stored as world positions, so moving the children later does not change the route.
// For first points (0, 0) and (4, 2), center and offset are both (2, 1), radius is about 2.24 and
// vertical is false.
void MovableObj::Start() {
    points.clear();
    if (eng::GameObject* holder = waypoint.get())
        for (eng::Transform* point : holder->transform().children())
            points.push_back(point->position().xy());
    count = 0;
    if (points.size() >= 2) {
        a = points[0];
        b = points[1];
        center = (a + b) * 0.5f;
        offset = b - center;
        radius = offset.Length();
        vertical = std::abs(offset.y) > std::abs(offset.x);
    }
}

void MovableObj::FixedUpdate() {
    if (!move || !waypoint || points.empty()) return;
    if (timer > 0.0f) {
        timer -= world().time().Delta();
        return;
    }
    eng::Rigidbody2D* body = rb.get();
    const eng::Vec2 at = body ? body->position() : transform().position().xy();
    const eng::Vec2 target = points[static_cast<size_t>(count)];
    if (eng::Vec2::Distance(at, target) > kArriveDistance) {
        const eng::Vec2 next = MoveTowards(at, target, speed * FrameSteps(world()));
        if (body)
            body->MovePosition(next);
        else
            transform().SetPosition({next, transform().position().z});
        return;
    }
    // The mover is not snapped to the point, so it rests up to kArriveDistance away. With a single
    // point the remainder keeps count at 0.
    count = (count + 1) % static_cast<int>(points.size());
    timer = delay;
}

// The body turns dynamic before the push, because forces do not move a kinematic one. The move
// flag is left as it is; Stop is what ends the patrol.
void MovableObj::FallDown(float force) {
    eng::Rigidbody2D* body = rb.get();
    if (!body) return;
    body->SetBodyType(eng::BodyType2D::Dynamic);
    body->AddForce({0.0f, force});
}

void OpenGates::Reflect(eng::TypeBuilder<OpenGates>& t) {
    t.Field("Gate1", &OpenGates::Gate1)
        .Field("Gate2", &OpenGates::Gate2)
        .Method("SetRotateOn", &OpenGates::SetRotateOn);
}

void OpenGates::Update() {
    if (!isRotate || breakUpdate) return;
    eng::GameObject* left = Gate1.get();
    eng::GameObject* right = Gate2.get();
    if (!left || !right) return;
    // The second gate's angle as shown (0 to 360), rounded half to even.
    float shown = std::fmod(right->transform().localRotation(), 360.0f);
    // This puts the angle above 0 and up to 360, so a gate standing at 0 counts as 360 and turns
    // down towards 345.
    if (shown <= 0.0f) shown += 360.0f;
    // Rounding ends the swing just short of the exact angle: from 360 in steps of 0.3, the 49th
    // step gives 345.3, which counts as 345.
    if (static_cast<int>(std::nearbyint(shown)) == kOpenAngle) {
        breakUpdate = true;
        return;
    }
    // A long frame turns them further, but never past the stop.
    float step = kStep * FrameSteps(world());
    const float toStop = shown - static_cast<float>(kOpenAngle);
    // A gate already below the stop has a negative toStop and is not limited; it turns on down,
    // wraps to 360 and reaches the stop from above.
    if (toStop >= 0.0f && step > toStop) step = toStop;
    left->transform().SetLocalRotation(left->transform().localRotation() + step);
    right->transform().SetLocalRotation(right->transform().localRotation() - step);
}

}  // namespace pondra
