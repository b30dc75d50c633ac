// A body the physics world moves: its kind, mass, drag, gravity, velocity, axis locks and
// sleep. Colliders on its object and on descendants without a rigidbody of their own are
// its shapes; the world writes its pose back to the transform after each step.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

class Rigidbody2D : public Component {
  public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    BodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(BodyType2D type);
    bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
    /// True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    /// The mass in use: from the colliders' density with useAutoMass, else the set value.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool useAutoMass);
    /// Rotational inertia about the centre of mass (0 for bodies that cannot turn).
    float inertia() const;
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Replaces the world's gravity for this body alone (still multiplied by gravityScale).
    void SetGravityOverride(Vec2 gravity);
    void ClearGravityOverride();
    bool hasGravityOverride() const { return useGravityOverride_; }
    Vec2 gravityOverride() const { return gravityOverride_; }

    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const {
        return {freezePositionX_, freezePositionY_, freezeRotation_};
    }
    void SetConstraints(RigidbodyConstraints2D constraints);
    void SetFreezeRotation(bool freeze);

    SleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(SleepMode2D mode);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    /// An unsimulated body keeps its state but neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// The body's pose (the transform's until the body exists).
    Vec2 position() const;
    float rotation() const;  // degrees
    /// Teleports the body and its transform.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// Moves the body to `position` over the next physics step, sweeping through what is in
    /// the way: the way to drive kinematic bodies.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    /// Torque in newton-metres (radian based, like the solver).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    /// Creates the Box2D body on first need (a collider or joint may ask before OnEnable).
    b2Body* EnsureBody();
    bool WantsSimulation() const;
    void RefreshSimulation();
    void ApplyMass();
    void ApplyGravityScale();
    void PullTransform();
    void BeforeStep(float dt);
    void AfterStep();
    void RememberPose();

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    bool useAutoMass_ = false;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool useGravityOverride_ = false;
    Vec2 gravityOverride_{};
    bool freezePositionX_ = false;
    bool freezePositionY_ = false;
    bool freezeRotation_ = false;
    SleepMode2D sleepMode_ = SleepMode2D::StartAwake;

    // Runtime state.
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vec2 velocity_{};               // kept while there is no body yet
    float angularVelocity_ = 0.0f;  // radians per second
    Vec2 lastPosition_{};           // the pose last read from or written to the transform
    float lastRotation_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0.0f;  // radians
    Vec2 velocityBeforeMove_{};
    float angularVelocityBeforeMove_ = 0.0f;
    Vec2 positionBeforeStep_{};
    Vec2 writtenPosition_{};  // the body pose last written to the transform
    float writtenAngle_ = 0.0f;
};

}  // namespace eng
