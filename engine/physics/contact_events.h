// Bookkeeping of who touches whom: solid contacts counted per collider pair from Box2D's
// begin and end reports, trigger overlaps found after each step, and the queue of messages
// handed to components once Box2D is idle.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace eng {

class Collider2D;
class Layers;
class PhysicsWorld;

class ContactEvents {
  public:
    explicit ContactEvents(PhysicsWorld& physics);
    ~ContactEvents();

    // Called by Box2D (through the world's listener) during a step or a removal.
    void OnBegin(b2Contact& contact);
    void OnEnd(b2Contact& contact);

    /// While one is alive, solid contacts that end are held until the next step: a collider
    /// rebuilt in place that still touches afterwards sends neither exit nor enter.
    class HoldExits {
      public:
        explicit HoldExits(ContactEvents& events) : events_(events) { ++events_.holding_; }
        ~HoldExits() { --events_.holding_; }
        HoldExits(const HoldExits&) = delete;
        HoldExits& operator=(const HoldExits&) = delete;

      private:
        ContactEvents& events_;
    };

    /// After a step: settles held exits and queues a stay for every touching pair.
    void AfterStep(b2World& world);
    /// After a step: finds the trigger overlaps and queues their enters, stays and exits.
    void UpdateTriggers(const std::vector<Collider2D*>& colliders, const b2World& world,
                        const Layers& layers, bool staticPairs);
    /// A collider leaves the world for good: queues the exits of its pairs.
    void ColliderLeaving(const Collider2D& collider);

    void Deliver();
    /// While a delivery is running: delivers at once what was queued since `mark` (the exits
    /// of a collider a handler is removing, which must be heard while it still exists).
    void DeliverFrom(size_t mark);
    size_t queued() const { return queue_.size(); }
    bool delivering() const { return delivering_; }
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    int touchingPairCount() const;
    int triggerPairCount() const { return static_cast<int>(triggers_.size()); }

  private:
    // In the bit order of ContactMessage.
    enum class Kind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    static constexpr int kMaxPoints = 4;

    /// Contact data seen from the pair's first collider (normal from first to second).
    struct Snapshot {
        std::array<Vec2, kMaxPoints> points{};
        std::array<float, kMaxPoints> separations{};
        int count = 0;
        Vec2 normal;
        Vec2 velocityA;
        Vec2 velocityB;
    };
    struct SolidPair {
        Collider2D* a = nullptr;  // lower serial first
        Collider2D* b = nullptr;
        int touching = 0;  // Box2D contacts of the pair that touch
        bool exitHeld = false;
        uint64_t stayStamp = 0;
        size_t stayEvent = 0;  // its stay in the queue this step, if one was queued
        Snapshot last;
    };
    struct TriggerPair {
        uint64_t key = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool operator<(const TriggerPair& o) const { return key < o.key; }
    };
    struct Event {
        Kind kind = Kind::TriggerEnter;
        uint64_t key = 0;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Snapshot contact;
    };

    /// Whether `trigger` (through its fixture `zone`) and `other` (through `fixture`) overlap
    /// and may meet: different objects and bodies, layers that collide, each pair once.
    static bool TriggerMeets(const Collider2D& trigger, const b2Fixture& zone,
                             const Collider2D& other, const b2Fixture& fixture,
                             const Layers& layers, bool staticPairs);
    static uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
    static bool IsTriggerKind(Kind kind) {
        return kind == Kind::TriggerEnter || kind == Kind::TriggerStay || kind == Kind::TriggerExit;
    }
    static void AddPoints(Snapshot& snapshot, b2Contact& contact, bool flipped);
    Snapshot Capture(b2Contact& contact, const SolidPair& pair) const;
    void Queue(Kind kind, uint64_t key, Collider2D* a, Collider2D* b, const Snapshot& contact);
    void Queue(Kind kind, uint64_t key, Collider2D* a, Collider2D* b);
    void Dispatch(Event& event);
    void DispatchEnter(Event& event, std::unordered_map<uint64_t, uint8_t>& announced);
    void SendToSide(Kind kind, Collider2D& self, Ref<Collider2D>& otherRef, const Snapshot& contact,
                    bool selfIsFirst);

    PhysicsWorld& physics_;
    std::unordered_map<uint64_t, SolidPair> solid_;
    std::vector<uint64_t> held_;
    std::vector<TriggerPair> triggers_;  // sorted by key
    std::vector<TriggerPair> found_;
    struct Zone;
    std::vector<Zone> zones_;  // scratch of UpdateTriggers, kept for its capacity
    std::vector<std::pair<Collider2D*, Collider2D*>> overlaps_;
    // Which sides of a pair heard its enter (kFirstSide, kSecondSide): only they hear stays
    // and the exit, so every enter a component hears is matched by one exit.
    static constexpr uint8_t kFirstSide = 1;
    static constexpr uint8_t kSecondSide = 2;
    std::unordered_map<uint64_t, uint8_t> announcedSolid_;
    std::unordered_map<uint64_t, uint8_t> announcedTriggers_;
    std::vector<Event> queue_;
    // Enters being handed out (innermost last); an exit of the same pair that comes while
    // the first side is still handling the enter reaches the second side after its enter.
    struct Entering {
        uint64_t key = 0;
        bool trigger = false;
        bool exited = false;
    };
    std::vector<Entering> entering_;
    int holding_ = 0;
    bool delivering_ = false;
    uint64_t stepStamp_ = 0;
};

}  // namespace eng
