// PathFollower: a steady walk along the path in fixed steps.
#include "engine/drawing/path_follower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/drawing/drawn_path.h"
#include "engine/drawing/stroke_drawer.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

// Walks an object along a path by distance. Follow starts a walk, directly or from the stroke
// listener that Start installs; FixedUpdate advances it, and Stop ends it. For the length of the
// walk a rigidbody is kinematic, with its former type kept in restoreType_.
void PathFollower::Reflect(TypeBuilder<PathFollower>& t) {
    t.Field("speed", &PathFollower::speed)
        .Field("rotateAlong", &PathFollower::rotateAlong)
        .Field("angleOffset", &PathFollower::angleOffset)
        .Field("drawer", &PathFollower::drawer)
        .Field("onArrived", &PathFollower::onArrived)
        .Method("Stop", &PathFollower::Stop);
}

void PathFollower::Start() {
    if (!drawer || listening_) return;
    listening_ = true;
    Ref<PathFollower> self(this);
    Ref<StrokeDrawer> source = drawer;
    // The listener holds references and checks them on each call, as either object may be gone by
    // then. It stays with the drawer that was set at Start.
    drawer->onStrokeEnd.AddListener([self, source] {
        if (!self || !source || !source->lastDrawing()) return;
        self->Follow(source->lastDrawing()->GetComponent<DrawnPath>());
    });
}

void PathFollower::Follow(DrawnPath* path) {
    // Stopping first gives the body its own type back before it is saved below; otherwise a second
    // Follow would save Kinematic as the type to restore.
    Stop();
    if (!path || path->points.empty()) return;
    path_ = path;
    travelled_ = 0.0f;
    if (auto* body = GetComponent<Rigidbody2D>()) {
        hadBody_ = true;
        restoreType_ = body->bodyType();
        body->SetBodyType(BodyType2D::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

void PathFollower::Stop() {
    if (!path_) return;
    path_.Reset();
    if (auto* body = GetComponent<Rigidbody2D>(); body && hadBody_) body->SetBodyType(restoreType_);
    hadBody_ = false;
}

void PathFollower::FixedUpdate() {
    DrawnPath* path = path_.get();
    if (!path) return;
    float length = path->Length();
    // Held to the path's length so that the last step lands on its end. At speed 2 and a step of
    // 0.02 each step covers 0.04 units.
    travelled_ = std::min(travelled_ + speed * world().time().fixedDeltaTime, length);
    Vec2 direction;
    Vec2 at = path->PointAt(travelled_, &direction);
    float angle = std::atan2(direction.y, direction.x) * kRad2Deg + angleOffset;
    if (auto* body = GetComponent<Rigidbody2D>()) {
        body->MovePosition(at);
        if (rotateAlong) body->MoveRotation(angle);
    } else {
        transform().SetPosition({at, transform().position().z});
        if (rotateAlong) transform().SetRotation(angle);
    }
    if (travelled_ >= length) {
        // Stopped before the callbacks run, so a listener can start the next Follow without having
        // it cancelled here.
        Stop();
        onArrived.Invoke();
    }
}

}  // namespace eng
