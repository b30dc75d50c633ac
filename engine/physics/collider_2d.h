// The base of every 2D collider: trigger flag, offset, surface values, and the fixtures it
// puts on its body (the rigidbody above it, or a static body of its own).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// One convex piece of a collider's outline, in the frame of the body that carries it.
struct ColliderPiece {
    enum class Kind : uint8_t { Polygon, Circle, Edge };
    static constexpr int kMaxPoints = 8;
    Kind kind = Kind::Polygon;
    std::array<Vec2, kMaxPoints>
        points{};  // polygon corners, the circle centre, or the two edge ends
    int count = 0;
    float radius = 0.0f;
};

class Collider2D : public Component {
  public:
    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("Collider2D")
            .Field("isTrigger", &Collider2D::isTrigger_)
            .Field("offset", &Collider2D::offset_)
            .Field("density", &Collider2D::density_)
            .Field("friction", &Collider2D::friction_)
            .Field("bounciness", &Collider2D::bounciness_);
        t.Method("SetIsTrigger", &Collider2D::SetIsTrigger);
    }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// The rigidbody this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_ ? rigidbody_ : RigidbodyInParents(); }
    /// World-space box around the collider's shapes (empty when it has none in the world).
    Rect bounds() const;
    /// In the world now: enabled, on an active object, with a shape that is not degenerate.
    bool isInWorld() const { return !fixtures_.empty(); }
    bool OverlapPoint(Vec2 worldPoint) const;
    /// Touching (or, for triggers, overlapping) at the end of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    bool CompareTag(std::string_view tag) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Appends this collider's convex pieces, mapped into the body frame by `toBody`.
    virtual void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const = 0;
    /// Derived setters call this after changing the outline.
    void OutlineChanged();

  private:
    friend class PhysicsCallbacks;
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactEvents;
    friend class Physics2D;

    bool WantsFixtures() const;
    Rigidbody2D* RigidbodyInParents() const;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    // Runtime state, owned by the physics world.
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;  // null when the body is our own static one
    std::vector<b2Fixture*> fixtures_;
    uint32_t serial_ = 0;
    int layer_ = 0;
    bool attached_ = false;
    Affine2 toBody_{};
    uint64_t chainSignature_ = 0;
    Vec2 staticPosition_{};
    float staticRotation_ = 0.0f;
};

}  // namespace eng
