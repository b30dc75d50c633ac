// Rigidbody2D: settings kept on the component and mirrored into its Box2D body, and the
// per-step work around the solver (gravity override, kinematic moves, axis locks).
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {
// Floor for masses set by hand. It keeps them above zero, where Box2D would substitute a mass of
// 1.
constexpr float kMinimumMass = 0.0001f;

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

// Fields bind to the members themselves, not to the setters, so a value written this way skips
// their clamps and does not reach an existing body. That is why mass() and ApplyMass clamp mass_
// again.
void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("linearDrag", &Rigidbody2D::linearDrag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("useGravityOverride", &Rigidbody2D::useGravityOverride_)
        .Field("gravityOverride", &Rigidbody2D::gravityOverride_)
        .Field("freezePositionX", &Rigidbody2D::freezePositionX_)
        .Field("freezePositionY", &Rigidbody2D::freezePositionY_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("sleepMode", &Rigidbody2D::sleepMode_);
    t.Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep)
        .Method("SetSimulated", &Rigidbody2D::SetSimulated)
        .Method("SetIsKinematic", &Rigidbody2D::SetIsKinematic)
        .Method("SetBodyType", &Rigidbody2D::SetBodyType)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale)
        .Method("SetVelocity", &Rigidbody2D::SetVelocity)
        .Method("SetAngularVelocity", &Rigidbody2D::SetAngularVelocity)
        .Method("AddImpulse", &Rigidbody2D::AddImpulse);
}

// ----- Lifecycle ------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
    // EnsureBody returns early when the body already exists, so the second call is what switches
    // it back on after a disable.
    EnsureBody();
    RefreshSimulation();
}

void Rigidbody2D::OnDisable() {
    // Disabling keeps the body and only takes it out of the simulation; OnDestroy gives it up.
    RefreshSimulation();
}

void Rigidbody2D::OnDestroy() {
    if (physics_ && body_) physics_->DestroyBodyOf(*this);
}

// Creates the body on first need and returns null for prototypes, so callers must allow for that.
// body_ is set before colliders are adopted, so a nested call returns it instead of creating a
// second one. Remembering the pose first makes PullTransform treat the current transform as
// already applied.
b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    if (gameObject().isPrototype()) return nullptr;
    physics_ = &PhysicsWorld::Install(world());
    body_ = physics_->CreateBodyFor(*this);
    RememberPose();
    physics_->AdoptColliders(*this);
    RefreshSimulation();
    return body_;
}

bool Rigidbody2D::WantsSimulation() const {
    return simulated_ && isActiveAndEnabled() && gameObject().activeInHierarchy();
}

// Brings the body's enabled flag in line with WantsSimulation and does nothing when they agree, so
// it can be called after any change to those conditions.
void Rigidbody2D::RefreshSimulation() {
    if (!body_) return;
    bool want = WantsSimulation();
    if (body_->IsEnabled() == want) return;
    if (want) {
        // Must come before enabling: Box2D puts the fixtures into its broad phase at the body's
        // pose at that moment, and the transform may have moved while the body was off.
        PullTransform();
        body_->SetEnabled(true);
    } else {
        physics_->BodyDisabling(*this);
    }
}

void Rigidbody2D::RememberPose() {
    const Transform& t = transform();
    lastPosition_ = t.position().xy();
    lastRotation_ = t.rotation();
}

// Copies the transform into the body only if it differs from the last remembered pose.
// RememberPose reads the values back from the transform, so the comparison can be exact and
// rounding between degrees and radians does not look like an edit. Needs a body.
void Rigidbody2D::PullTransform() {
    const Transform& t = transform();
    Vec2 p = t.position().xy();
    float r = t.rotation();
    if (p == lastPosition_ && r == lastRotation_) return;
    body_->SetTransform(eng::ToB2(p), r * kDeg2Rad);
    // SetTransform does not wake a sleeping body, which would otherwise hang at its new place
    // without falling.
    if (body_->IsEnabled() && bodyType_ != BodyType2D::Static) body_->SetAwake(true);
    lastPosition_ = p;
    lastRotation_ = r;
}

// ----- Around the step ------------------------------------------------------------------

void Rigidbody2D::BeforeStep(float dt) {
    if (!body_->IsEnabled() || bodyType_ == BodyType2D::Static) return;
    // Taken before anything else: the move below measures from it, and AfterStep puts locked
    // coordinates back to it.
    positionBeforeStep_ = FromB2(body_->GetPosition());
    // ApplyGravityScale sets the body's own gravity scale to 0 while an override is on, so this
    // force is its only gravity. Multiplying by mass makes the acceleration independent of it:
    // override -5, scale 2 and mass 3 give a force of -30 and an acceleration of -10. The false
    // leaves a sleeping body asleep.
    if (useGravityOverride_ && bodyType_ == BodyType2D::Dynamic)
        body_->ApplyForceToCenter(eng::ToB2(gravityOverride_ * (gravityScale_ * body_->GetMass())),
                                  false);
    // Reaches the target by velocity, so the solver still sees contacts on the way: from x = 1 to
    // 1.5 in a step of 0.02 needs 25 per second. The old velocity is saved for AfterStep, and dt
    // must not be zero.
    if (hasMoveTarget_) {
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        body_->SetLinearVelocity(eng::ToB2((moveTarget_ - positionBeforeStep_) / dt));
        body_->SetAwake(true);
    }
    if (hasRotationTarget_) {
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        body_->SetAngularVelocity((rotationTarget_ - body_->GetAngle()) / dt);
        body_->SetAwake(true);
    }
    // Runs after the move target is applied, so a locked axis wins over MovePosition.
    if ((freezePositionX_ || freezePositionY_) && bodyType_ == BodyType2D::Dynamic) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezePositionX_) v.x = 0.0f;
        if (freezePositionY_) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::AfterStep() {
    if (!body_->IsEnabled() || bodyType_ == BodyType2D::Static) return;
    // Puts back the velocity from before the move, so the body does not fly on at the speed that
    // carried it to the target. Whatever the solver did to the velocity in this step is dropped
    // with it.
    if (hasMoveTarget_) {
        body_->SetLinearVelocity(eng::ToB2(velocityBeforeMove_));
        hasMoveTarget_ = false;
    }
    if (hasRotationTarget_) {
        body_->SetAngularVelocity(angularVelocityBeforeMove_);
        hasRotationTarget_ = false;
    }
    // Comes after the velocity is restored, so that velocity loses its locked part too.
    if ((freezePositionX_ || freezePositionY_) && bodyType_ == BodyType2D::Dynamic) {
        // The solver knows no axis locks: put the locked coordinate back.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        bool moved = false;
        if (freezePositionX_) {
            moved = moved || p.x != positionBeforeStep_.x;
            p.x = positionBeforeStep_.x;
            v.x = 0.0f;
        }
        if (freezePositionY_) {
            moved = moved || p.y != positionBeforeStep_.y;
            p.y = positionBeforeStep_.y;
            v.y = 0.0f;
        }
        // Only when a locked coordinate really drifted, since SetTransform also updates the broad
        // phase. Setting a zero velocity afterwards does not wake a sleeping body.
        if (moved) body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    Vec2 p = FromB2(body_->GetPosition());
    float angle = body_->GetAngle();
    if (p == writtenPosition_ && angle == writtenAngle_) return;  // asleep or held still
    writtenPosition_ = p;
    writtenAngle_ = angle;
    Transform& t = transform();
    t.SetPosition({p, t.position().z});
    t.SetRotation(angle * kRad2Deg);
    // Records the pose just written, or the next PullTransform would take it for an edit by code
    // and push it back into the body.
    RememberPose();
}

// ----- Kind, mass, gravity, drag ----------------------------------------------------------

void Rigidbody2D::SetBodyType(BodyType2D type) {
    // The hold below lasts to the end of the function. Without a body only the setting is stored.
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    // Box2D drops the body's contacts on a type change; ones that go on are not news.
    ContactEvents::HoldExits hold(*physics_->contacts_);
    body_->SetType(ToB2(type));
    // SetType recomputes the mass from the fixtures, so a mass set by hand must be applied again.
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // False means dynamic, even for a body that was static.
    SetBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic);
}

// Only dynamic bodies carry mass in Box2D. The reset comes first so that scaling starts from the
// fixtures' own mass, not from an earlier result.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (useAutoMass_) return;
    b2MassData data;
    body_->GetMassData(&data);
    float wanted = std::max(mass_, kMinimumMass);
    bool fromShapes = false;
    for (Collider2D* c : colliders_) fromShapes = fromShapes || !c->fixtures_.empty();
    if (fromShapes && data.mass > 0.0f) {
        // The centre stays where the shapes put it. Shapes of mass 2 and inertia 1 with a wanted
        // mass of 6 get an inertia of 3.
        data.I *= wanted / data.mass;  // same mass distribution, scaled to the wanted total
    } else {
        // With no shapes to spread the mass over, it sits at the body's origin; zero inertia means
        // torques do not turn the body.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = wanted;
    body_->SetMassData(&data);
}

float Rigidbody2D::mass() const {
    if (!useAutoMass_) return std::max(mass_, kMinimumMass);
    // A static or kinematic Box2D body reports a mass of 0, so for those, and before a body
    // exists, the sum over the fixtures below is used.
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    float total = 0.0f;
    for (const Collider2D* c : colliders_)
        for (const b2Fixture* f : c->fixtures_) {
            b2MassData data;
            f->GetMassData(&data);
            total += data.mass;
        }
    return total;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    // Under auto mass the value is only stored, and SetUseAutoMass(false) overwrites it. To give a
    // mass by hand, switch auto mass off first.
    if (!useAutoMass_) ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
    if (useAutoMass == useAutoMass_) return;
    // Must run before the flag changes, because mass() reads the flag to choose its source.
    if (!useAutoMass) mass_ = std::max(mass(), kMinimumMass);  // keep the mass it had
    useAutoMass_ = useAutoMass;
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    if (!body_ || body_->GetType() != b2_dynamicBody) return 0.0f;
    b2Vec2 c = body_->GetLocalCenter();
    // Box2D gives inertia about the body's origin; the parallel axis rule moves it to the centre
    // of mass. Inertia 5, mass 2 and a centre 1 away give 3.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : transform().position().xy();
}

void Rigidbody2D::ApplyGravityScale() {
    // BeforeStep applies an override as a force, so Box2D's own gravity must be off or both would
    // act.
    if (body_) body_->SetGravityScale(useGravityOverride_ ? 0.0f : gravityScale_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ApplyGravityScale();
    // Gravity does not act on a sleeping body, so without this a new scale would show only once
    // something else woke it.
    WakeUp();
}

void Rigidbody2D::SetGravityOverride(Vec2 gravity) {
    useGravityOverride_ = true;
    gravityOverride_ = gravity;
    ApplyGravityScale();
    WakeUp();
}

void Rigidbody2D::ClearGravityOverride() {
    useGravityOverride_ = false;
    ApplyGravityScale();
    WakeUp();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    // A negative damping would speed the body up, so it is cut to 0.
    linearDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

// ----- Motion -------------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const {
    // velocity_ answers only until there is a body. After that the solver changes the body's value
    // alone and velocity_ keeps what was last set.
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(eng::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    // Body and member both hold radians per second; degrees exist only at this interface.
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond * kDeg2Rad;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

// The position locks are plain flags that BeforeStep and AfterStep read, so they act from the next
// step. The rotation lock goes to the body at once.
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    freezePositionX_ = constraints.freezePositionX;
    freezePositionY_ = constraints.freezePositionY;
    SetFreezeRotation(constraints.freezeRotation);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // Returns early when nothing changes, because SetFixedRotation also clears the angular
    // velocity.
    if (!body_ || body_->IsFixedRotation() == freeze) return;
    body_->SetFixedRotation(freeze);  // this resets the mass data
    ApplyMass();
}

void Rigidbody2D::SetSleepMode(SleepMode2D mode) {
    sleepMode_ = mode;
    // Forbidding sleep also wakes the body. StartAsleep counts as allowed here and does not put an
    // existing body to sleep.
    if (body_) body_->SetSleepingAllowed(mode != SleepMode2D::NeverSleep);
}

bool Rigidbody2D::IsSleeping() const {
    return body_ ? !body_->IsAwake() : sleepMode_ == SleepMode2D::StartAsleep;
}

void Rigidbody2D::WakeUp() {
    if (body_ && bodyType_ != BodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D clears velocities and pending forces here, so waking the body later does not resume
    // its motion.
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    RefreshSimulation();
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

// Writes transform and body together and then remembers the pose, so the next sync has nothing to
// apply. The body moves at once without sweeping through what lies between; MovePosition is the
// way to travel there. Depth (z) is kept.
void Rigidbody2D::SetPosition(Vec2 position) {
    Transform& t = transform();
    t.SetPosition({position, t.position().z});
    if (body_) {
        body_->SetTransform(eng::ToB2(position), body_->GetAngle());
        WakeUp();
    }
    RememberPose();
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    t.SetRotation(degrees);
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
        WakeUp();
    }
    RememberPose();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (bodyType_ == BodyType2D::Static) return;
    // Only stores the target: BeforeStep turns it into a velocity and AfterStep clears it. A
    // second call before the step replaces the first, and a disabled body keeps its target until
    // it is simulated again.
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (bodyType_ == BodyType2D::Static) return;
    hasRotationTarget_ = true;
    // Kept in radians to match the body's angle, from which BeforeStep subtracts it as is, full
    // turns included.
    rotationTarget_ = degrees * kDeg2Rad;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != BodyType2D::Dynamic) return;
    if (!body_) {
        // Before the body exists an impulse can still be kept as a velocity change.
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass();
        return;
    }
    // An impulse changes the velocity at once, a force builds up over the next step. On mass 2, a
    // value of 4 adds 2 per second as an impulse, but 0.04 as a force over a step of 0.02.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(eng::ToB2(force), true);
    else
        body_->ApplyForceToCenter(eng::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    // Unlike AddForce, nothing is kept before the body exists. A point away from the centre of
    // mass also turns the body.
    if (!body_ || bodyType_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(eng::ToB2(force), eng::ToB2(worldPoint), true);
    else
        body_->ApplyForce(eng::ToB2(force), eng::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || bodyType_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

}  // namespace eng
