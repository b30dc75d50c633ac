// Contact bookkeeping and delivery. Box2D reports contacts per fixture pair; components hear
// about collider pairs, once on enter, every step while they touch, once on exit, and only
// after Box2D has finished, so a handler may destroy or deactivate anything.
#include "engine/physics/contact_events.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

namespace {

constexpr ContactMessages kSolidStayOrExit = kCollisionStayMessage | kCollisionExitMessage;
constexpr size_t kNotQueued = static_cast<size_t>(-1);

/// What the objects that hear about `c` handle: its own object's components and, when the
/// collider sits below its rigidbody, the rigidbody object's.
ContactMessages Listeners(const Collider2D& c) {
    const GameObject& own = c.gameObject();
    ContactMessages m = own.contactMessages();
    if (const Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &own)
        m |= rb->gameObject().contactMessages();
    return m;
}

ContactMessages MessageOf(int kind) {
    return static_cast<ContactMessages>(1u << kind);
}

}  // namespace

// Puts the lower serial in the upper 32 bits and the higher in the lower 32, so both argument
// orders give one key: serials 7 and 3 make (3 << 32) | 7 either way. Keys sort by the lower
// serial first, then by the higher.
uint64_t ContactEvents::KeyOf(const Collider2D& a, const Collider2D& b) {
    uint32_t lo = std::min(a.serial_, b.serial_), hi = std::max(a.serial_, b.serial_);
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

// Appends one fixture contact's points to a snapshot that may already hold some. A Box2D manifold
// has at most two points, so kMaxPoints leaves room for two full contacts; points beyond it are
// dropped.
void ContactEvents::AddPoints(Snapshot& snapshot, b2Contact& contact, bool flipped) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    Vec2 normal = FromB2(manifold.normal);
    // Box2D's normal runs from fixture A to fixture B, while a snapshot's runs from the pair's
    // first collider to its second.
    if (flipped) normal = -normal;
    // Only the first contact that brings points decides the normal; contacts merged later add
    // points but keep it.
    if (snapshot.count == 0) snapshot.normal = normal;
    int points = contact.GetManifold()->pointCount;
    for (int i = 0; i < points && snapshot.count < kMaxPoints; ++i, ++snapshot.count) {
        snapshot.points[static_cast<size_t>(snapshot.count)] = FromB2(manifold.points[i]);
        snapshot.separations[static_cast<size_t>(snapshot.count)] = manifold.separations[i];
    }
}

// Needs pair.a and pair.b set already, since they decide both the flip and which body's velocity
// goes where. The velocities are those at the moment of the call.
ContactEvents::Snapshot ContactEvents::Capture(b2Contact& contact, const SolidPair& pair) const {
    Snapshot s;
    AddPoints(s, contact, ColliderOf(contact.GetFixtureA()) != pair.a);
    s.velocityA = FromB2(pair.a->body_->GetLinearVelocity());
    s.velocityB = FromB2(pair.b->body_->GetLinearVelocity());
    return s;
}

void ContactEvents::Queue(Kind kind, uint64_t key, Collider2D* a, Collider2D* b,
                          const Snapshot& contact) {
    // The event keeps Refs, not raw pointers, because handlers run before it may destroy either
    // collider; Dispatch checks them again.
    queue_.push_back(Event{kind, key, Ref<Collider2D>(a), Ref<Collider2D>(b), contact});
}

void ContactEvents::Queue(Kind kind, uint64_t key, Collider2D* a, Collider2D* b) {
    Queue(kind, key, a, b, Snapshot{});
}

// ----- Solid contacts ---------------------------------------------------------------------

void ContactEvents::OnBegin(b2Contact& contact) {
    Collider2D* x = ColliderOf(contact.GetFixtureA());
    Collider2D* y = ColliderOf(contact.GetFixtureB());
    // One collider can own several fixtures, and contacts between two of them are not a pair.
    if (!x || !y || x == y) return;
    // Same order as KeyOf, so pair.a is the lower serial whichever fixture Box2D put first.
    if (x->serial_ > y->serial_) std::swap(x, y);
    uint64_t key = KeyOf(*x, *y);
    auto [it, inserted] = solid_.try_emplace(key);
    SolidPair& pair = it->second;
    if (inserted) {
        pair.a = x;
        pair.b = y;
    }
    // Done before the early return below, so every new fixture contact refreshes the velocities a
    // later exit will report.
    pair.last = Capture(contact, pair);
    // Only the step from 0 to 1 is an enter. If two fixtures of one collider land on the same
    // floor, the count goes 1, 2 and a single enter is queued.
    if (++pair.touching != 1) return;
    if (pair.exitHeld)
        pair.exitHeld = false;  // rebuilt and still touching: no news
    else
        Queue(Kind::CollisionEnter, key, pair.a, pair.b, pair.last);
}

void ContactEvents::OnEnd(b2Contact& contact) {
    Collider2D* x = ColliderOf(contact.GetFixtureA());
    Collider2D* y = ColliderOf(contact.GetFixtureB());
    if (!x || !y || x == y) return;
    // No swap is needed here: KeyOf ignores the order, and the stored pair already knows which
    // side is first.
    uint64_t key = KeyOf(*x, *y);
    auto it = solid_.find(key);
    // ColliderLeaving may have erased the pair already, with its exit queued there.
    if (it == solid_.end()) return;
    SolidPair& pair = it->second;
    if (--pair.touching > 0) return;
    pair.touching = 0;
    // While a HoldExits lives, the pair stays in solid_ with a count of 0. OnBegin then clears
    // exitHeld if it touches again; otherwise AfterStep or ColliderLeaving sends the exit.
    if (holding_ > 0) {
        // A pair that is held, touches again and is held once more can list its key twice. That
        // does no harm, as AfterStep skips a key whose pair is erased or no longer held.
        if (!pair.exitHeld) held_.push_back(key);
        pair.exitHeld = true;
        return;
    }
    // An exit keeps the last known velocities but has no points and no normal. The copy is taken
    // before the pair is erased.
    Snapshot last = pair.last;
    last.count = 0;
    last.normal = {};
    Queue(Kind::CollisionExit, key, pair.a, pair.b, last);
    solid_.erase(it);
}

void ContactEvents::AfterStep(b2World& world) {
    ++stepStamp_;
    for (uint64_t key : held_) {
        auto it = solid_.find(key);
        if (it == solid_.end() || !it->second.exitHeld) continue;
        if (it->second.touching > 0) {
            it->second.exitHeld = false;
            continue;
        }
        Snapshot last = it->second.last;
        last.count = 0;
        last.normal = {};
        Queue(Kind::CollisionExit, key, it->second.a, it->second.b, last);
        solid_.erase(it);
    }
    held_.clear();

    // Stays are captured only for pairs someone hears: a stay handler, or an exit handler
    // that is told the last relative velocity.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* x = ColliderOf(c->GetFixtureA());
        Collider2D* y = ColliderOf(c->GetFixtureB());
        if (!x || !y) continue;
        ContactMessages heard = Listeners(*x) | Listeners(*y);
        if (!(heard & kSolidStayOrExit)) continue;
        auto it = solid_.find(KeyOf(*x, *y));
        if (it == solid_.end()) continue;
        SolidPair& pair = it->second;
        if (pair.stayStamp == stepStamp_) {
            // One more fixture contact of a pair already reported this step (split outlines).
            if (pair.stayEvent != kNotQueued)
                AddPoints(queue_[pair.stayEvent].contact, *c, x != pair.a);
            continue;
        }
        pair.stayStamp = stepStamp_;
        pair.last = Capture(*c, pair);
        pair.stayEvent = kNotQueued;
        if (!(heard & kCollisionStayMessage)) continue;
        pair.stayEvent = queue_.size();
        Queue(Kind::CollisionStay, it->first, pair.a, pair.b, pair.last);
    }
}

// ----- Triggers ----------------------------------------------------------------------------

/// A trigger's fixture and its box this step.
struct ContactEvents::Zone {
    b2AABB box;
    Collider2D* trigger = nullptr;
    const b2Fixture* fixture = nullptr;
};

ContactEvents::ContactEvents(PhysicsWorld& physics) : physics_(physics) {}
ContactEvents::~ContactEvents() = default;

namespace {

/// Whether two boxes come within a slop of each other. Box2D keeps a box around each fixture
/// where it is; fixtures whose boxes stay farther apart cannot overlap.
bool Near(const b2AABB& x, const b2AABB& y) {
    return x.lowerBound.x - y.upperBound.x <= b2_linearSlop &&
           y.lowerBound.x - x.upperBound.x <= b2_linearSlop &&
           x.lowerBound.y - y.upperBound.y <= b2_linearSlop &&
           y.lowerBound.y - x.upperBound.y <= b2_linearSlop;
}

}  // namespace

bool ContactEvents::TriggerMeets(const Collider2D& trigger, const b2Fixture& zone,
                                 const Collider2D& other, const b2Fixture& fixture,
                                 const Layers& layers, bool staticPairs) {
    if (&other == &trigger || fixture.GetBody() == zone.GetBody()) return false;
    if (&other.gameObject() == &trigger.gameObject()) return false;
    // Two triggers meet once: the one with the lower serial reports the pair.
    if (other.isTrigger_ && other.serial_ < trigger.serial_) return false;
    if (!staticPairs && fixture.GetBody()->GetType() == b2_staticBody &&
        zone.GetBody()->GetType() == b2_staticBody)
        return false;
    if (!layers.Collide(trigger.gameObject().layer(), other.gameObject().layer())) return false;
    // A fixture whose centre lies in the trigger overlaps it, however the edges round: both
    // shapes carry a skin far thicker than the rounding. The exact test is for the rest.
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& at = fixture.GetBody()->GetTransform();
    if (shape.GetType() == b2Shape::e_circle) {
        if (zone.TestPoint(b2Mul(at, static_cast<const b2CircleShape&>(shape).m_p))) return true;
    } else if (shape.GetType() == b2Shape::e_polygon) {
        if (zone.TestPoint(b2Mul(at, static_cast<const b2PolygonShape&>(shape).m_centroid)))
            return true;
    }
    return b2TestOverlap(zone.GetShape(), 0, fixture.GetShape(), 0, zone.GetBody()->GetTransform(),
                         fixture.GetBody()->GetTransform());
}

// Triggers are few and every fixture knows its box, so one sweep over the fixtures against
// the trigger boxes sorted by their left edge finds the candidates; only those near enough
// take the exact overlap test.
void ContactEvents::UpdateTriggers(const std::vector<Collider2D*>& colliders,
                                   const b2World& /*world*/, const Layers& layers,
                                   bool staticPairs) {
    std::vector<Zone>& zones = zones_;
    zones.clear();
    float widest = 0.0f;
    for (Collider2D* trigger : colliders) {
        if (!trigger->isTrigger_ || trigger->fixtures_.empty() || !trigger->body_->IsEnabled())
            continue;
        for (const b2Fixture* f : trigger->fixtures_) {
            Zone z;
            f->GetShape()->ComputeAABB(&z.box, trigger->body_->GetTransform(), 0);
            z.trigger = trigger;
            z.fixture = f;
            widest = std::max(widest, z.box.upperBound.x - z.box.lowerBound.x);
            zones.push_back(z);
        }
    }
    std::sort(zones.begin(), zones.end(),
              [](const Zone& x, const Zone& y) { return x.box.lowerBound.x < y.box.lowerBound.x; });

    std::vector<std::pair<Collider2D*, Collider2D*>>& overlaps = overlaps_;
    overlaps.clear();
    if (!zones.empty()) {
        for (Collider2D* other : colliders) {
            if (other->fixtures_.empty() || !other->body_->IsEnabled()) continue;
            for (const b2Fixture* f : other->fixtures_) {
                const b2AABB& near = f->GetAABB(0);
                // A zone reaches this box only if its left edge lies within the widest zone
                // (and a slop on each side, with room for rounding) to the left of it.
                float from = near.lowerBound.x - widest - 4.0f * b2_linearSlop;
                auto z = std::lower_bound(
                    zones.begin(), zones.end(), from,
                    [](const Zone& zone, float x) { return zone.box.lowerBound.x < x; });
                for (; z != zones.end() && z->box.lowerBound.x - near.upperBound.x <= b2_linearSlop;
                     ++z)
                    if (Near(z->box, near) &&
                        TriggerMeets(*z->trigger, *z->fixture, *other, *f, layers, staticPairs))
                        overlaps.emplace_back(z->trigger, other);
            }
        }
    }
    found_.clear();
    for (auto [t, o] : overlaps) {
        Collider2D* a = t->serial_ < o->serial_ ? t : o;
        Collider2D* b = a == t ? o : t;
        found_.push_back({KeyOf(*a, *b), a, b});
    }
    std::sort(found_.begin(), found_.end());
    found_.erase(
        std::unique(found_.begin(), found_.end(),
                    [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
        found_.end());

    std::vector<TriggerPair> gone;
    std::set_difference(triggers_.begin(), triggers_.end(), found_.begin(), found_.end(),
                        std::back_inserter(gone));
    for (const TriggerPair& p : gone) Queue(Kind::TriggerExit, p.key, p.a, p.b);
    auto old = triggers_.begin();
    for (const TriggerPair& p : found_) {
        while (old != triggers_.end() && old->key < p.key) ++old;
        if (old == triggers_.end() || old->key != p.key) Queue(Kind::TriggerEnter, p.key, p.a, p.b);
        if ((Listeners(*p.a) | Listeners(*p.b)) & kTriggerStayMessage)
            Queue(Kind::TriggerStay, p.key, p.a, p.b);
    }
    triggers_.swap(found_);
}

// Only queues the exits; a caller inside a delivery needs DeliverFrom to have them heard at once.
// Solid pairs that still touch are left to OnEnd.
void ContactEvents::ColliderLeaving(const Collider2D& collider) {
    auto involved = [&](const TriggerPair& p) { return p.a == &collider || p.b == &collider; };
    for (const TriggerPair& p : triggers_)
        if (involved(p)) Queue(Kind::TriggerExit, p.key, p.a, p.b);
    // Also keeps the next UpdateTriggers from comparing against, and queueing events for, a
    // collider that has left.
    std::erase_if(triggers_, involved);

    for (uint64_t key : held_) {
        auto it = solid_.find(key);
        if (it == solid_.end()) continue;
        SolidPair& pair = it->second;
        // Only exits already held are sent here, because Box2D has reported their end and will not
        // do so again.
        if (!pair.exitHeld || pair.touching > 0 || (pair.a != &collider && pair.b != &collider))
            continue;
        Snapshot last = pair.last;
        last.count = 0;
        last.normal = {};
        Queue(Kind::CollisionExit, key, pair.a, pair.b, last);
        // The key stays in held_; AfterStep finds no pair for it and moves on.
        solid_.erase(it);
    }
}

// Trigger pairs answer as of the last UpdateTriggers, minus colliders that have left since. Solid
// pairs follow Box2D's reports directly.
bool ContactEvents::IsTouching(const Collider2D& a, const Collider2D& b) const {
    uint64_t key = KeyOf(a, b);
    if (a.isTrigger_ || b.isTrigger_) {
        auto it = std::lower_bound(triggers_.begin(), triggers_.end(),
                                   TriggerPair{key, nullptr, nullptr});
        return it != triggers_.end() && it->key == key;
    }
    auto it = solid_.find(key);
    // A pair whose exit is held is still stored but counts as not touching.
    return it != solid_.end() && it->second.touching > 0;
}

// Counts instead of taking the map's size, since pairs with a held exit remain in solid_ with a
// count of 0.
int ContactEvents::touchingPairCount() const {
    return static_cast<int>(std::count_if(solid_.begin(), solid_.end(),
                                          [](const auto& p) { return p.second.touching > 0; }));
}

// ----- Delivery ----------------------------------------------------------------------------

void ContactEvents::Deliver() {
    // A handler that leads back here returns at once; the outer loop reaches whatever it queued.
    if (delivering_) return;
    delivering_ = true;
    // Handlers may queue more (a collider they disable sends its exits): keep going to the end.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Moved out first, because a handler may grow queue_ and invalidate a reference into it.
        Event event = std::move(queue_[i]);
        Dispatch(event);
    }
    queue_.clear();
    delivering_ = false;
}

void ContactEvents::DeliverFrom(size_t mark) {
    if (mark >= queue_.size()) return;
    std::vector<Event> now(
        std::make_move_iterator(queue_.begin() + static_cast<std::ptrdiff_t>(mark)),
        std::make_move_iterator(queue_.end()));
    queue_.resize(mark);
    for (Event& event : now) Dispatch(event);
}

namespace {
/// In the world and staying: a side that is gone, or going, hears nothing new.
bool Present(const Collider2D* c) {
    return c && c->isInWorld() && !c->gameObject().isDestroyPending();
}
}  // namespace

// The event is the caller's own copy, out of the queue (which handlers may grow), so its
// handles are used in place.
void ContactEvents::Dispatch(Event& event) {
    bool trigger = IsTriggerKind(event.kind);
    auto& announced = trigger ? announcedTriggers_ : announcedSolid_;
    Ref<Collider2D>& refA = event.a;
    Ref<Collider2D>& refB = event.b;
    switch (event.kind) {
        case Kind::TriggerEnter:
        case Kind::CollisionEnter:
            DispatchEnter(event, announced);
            return;
        case Kind::TriggerStay:
        case Kind::CollisionStay: {
            if (!Present(refA.get()) || !Present(refB.get())) return;
            auto it = announced.find(event.key);
            if (it != announced.end() && (it->second & kFirstSide))
                SendToSide(event.kind, *refA, refB, event.contact, true);
            it = announced.find(event.key);  // the handler may have ended the pair
            if (it != announced.end() && (it->second & kSecondSide) && refA && refB)
                SendToSide(event.kind, *refB, refA, event.contact, false);
            return;
        }
        case Kind::TriggerExit:
        case Kind::CollisionExit: {
            for (auto e = entering_.rbegin(); e != entering_.rend(); ++e)
                if (e->key == event.key && e->trigger == trigger) {
                    e->exited = true;
                    break;
                }
            auto it = announced.find(event.key);
            if (it == announced.end()) return;
            uint8_t sides = it->second;
            announced.erase(it);
            if (!refA || !refB) return;
            if (sides & kFirstSide) SendToSide(event.kind, *refA, refB, event.contact, true);
            if ((sides & kSecondSide) && refA && refB)
                SendToSide(event.kind, *refB, refA, event.contact, false);
            return;
        }
    }
}

void ContactEvents::DispatchEnter(Event& event, std::unordered_map<uint64_t, uint8_t>& announced) {
    Ref<Collider2D>& refA = event.a;
    Ref<Collider2D>& refB = event.b;
    if (!Present(refA.get()) || !Present(refB.get())) return;
    bool trigger = IsTriggerKind(event.kind);
    size_t slot = entering_.size();
    entering_.push_back({event.key, trigger, false});
    announced[event.key] |= kFirstSide;
    SendToSide(event.kind, *refA, refB, event.contact, true);
    if (refA && Present(refB.get())) {
        announced[event.key] |= kSecondSide;
        SendToSide(event.kind, *refB, refA, event.contact, false);
    }
    bool exited = entering_[slot].exited;
    entering_.pop_back();
    if (!exited) return;
    // The pair ended while its enter was going round: the second side hears the exit now.
    auto it = announced.find(event.key);
    if (it == announced.end() || !(it->second & kSecondSide)) return;
    it->second = static_cast<uint8_t>(it->second & ~kSecondSide);
    if (it->second == 0) announced.erase(it);
    if (refA && refB) {
        Kind exit = trigger ? Kind::TriggerExit : Kind::CollisionExit;
        Snapshot none;
        none.velocityA = event.contact.velocityA;
        none.velocityB = event.contact.velocityB;
        SendToSide(exit, *refB, refA, none, false);
    }
}

void ContactEvents::SendToSide(Kind kind, Collider2D& self, Ref<Collider2D>& otherRef,
                               const Snapshot& contact, bool selfIsFirst) {
    const ContactMessages message = MessageOf(static_cast<int>(kind));
    if (!(Listeners(self) & message)) return;  // nobody on this side handles it
    Collider2D* other = otherRef.get();
    Collision2D collision;
    bool solid =
        kind == Kind::CollisionEnter || kind == Kind::CollisionStay || kind == Kind::CollisionExit;
    if (solid) {
        collision.other = other;
        collision.otherRigidbody = other->attachedRigidbody();
        collision.self = &self;
        // Stored from the first collider to the second; a receiver sees it from the other side.
        float sign = selfIsFirst ? -1.0f : 1.0f;
        collision.contactCount = std::min(contact.count, Collision2D::kMaxContacts);
        for (int i = 0; i < collision.contactCount; ++i) {
            auto k = static_cast<size_t>(i);
            collision.contacts[k] = {contact.points[k], contact.normal * sign,
                                     contact.separations[k]};
        }
        collision.normal = collision.contactCount > 0 ? contact.normal * sign : Vec2{};
        collision.relativeVelocity = selfIsFirst ? contact.velocityA - contact.velocityB
                                                 : contact.velocityB - contact.velocityA;
    }

    // Both the collider's object and, when it differs, its rigidbody's object hear it.
    Ref<GameObject> receivers[2] = {Ref<GameObject>(&self.gameObject()), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        receivers[1] = &rb->gameObject();
    for (Ref<GameObject>& receiver : receivers) {
        for (size_t i = 0;; ++i) {
            GameObject* go = receiver.get();
            other = otherRef.get();
            if (!go || !other || !go->activeInHierarchy() || go->isDestroyPending()) break;
            const auto& components = go->components();
            if (i >= components.size()) break;
            Component* c = components[i].get();
            if (!(c->contactMessages() & message)) continue;
            switch (kind) {
                case Kind::TriggerEnter:
                    c->OnTriggerEnter2D(*other);
                    break;
                case Kind::TriggerStay:
                    c->OnTriggerStay2D(*other);
                    break;
                case Kind::TriggerExit:
                    c->OnTriggerExit2D(*other);
                    break;
                case Kind::CollisionEnter:
                    c->OnCollisionEnter2D(collision);
                    break;
                case Kind::CollisionStay:
                    c->OnCollisionStay2D(collision);
                    break;
                case Kind::CollisionExit:
                    c->OnCollisionExit2D(collision);
                    break;
            }
        }
    }
}

}  // namespace eng
