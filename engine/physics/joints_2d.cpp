// The joints: made when their component is enabled and both bodies exist, dropped when it
// is disabled, remade when a setting that Box2D fixes at creation changes.
#include "engine/physics/joints_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

// ----- Joint2D ---------------------------------------------------------------------------------

void Joint2D::OnEnable() {
    physics_ = &PhysicsWorld::Install(world());
    // Keeps AddJoint and RemoveJoint in balance. The component is registered even when TryCreate
    // below cannot make a joint yet.
    if (!registered_) {
        physics_->AddJoint(*this);
        registered_ = true;
    }
    TryCreate();
}

void Joint2D::OnDisable() {
    DestroyJoint();
    if (registered_ && physics_) physics_->RemoveJoint(*this);
    registered_ = false;
}

void Joint2D::OnDestroy() {
    // Does nothing more if OnDisable has already run: the joint is null and registered_ is false
    // by then.
    OnDisable();
}

// May be called at any time: it returns without effect if a joint exists or something it needs is
// missing. Only a missing Rigidbody2D on the own object is logged, and only once per component.
void Joint2D::TryCreate() {
    if (joint_ || !physics_ || !isActiveAndEnabled() || connectedLost_) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own) {
        if (!warnedNoBody_)
            LogWarning("joint on \"", gameObject().name(), "\" needs a Rigidbody2D on its object");
        warnedNoBody_ = true;
        return;
    }
    b2Body* ownBody = own->EnsureBody();
    if (!ownBody) return;
    b2Body* otherBody = nullptr;
    // raw() tells whether a body was ever set, get() whether it still exists. No body set means
    // the joint holds to the ground body; a body that was set and is gone must not quietly turn
    // into that.
    if (connectedBody_.raw()) {
        Rigidbody2D* other = connectedBody_.get();
        if (!other) {
            // Stays set until SetConnectedBody is called, so later attempts stop at the first
            // check.
            connectedLost_ = true;
            return;
        }
        otherBody = other->EnsureBody();
        // A joint needs two different bodies.
        if (!otherBody || otherBody == ownBody) return;
        other->PullTransform();
    } else {
        otherBody = physics_->groundBody();
    }
    // Anchors are measured on the bodies: bring them to where the transforms are first.
    own->PullTransform();
    joint_ = CreateJoint(*physics_->b2_, *ownBody, *otherBody);
    // Leads from the Box2D joint back to its component.
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::DestroyJoint() {
    if (joint_ && physics_) physics_->b2_->DestroyJoint(joint_);
    // Clearing the pointer prevents a second destroy and lets TryCreate make a new joint.
    joint_ = nullptr;
}

// For settings Box2D reads only at creation. On a disabled component nothing is created; the new
// value is used when it is next enabled.
void Joint2D::Rebuild() {
    DestroyJoint();
    TryCreate();
}

// Null is allowed and ties the joint to the ground body. Clearing connectedLost_ makes a joint
// that lost its partner usable again.
void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    connectedLost_ = false;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    // A rebuild throws away the solver's stored impulses, so it is avoided when nothing changes.
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    Rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

// Box2D keeps the impulse of the last step and multiplies it by the inverse step time: an impulse
// of 0.2 over 0.02 s is a force of 10. Without a joint or with a step of 0 the result is zero.
Vec2 Joint2D::reactionForce() const {
    float dt = world().time().fixedDeltaTime;
    return joint_ && dt > 0.0f ? FromB2(joint_->GetReactionForce(1.0f / dt)) : Vec2{};
}

float Joint2D::reactionTorque() const {
    float dt = world().time().fixedDeltaTime;
    return joint_ && dt > 0.0f ? joint_->GetReactionTorque(1.0f / dt) : 0.0f;
}

// Null both when no body was set and when it is gone; anchors then count as world positions.
Transform* Joint2D::connectedTransform() const {
    Rigidbody2D* other = connectedBody_.get();
    return other ? &other->transform() : nullptr;
}

// ----- Anchors -----------------------------------------------------------------------------

void AnchoredJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void AnchoredJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    // Must be off before the rebuild, which would otherwise overwrite the anchor just given.
    autoConfigureConnectedAnchor_ = false;
    Rebuild();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    // Turning it on recomputes the connected anchor during the rebuild; turning it off keeps the
    // last computed one.
    autoConfigureConnectedAnchor_ = autoConfigure;
    Rebuild();
}

Vec2 AnchoredJoint2D::AnchorWorld() const {
    return transform().TransformPoint({anchor_, 0.0f}).xy();
}

// Returns the connected side's anchor in world space. In automatic mode it also stores the anchor
// in the other object's local space, so that both anchors meet at one point.
Vec2 AnchoredJoint2D::ResolveConnectedAnchorWorld() {
    Vec2 own = AnchorWorld();
    Transform* other = connectedTransform();
    if (autoConfigureConnectedAnchor_) {
        // With the own anchor at (5, 2) and the other object at (3, 1), unrotated and unscaled,
        // this stores (2, 1).
        connectedAnchor_ = other ? other->InverseTransformPoint({own, 0.0f}).xy() : own;
        return own;
    }
    return other ? other->TransformPoint({connectedAnchor_, 0.0f}).xy() : connectedAnchor_;
}

// ----- HingeJoint2D ------------------------------------------------------------------------

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    AnchoredJoint2D::Reflect(t);
    t.Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .Field("upperAngle", &HingeJoint2D::upperAngle_);
    t.Method("SetUseMotor", &HingeJoint2D::SetUseMotor)
        .Method("SetMotorSpeed", &HingeJoint2D::SetMotorSpeed);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& connected) {
    Vec2 ownAnchor = AnchorWorld();
    Vec2 otherAnchor = ResolveConnectedAnchorWorld();
    b2RevoluteJointDef def;
    // The own body is B because Box2D measures the joint angle as B relative to A. Angle, speed
    // and limits thus describe this object's turn against the connected one.
    def.bodyA = &connected;
    def.bodyB = &own;
    def.localAnchorA = connected.GetLocalPoint(ToB2(otherAnchor));
    def.localAnchorB = own.GetLocalPoint(ToB2(ownAnchor));
    // The present pose becomes angle 0, and the limits count from it. With own at 30 degrees and
    // connected at 10 the reference is 20; turning own to 50 then reads as 20. Each rebuild sets a
    // new zero.
    def.referenceAngle = own.GetAngle() - connected.GetAngle();
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDeg2Rad;
    def.maxMotorTorque = std::max(maxMotorTorque_, 0.0f);
    def.enableLimit = useLimits_;
    // The fields may be in either order, while Box2D needs lower <= upper: 45 and -30 become -30
    // to 45.
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * kDeg2Rad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * kDeg2Rad;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

// Changes the live joint in place, so the zero angle survives. The cast holds because CreateJoint
// makes only revolute joints; without a joint the stored value waits for the next creation. The
// other setters here work the same way.
void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->EnableMotor(use);
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    // Stored in degrees per second; only the value handed to Box2D is in radians.
    motorSpeed_ = degreesPerSecond;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint()))
        j->SetMotorSpeed(degreesPerSecond * kDeg2Rad);
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = std::max(torque, 0.0f);
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->SetMaxMotorTorque(maxMotorTorque_);
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->EnableLimit(use);
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    if (auto* j = static_cast<b2RevoluteJoint*>(joint()))
        j->SetLimits(lowerAngle_ * kDeg2Rad, upperAngle_ * kDeg2Rad);
}

// In degrees from the pose at creation, or 0 without a joint.
float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

// ----- DistanceJoint2D ---------------------------------------------------------------------

void DistanceJoint2D::Reflect(TypeBuilder<DistanceJoint2D>& t) {
    AnchoredJoint2D::Reflect(t);
    t.Field("distance", &DistanceJoint2D::distance_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
    t.Method("SetDistance", &DistanceJoint2D::SetDistance);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& connected) {
    Vec2 ownAnchor = AnchorWorld();
    Vec2 otherAnchor = ResolveConnectedAnchorWorld();
    // Measured again at every creation, so a rebuild in automatic mode takes the current gap as
    // the new distance.
    if (autoConfigureDistance_) distance_ = Vec2::Distance(ownAnchor, otherAnchor);
    // Two anchors at the same point would give length 0; Box2D's slop is the smallest length used.
    float length = std::max(distance_, b2_linearSlop);
    b2DistanceJointDef def;
    def.bodyA = &connected;
    def.bodyB = &own;
    def.localAnchorA = connected.GetLocalPoint(ToB2(otherAnchor));
    def.localAnchorB = own.GetLocalPoint(ToB2(ownAnchor));
    def.length = length;
    // With maxDistanceOnly_ the range is 0 to length, which acts like a rope: the bodies may come
    // closer but not move farther apart.
    def.maxLength = length;
    def.minLength = maxDistanceOnly_ ? 0.0f : length;  // equal limits make a rigid rod
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void DistanceJoint2D::ApplyLength() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    float length = std::max(distance_, b2_linearSlop);
    // Box2D clamps each limit against the other: open the range before narrowing it.
    j->SetMinLength(0.0f);
    // Growing from 2 to 5 with the minimum first would clamp it to the old maximum of 2. Shrinking
    // from 5 to 2 without opening the range would keep the maximum at the old minimum of 5.
    j->SetMaxLength(length);
    j->SetMinLength(maxDistanceOnly_ ? 0.0f : length);
    j->SetLength(length);
    // Changing the lengths does not wake a sleeping body, which would then ignore the new
    // distance.
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, 0.0f);
    // Otherwise the next rebuild would measure the gap and replace this distance.
    autoConfigureDistance_ = false;
    ApplyLength();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
    autoConfigureDistance_ = autoConfigure;
    auto* j = static_cast<b2DistanceJoint*>(joint());
    // Without a joint there is nothing to measure yet; CreateJoint does it. Turning the mode off
    // keeps the current distance.
    if (!autoConfigure || !j) return;
    distance_ = (j->GetAnchorA() - j->GetAnchorB()).Length();
    ApplyLength();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    ApplyLength();
}

// ----- TargetJoint2D -----------------------------------------------------------------------

void TargetJoint2D::Reflect(TypeBuilder<TargetJoint2D>& t) {
    Joint2D::Reflect(t);
    t.Field("anchor", &TargetJoint2D::anchor_)
        .Field("target", &TargetJoint2D::target_)
        .Field("autoConfigureTarget", &TargetJoint2D::autoConfigureTarget_)
        .Field("maxForce", &TargetJoint2D::maxForce_)
        .Field("frequency", &TargetJoint2D::frequency_)
        .Field("dampingRatio", &TargetJoint2D::dampingRatio_);
    t.Method("SetTarget", &TargetJoint2D::SetTarget);
}

b2Joint* TargetJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& connected) {
    // The joint takes its anchor on the body from the initial target.
    Vec2 anchorWorld = transform().TransformPoint({anchor_, 0.0f}).xy();
    b2MouseJointDef def;
    def.bodyA = &connected;
    def.bodyB = &own;
    // Box2D derives the grip point on the body from this first target. Passing target_ here would
    // grip the body at the wrong place whenever the two differ.
    def.target = ToB2(anchorWorld);
    def.maxForce = std::max(maxForce_, 0.0f);
    // Turns frequency and damping ratio into stiffness and damping for the masses involved. For a
    // mass of 1 on the ground body at 5 Hz, omega is about 31.4 and the stiffness about 987.
    b2LinearStiffness(def.stiffness, def.damping, std::max(frequency_, 0.0f),
                      std::max(dampingRatio_, 0.0f), &connected, &own);
    def.collideConnected = enableCollision();
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    // In automatic mode the target is where the anchor already is, so the joint starts without
    // pulling.
    if (autoConfigureTarget_) target_ = anchorWorld;
    // Only now, with the grip point fixed, does the target move to where the body should be drawn.
    joint->SetTarget(ToB2(target_));
    return joint;
}

void TargetJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    // The grip point is set at creation, so a new anchor needs a new joint.
    Rebuild();
}

void TargetJoint2D::SetTarget(Vec2 target) {
    // A world position. Moving it needs no rebuild, so it can be changed continually, for example
    // to follow a pointer.
    target_ = target;
    autoConfigureTarget_ = false;
    if (auto* j = static_cast<b2MouseJoint*>(joint())) j->SetTarget(ToB2(target));
}

void TargetJoint2D::SetAutoConfigureTarget(bool autoConfigure) {
    autoConfigureTarget_ = autoConfigure;
    Rebuild();
}

void TargetJoint2D::SetMaxForce(float force) {
    maxForce_ = std::max(force, 0.0f);
    if (auto* j = static_cast<b2MouseJoint*>(joint())) j->SetMaxForce(maxForce_);
}

// Stiffness and damping both depend on the frequency and the masses, so they are worked out
// together from the bodies' current masses.
void TargetJoint2D::ApplySpring() {
    auto* j = static_cast<b2MouseJoint*>(joint());
    if (!j) return;
    float stiffness = 0.0f, damping = 0.0f;
    b2LinearStiffness(stiffness, damping, std::max(frequency_, 0.0f), std::max(dampingRatio_, 0.0f),
                      j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

void TargetJoint2D::SetFrequency(float hertz) {
    // Stored as given; negative values are raised to 0 where the spring is computed.
    frequency_ = hertz;
    ApplySpring();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    ApplySpring();
}

}  // namespace eng
