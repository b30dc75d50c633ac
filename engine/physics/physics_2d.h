// Questions about the physics world of a World: ray and box casts, what overlaps a point,
// circle or box, and whether two colliders touch. Results are ordered: casts by distance,
// overlaps by depth (lowest z first). Every query takes a layer mask.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;
class World;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    /// Surface normal of the hit collider at the point (against the cast direction).
    Vec2 normal;
    float distance = 0.0f;
    /// Distance as a fraction of the cast length (0 when it started inside).
    float fraction = 0.0f;

    explicit operator bool() const { return collider.get() != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
  public:
    /// The first collider along the ray. A zero direction (or zero distance) asks which
    /// colliders contain the origin.
    static RaycastHit2D Raycast(World& world, Vec2 origin, Vec2 direction,
                                float distance = physics::kInfinity,
                                uint32_t layerMask = physics::kDefaultRaycastLayers);
    /// Every collider along the ray, nearest first, at most `maxHits`.
    static std::vector<RaycastHit2D> RaycastAll(World& world, Vec2 origin, Vec2 direction,
                                                float distance = physics::kInfinity,
                                                uint32_t layerMask = physics::kDefaultRaycastLayers,
                                                size_t maxHits = 64);
    /// A box of `size` turned by `angle` degrees swept from `origin` along `direction`.
    static RaycastHit2D BoxCast(World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance = physics::kInfinity,
                                uint32_t layerMask = physics::kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(World& world, Vec2 origin, Vec2 size, float angle,
                                                Vec2 direction, float distance = physics::kInfinity,
                                                uint32_t layerMask = physics::kDefaultRaycastLayers,
                                                size_t maxHits = 64);

    static Collider2D* OverlapPoint(World& world, Vec2 point,
                                    uint32_t layerMask = physics::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(
        World& world, Vec2 point, uint32_t layerMask = physics::kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(World& world, Vec2 center, float radius,
                                     uint32_t layerMask = physics::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(
        World& world, Vec2 center, float radius,
        uint32_t layerMask = physics::kDefaultRaycastLayers);
    static Collider2D* OverlapBox(World& world, Vec2 center, Vec2 size, float angle,
                                  uint32_t layerMask = physics::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(
        World& world, Vec2 center, Vec2 size, float angle,
        uint32_t layerMask = physics::kDefaultRaycastLayers);

    /// Touching (or overlapping, with a trigger) at the end of the last step.
    static bool IsTouching(const Collider2D& a, const Collider2D& b);

    static Vec2 gravity(const World& world);
    static void SetGravity(World& world, Vec2 gravity);
    static void SyncTransforms(World& world);

  private:
    struct Detail;  // the Box2D side, in the source file
};

}  // namespace eng
