// The teleport portal.
#include "game/mechanics/portal/teleport_portal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/sounds.h"
#include "game/mechanics/ball/ball.h"
#include "game/mechanics/physical/frame_step.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

namespace {
// Carries balls from one portal to its partner. A trigger contact leads through DoCheck() to
// DoSuckIn(), which shrinks the ball, pulls it to the mouth and switches it off; Send() then hands
// it to the partner's Receive() with its old scale, velocity and spin. On the receiving side
// DoWaitForReceive() takes packages from queue one at a time, and DoReceive() and DoSpitOut()
// bring the ball back. currentObjs holds what is being swallowed, while isChecking and isUsing
// keep the exit from taking or releasing another ball too early.
eng::Rigidbody2D* BodyOf(eng::GameObject& object) {
    return object.GetComponent<eng::Rigidbody2D>();
}
// Moves the transform and, for an active object, the physics body too, so that both agree. An
// inactive object gets only the transform, which is why DoReceive() calls this after switching the
// ball on.
void Place(eng::GameObject& object, eng::Vec3 at) {
    object.transform().SetPosition(at);
    if (eng::Rigidbody2D* body = BodyOf(object); body && object.activeInHierarchy())
        body->SetPosition(at.xy());
}
void SetTravelling(eng::GameObject& object, bool travelling) {
    if (Ball* ball = object.GetComponent<Ball>()) ball->SetTravelling(travelling);
}
}  // namespace

void TeleportPortal::Reflect(eng::TypeBuilder<TeleportPortal>& t) {
    t.Field("other", &TeleportPortal::other)
        .Field("pos", &TeleportPortal::pos)
        .Field("teleportScan", &TeleportPortal::teleportScan)
        .Field("teleportSuck", &TeleportPortal::teleportSuck)
        .Field("teleportPulse", &TeleportPortal::teleportPulse);
}

void TeleportPortal::OnEnable() {
    // The receiving loop has no end of its own and runs beside the sequences that swallow balls.
    StartSequence(DoWaitForReceive());
}

eng::Vec3 TeleportPortal::Mouth() const {
    return pos ? pos->transform().position() : transform().position();
}

bool TeleportPortal::IsSwallowing(const eng::GameObject* object) const {
    return std::any_of(currentObjs.begin(), currentObjs.end(),
                       [object](const eng::Ref<eng::GameObject>& o) { return o.get() == object; });
}

void TeleportPortal::OnTriggerEnter2D(eng::Collider2D& collider) {
    // A portal without a partner has nowhere to send a ball: it takes none.
    if (isChecking || !other) return;
    if (!collider.CompareTag(tags::kBall) && !collider.CompareTag(tags::kSphere)) {
        isChecking = false;
        return;
    }
    // The object with the body is what travels, so a collider on a child brings its whole ball
    // along.
    eng::Rigidbody2D* body = collider.attachedRigidbody();
    eng::GameObject* traveller = body ? &body->gameObject() : &collider.gameObject();
    StartSequence(DoCheck(traveller));
}

eng::Sequence TeleportPortal::DoCheck(eng::Ref<eng::GameObject> object) {
    eng::GameObject* traveller = object.get();
    // A ball with several colliders can enter more than once. The entry made in currentObjs below
    // turns the later calls away.
    if (!traveller || IsSwallowing(traveller)) co_return;
    currentObjs.emplace_back(traveller);
    sounds::PlayClip(teleportScan, 0.4f);
    sounds::PlayClip(teleportSuck, 0.6f);
    StartSequence(DoSuckIn(object));
    co_await eng::NextFrame();
}

eng::Sequence TeleportPortal::DoSuckIn(eng::Ref<eng::GameObject> object) {
    if (!object) co_return;
    SetTravelling(*object, true);
    // Read before the shrinking starts, since this is the size the exit grows the ball back to.
    const eng::Vec3 defaultScale = object->transform().localScale();
    eng::Vec2 velocity;
    float angular = 0.0f;
    if (eng::Rigidbody2D* body = BodyOf(*object)) {
        // Velocity and spin are saved before they are cleared. The body then turns kinematic, so
        // gravity and collisions don't disturb the pull.
        velocity = body->velocity();
        angular = body->angularVelocity();
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(eng::BodyType2D::Kinematic);
    }
    const eng::Vec3 shrunk = defaultScale * kShrinkShare;
    // Shrinking while it drifts to the mouth, then pulled in.
    while (object && std::abs(object->transform().localScale().x - shrunk.x) > kShrunkEnough) {
        // Scales the steps by frame time: a frame of 1/30 s counts as 2 steps, one of 1/120 s as
        // 0.5.
        const float steps = FrameSteps(world());
        eng::Transform& moving = object->transform();
        moving.SetLocalScale(MoveTowards(moving.localScale(), shrunk, kShrinkStep * steps));
        const eng::Vec3 at = moving.position();
        Place(*object, {MoveTowards(at.xy(), Mouth().xy(), kPullWhileShrinking * steps), at.z});
        co_await eng::NextFrame();
    }
    while (object && eng::Vec2::Distance(object->transform().position().xy(), Mouth().xy()) >
                         kArriveDistance) {
        const eng::Vec3 at = object->transform().position();
        Place(*object, {MoveTowards(at.xy(), Mouth().xy(), kPullStep * FrameSteps(world())), at.z});
        co_await eng::NextFrame();
    }
    co_await eng::NextFrame();
    if (!object) {
        // The ball was destroyed on the way. Its reference is empty now and can't be matched to an
        // object, so all empty entries are dropped.
        std::erase_if(currentObjs, [](const eng::Ref<eng::GameObject>& o) { return !o; });
        co_return;
    }
    object->SetActive(false);
    isChecking = false;
    eng::LogDebug("SEND: ", defaultScale.x, ",", defaultScale.y, " ", velocity.x, ",", velocity.y,
                  " ", angular);
    Send(object.get(), defaultScale, velocity, angular);
}

void TeleportPortal::Send(eng::GameObject* t, eng::Vec3 defaultScale, eng::Vec2 defaultVelocity,
                          float defaultAngularVelocity) {
    auto it = std::find_if(currentObjs.begin(), currentObjs.end(),
                           [t](const eng::Ref<eng::GameObject>& o) { return o.get() == t; });
    // Only a ball still listed as being swallowed is sent, so a second call for the same one does
    // nothing.
    if (!t || it == currentObjs.end()) return;
    currentObjs.erase(it);
    if (TeleportPortal* exit = other.get())
        exit->Receive({t, defaultScale, defaultVelocity, defaultAngularVelocity});
}

eng::Sequence TeleportPortal::DoWaitForReceive() {
    for (;;) {
        if (!isUsing && !queue.empty()) {
            ReceivedPackage package = queue.front();
            queue.pop_front();
            // A ball destroyed while queued is dropped without using up a release gap.
            if (!package.t) continue;
            StartSequence(DoReceive(package));
            // DoReceive() waits a frame before it can clear this flag, so setting it after the
            // start is in time. The next release needs both the gap to pass and the flag to be
            // cleared.
            isUsing = true;
            co_await eng::Wait(kReleaseGap);
            co_await eng::NextFrame();
        } else {
            co_await eng::NextFrame();
        }
    }
}

eng::Sequence TeleportPortal::DoReceive(ReceivedPackage package) {
    // Closes the entrance while the ball comes out, or its own contact with this trigger could
    // send it straight back.
    isChecking = true;
    if (eng::GameObject* traveller = package.t.get()) {
        const eng::Vec3 mouth = Mouth();
        // Placed while still inactive, so the ball doesn't show up for a moment at the portal it
        // came from. Its own z is kept.
        traveller->transform().SetPosition(
            {mouth.x, mouth.y + kExitRise, traveller->transform().position().z});
        traveller->SetActive(true);
        SetTravelling(*traveller, false);
        Place(*traveller, traveller->transform().position());
    }
    co_await eng::NextFrame();
    co_await DoSpitOut(package);
}

eng::Sequence TeleportPortal::DoSpitOut(ReceivedPackage package) {
    if (eng::GameObject* traveller = package.t.get()) {
        sounds::PlayClip(teleportPulse, 0.5f);
        if (eng::Rigidbody2D* body = BodyOf(*traveller)) {
            body->SetBodyType(eng::BodyType2D::Dynamic);
            eng::LogDebug(package.defaultVelocity.x, " ", transform().right().x);
            // Only the speed is kept and the direction becomes the portal's up: a ball that came
            // in at (3, -4) leaves an upright portal at (0, 5).
            body->SetVelocity(transform().up() * package.defaultVelocity.Length());
            body->SetAngularVelocity(package.defaultAngularVelocity);
        }
    }
    while (package.t && eng::Vec3::Distance(package.t->transform().localScale(),
                                            package.defaultScale) > kArriveDistance) {
        eng::Transform& t = package.t->transform();
        t.SetLocalScale(
            MoveTowards(t.localScale(), package.defaultScale, kGrowStep * FrameSteps(world())));
        co_await eng::NextFrame();
    }
    // The loop may stop just short of full size. Setting the exact scale keeps that gap from
    // adding up, since the next trip reads this scale as its default.
    if (package.t) package.t->transform().SetLocalScale(package.defaultScale);
    // Reached even when the ball was destroyed while growing, so the portal opens again for both
    // directions.
    isChecking = false;
    isUsing = false;
}

}  // namespace pondra
