// The moveable pad and the spring.
#include "game/mechanics/pad/moveable_pad.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/collision_2d.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Lets the player drag a pad along a straight track and lets a spring kick bodies away from it.
// Start() reads the track from its end points and chooses which axis the finger drives. A press
// stores the grip offset, Update() then puts the finger's point on the track and moves the body
// toward it, and the release stops that. A spring's contact calls Push(), whose Bob() moves the
// same body.
void MoveablePad::Reflect(eng::TypeBuilder<MoveablePad>& t) {
    t.Field("force", &MoveablePad::force)
        .Field("rb", &MoveablePad::rb)
        .Field("pointA", &MoveablePad::pointA)
        .Field("pointB", &MoveablePad::pointB)
        .Field("zoneAni", &MoveablePad::zoneAni)
        .Field("zoneTransform", &MoveablePad::zoneTransform)
        .Field("pad", &MoveablePad::pad)
        .Field("shadow", &MoveablePad::shadow)
        .Field("tut", &MoveablePad::tut)
        .Method("Push", &MoveablePad::Push);
}

void MoveablePad::Start() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    touchBox = GetComponent<eng::BoxCollider2D>();
    if (pointA) a = pointA->transform().position().xy();
    if (pointB) b = pointB->transform().position().xy();
    center = (a + b) * 0.5f;
    radius = eng::Vec2::Distance(a, b) * 0.5f;
    vertical = std::abs(a.x - b.x) < 0.03f;
    // Also true whenever vertical is, so Update() tests vertical first. When it is false the ends
    // are at least 1 apart in x, so the division by b.x - a.x can't be by zero.
    useY = std::abs(a.x - b.x) < 1.0f;
    // The touch zone stays upright; the turn belongs to the pad that is seen.
    if (const float turn = transform().localRotation(); turn != 0.0f && pad) {
        pad->transform().SetLocalRotation(turn);
        transform().SetLocalRotation(0.0f);
    }
    defaultPos = BodyPosition();
    if (rb) vel = rb->transform().right();
}

eng::Vec2 MoveablePad::BodyPosition() const {
    if (const eng::Rigidbody2D* body = rb.get()) return body->position();
    return transform().position().xy();
}

void MoveablePad::MoveBody(eng::Vec2 to) {
    eng::Rigidbody2D* body = rb.get();
    if (!body) {
        transform().SetPosition({to, transform().position().z});
        return;
    }
    if (body->bodyType() == eng::BodyType2D::Kinematic)
        body->MovePosition(to);
    else
        body->SetPosition(to);
}

void MoveablePad::OnMouseDown() {
    if (!LevelTakesInput()) return;
    if (eng::Animator* zone = zoneAni.get()) zone->SetTrigger("show");
    offsetTouch = TouchHandler::GetMousePosition(world()).xy() - BodyPosition();
    isPressing = true;
}

void MoveablePad::OnMouseUp() {
    if (!isPressing) return;
    if (tut) tut->SetActive(false);
    if (eng::Animator* zone = zoneAni.get()) zone->SetTrigger("hide");
    isPressing = false;
}

void MoveablePad::Update() {
    if (!isPressing) return;
    const eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    eng::Vec2 p{touch.x - offsetTouch.x, touch.y - offsetTouch.y};
    if (vertical) {
        p.x = a.x;
    } else if (useY) {
        // With a = (0, 0) and b = (0.5, 4), a finger height of 2 gives x = 0.25. Ends at one
        // height leave x at a.x.
        p.x = b.y != a.y ? a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) : a.x;
    } else {
        p.y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
    }
    const eng::Vec2 fromCenter = p - center;
    // p is on the track's line by now, so this stops it at an end: for ends (0, 0) and (4, 0),
    // center is (2, 0), radius is 2, and x = 5 becomes 4.
    if (fromCenter.Length() > radius) p = center + fromCenter.Normalized() * radius;
    const eng::Vec2 at = BodyPosition();
    // From 0 toward 4 the body goes to 2, then 3, then 3.5.
    const eng::Vec2 next = at + (p - at) * kFollowShare;
    MoveBody(next);
    if (zoneTransform) zoneTransform->transform().SetPosition({next, 0.0f});
    // The marker object follows the pad unless the pad's body hangs below it.
    if (!rb || !rb->transform().IsChildOf(transform())) transform().SetPosition({next, 0.0f});
}

void MoveablePad::Push() {
    // A push during a bob is dropped, or Bob() would take a raised position for its rest and leave
    // the pad there.
    if (isPushing) return;
    isPushing = true;
    StartSequence(Bob());
}

eng::Sequence MoveablePad::Bob() {
    const eng::Vec2 rest = BodyPosition();
    const eng::Vec2 up = rb ? rb->transform().up() : transform().up();
    for (int i = 1; i <= 4; ++i) {
        // The offsets along up are about 0.07, 0.1, 0.07 and 0, so the fourth move puts the body
        // back at rest.
        MoveBody(rest + up * (std::sin(eng::kPi * 0.25f * static_cast<float>(i)) / 10.0f));
        co_await eng::NextFrame();
    }
    isPushing = false;
}

void SpringPad::Reflect(eng::TypeBuilder<SpringPad>& t) {
    t.Field("pad", &SpringPad::pad).Field("padSFX", &SpringPad::padSFX);
}

void SpringPad::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Rigidbody2D* body = collision.otherRigidbody;
    if (!body) return;
    eng::LogDebug("YO");
    sounds::PlayClip(padSFX, 0.5f);
    MoveablePad* moveable = pad.get();
    // Without a pad the force is zero, though the clip has played.
    body->AddForce(transform().up() * (moveable ? moveable->force : 0.0f));
    if (moveable) moveable->Push();
}

}  // namespace pondra
