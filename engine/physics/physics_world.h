// The physics system of a world: one Box2D world stepped at each fixed step. Before the
// step it takes the poses that code gave to transforms, after it writes moved bodies back
// and hands the step's contacts to the components of both objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/services.h"
#include "engine/core/world_system.h"

class b2Body;
class b2Joint;
class b2World;

namespace eng {

class Collider2D;
class ContactEvents;
class GameObject;
class Joint2D;
class PhysicsCallbacks;
class Rigidbody2D;
class World;

struct PhysicsWorldDef {
    /// Metres per second squared; one world unit is one metre.
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Queries (and pointer picking) see trigger colliders.
    bool queriesHitTriggers = true;
    /// A ray or cast that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    /// Queries first take the poses code gave to transforms since the last step.
    bool autoSyncTransforms = true;
    /// Triggers also report colliders that have no rigidbody when neither side has one.
    bool staticTriggerContacts = true;
};

class PhysicsWorld final : public WorldSystem, public IPointerPicker {
  public:
    explicit PhysicsWorld(World& world, const PhysicsWorldDef& def = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world's physics system, added (with `def`) when it has none yet.
    static PhysicsWorld& Install(World& world, const PhysicsWorldDef& def = {});
    static PhysicsWorld* Find(const World& world);

    World& world() const { return world_; }
    Vec2 gravity() const { return def_.gravity; }
    void SetGravity(Vec2 gravity);
    bool queriesHitTriggers() const { return def_.queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { def_.queriesHitTriggers = hit; }
    bool queriesStartInColliders() const { return def_.queriesStartInColliders; }
    void SetQueriesStartInColliders(bool hit) { def_.queriesStartInColliders = hit; }
    bool autoSyncTransforms() const { return def_.autoSyncTransforms; }
    void SetAutoSyncTransforms(bool sync) { def_.autoSyncTransforms = sync; }
    bool staticTriggerContacts() const { return def_.staticTriggerContacts; }
    void SetStaticTriggerContacts(bool report) { def_.staticTriggerContacts = report; }

    /// One physics step: sync transforms into bodies, simulate, write bodies back, deliver
    /// contact messages. The world calls it at each fixed step.
    void Step(float dt);
    /// Takes the poses, scales and layers that code changed since the last step.
    void SyncTransforms();

    /// A hash of every body's pose, velocity and sleep state: equal runs hash equal.
    uint64_t StateHash() const;
    int rigidbodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    /// Solid collider pairs touching after the last step.
    int touchingPairCount() const;
    /// Trigger pairs overlapping after the last step.
    int triggerPairCount() const;

    /// Objects whose colliders contain the point, nearest (lowest z) first; at equal depth the
    /// collider that entered the world last is on top.
    std::vector<GameObject*> PickAt(Vec2 worldPoint, uint32_t layerMask) const override;

    void OnFixedStep(World& world, float dt) override;

  private:
    friend class Collider2D;
    friend class ContactEvents;
    friend class Joint2D;
    friend class Physics2D;
    friend class PhysicsCallbacks;
    friend class Rigidbody2D;

    // Bodies and fixtures.
    b2Body* CreateBodyFor(Rigidbody2D& rb);
    void DestroyBodyOf(Rigidbody2D& rb);
    void AttachCollider(Collider2D& c);
    /// `rebuild`: the collider comes straight back, so contacts that go on are not ended.
    void DetachCollider(Collider2D& c, bool rebuild);
    void RebuildCollider(Collider2D& c);
    void CreateFixtures(Collider2D& c);
    void RevalidateCollider(Collider2D& c, std::vector<Collider2D*>& reattach);
    Rigidbody2D* FindRigidbodyFor(const Collider2D& c) const;
    /// Moves colliders below `rb` that belong to another body onto it.
    void AdoptColliders(Rigidbody2D& rb);
    void BodyDisabling(Rigidbody2D& rb);
    void RefilterAll();

    // Joints.
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void JointGoodbye(Joint2D& joint, b2Joint& b2joint);
    b2Body* groundBody();

    /// Delivers queued contact messages, unless a step is running. Inside a delivery only
    /// what was queued since `mark` goes out, at once.
    void DeliverPending(size_t mark);
    void PrepareQueries();

    World& world_;
    PhysicsWorldDef def_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<ContactEvents> contacts_;
    std::unique_ptr<PhysicsCallbacks> callbacks_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Collider2D*> reattach_;
    uint32_t nextSerial_ = 0;
    std::array<uint32_t, 32> layerMatrix_{};
    bool stepping_ = false;
    b2Body* destroyingBody_ = nullptr;
};

}  // namespace eng
