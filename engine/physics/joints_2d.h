// Joints between a rigidbody and another body (or the world): a hinge, a fixed or maximum
// distance, and a spring that pulls a point of the body toward a target.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

class b2Body;
class b2Joint;
class b2World;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the joints. A joint needs a Rigidbody2D on its own object; with no connected
/// body it holds on to a fixed point of the world.
class Joint2D : public Component {
  public:
    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("Joint2D")
            .Field("connectedBody", &Joint2D::connectedBody_)
            .Field("enableCollision", &Joint2D::enableCollision_);
    }

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    /// Null connects to the world. Rebuilds the joint.
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    Rigidbody2D* attachedRigidbody() const;
    /// The joint is in the world (enabled, with its bodies).
    bool isActive() const { return joint_ != nullptr; }
    /// Force and torque the joint applied during the last step.
    Vec2 reactionForce() const;
    float reactionTorque() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Creates the Box2D joint; `connected` is the connected body or the world's anchor body.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) = 0;
    /// Recreates the joint so changed settings take effect.
    void Rebuild();
    b2Joint* joint() const { return joint_; }
    Transform* connectedTransform() const;

  private:
    friend class PhysicsWorld;
    void TryCreate();
    void DestroyJoint();

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;

    PhysicsWorld* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool registered_ = false;
    bool connectedLost_ = false;  // the connected body was destroyed: stay off until reconnected
    bool warnedNoBody_ = false;
};

/// A joint with an anchor on each side: the anchor is in the object's local space, the
/// connected anchor in the connected object's local space (world space without one).
class AnchoredJoint2D : public Joint2D {
  public:
    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        Joint2D::Reflect(t);
        t.Field("anchor", &AnchoredJoint2D::anchor_)
            .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
            .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
    }
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

  protected:
    Vec2 AnchorWorld() const;
    /// The connected side's anchor in world space; with auto configuration it is placed
    /// under the own anchor and written back to connectedAnchor.
    Vec2 ResolveConnectedAnchorWorld();

  private:
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigureConnectedAnchor_ = true;
};

class HingeJoint2D : public AnchoredJoint2D {
  public:
    static void Reflect(TypeBuilder<HingeJoint2D>& t);

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    /// Degrees per second of the body relative to the connected one.
    float motorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    /// Angles in degrees from the pose the joint was made in.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) override;

  private:
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 359.0f;
};

class DistanceJoint2D : public AnchoredJoint2D {
  public:
    static void Reflect(TypeBuilder<DistanceJoint2D>& t);

    float distance() const { return distance_; }
    /// Sets the length and turns automatic configuration off.
    void SetDistance(float distance);
    /// With automatic configuration the length is measured between the anchors when the
    /// joint is made.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool autoConfigure);
    /// Only the maximum is enforced: a rope rather than a rod.
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) override;

  private:
    void ApplyLength();
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

/// Pulls the anchor point of its body toward a world target with a spring of limited force
/// (a finger dragging an object).
class TargetJoint2D : public Joint2D {
  public:
    static void Reflect(TypeBuilder<TargetJoint2D>& t);

    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 target() const { return target_; }
    void SetTarget(Vec2 target);
    bool autoConfigureTarget() const { return autoConfigureTarget_; }
    void SetAutoConfigureTarget(bool autoConfigure);
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float force);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) override;

  private:
    void ApplySpring();
    Vec2 anchor_{};
    Vec2 target_{};
    bool autoConfigureTarget_ = true;
    float maxForce_ = 1000.0f;
    float frequency_ = 5.0f;
    float dampingRatio_ = 1.0f;
};

}  // namespace eng
