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

// Held exits are settled before the stays are queued. A pair that began during this step already
// has its enter in the queue, so its stay follows in the same delivery.
void ContactEvents::AfterStep(b2World& world) {
    // Raised before use, so the first step is 1 and a new pair's stayStamp of 0 cannot look like
    // already reported.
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

    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact as soon as the two bounding boxes overlap, so many entries do not
        // touch.
        if (!c->IsTouching()) continue;
        Collider2D* x = ColliderOf(c->GetFixtureA());
        Collider2D* y = ColliderOf(c->GetFixtureB());
        if (!x || !y) continue;
        auto it = solid_.find(KeyOf(*x, *y));
        if (it == solid_.end()) continue;
        SolidPair& pair = it->second;
        if (pair.stayStamp == stepStamp_) {
            // One more fixture contact of a pair already reported this step (split outlines).
            AddPoints(queue_[pair.stayEvent].contact, *c, x != pair.a);
            continue;
        }
        // Stamp and index together let later contacts of this pair find its stay event and add
        // their points to it. An index is kept because queue_ may reallocate as it grows.
        pair.stayStamp = stepStamp_;
        pair.last = Capture(*c, pair);
        // The size before the push is the index the new event gets.
        pair.stayEvent = queue_.size();
        Queue(Kind::CollisionStay, it->first, pair.a, pair.b, pair.last);
    }
}

// ----- Triggers ----------------------------------------------------------------------------

class ContactEvents::TriggerQuery final : public b2QueryCallback {
  public:
    TriggerQuery(Collider2D& trigger, const b2Fixture& fixture, const Layers& layers,
                 bool staticPairs, std::vector<std::pair<Collider2D*, Collider2D*>>& out)
        : trigger_(trigger),
          fixture_(fixture),
          layers_(layers),
          staticPairs_(staticPairs),
          out_(out) {}

    // Called by Box2D for each fixture whose broad-phase box meets the query box. Returning true
    // means go on with the search, so rejected fixtures return true as well.
    bool ReportFixture(b2Fixture* other) override {
        Collider2D* o = ColliderOf(other);
        if (!o || o == &trigger_ || other->GetBody() == fixture_.GetBody()) return true;
        // Colliders of one object ignore each other even if their fixtures sit on different
        // bodies.
        if (&o->gameObject() == &trigger_.gameObject()) return true;
        // Two triggers meet once: the one with the lower serial reports the pair.
        if (o->isTrigger_ && o->serial_ < trigger_.serial_) return true;
        // Two static bodies are tested against each other only when staticPairs asks for it.
        if (!staticPairs_ && other->GetBody()->GetType() == b2_staticBody &&
            fixture_.GetBody()->GetType() == b2_staticBody)
            return true;
        if (!layers_.Collide(trigger_.gameObject().layer(), o->gameObject().layer())) return true;
        // The broad phase works with enlarged boxes, so the exact shapes decide. This costs the
        // most and comes after the cheap filters.
        if (b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0,
                          fixture_.GetBody()->GetTransform(), other->GetBody()->GetTransform()))
            out_.emplace_back(&trigger_, o);
        return true;
    }

  private:
    Collider2D& trigger_;
    const b2Fixture& fixture_;
    const Layers& layers_;
    bool staticPairs_;
    std::vector<std::pair<Collider2D*, Collider2D*>>& out_;
};

// Rebuilds the whole set of overlaps and compares it with the previous one in triggers_. A trigger
// with several fixtures can report the same partner several times, so duplicates are removed
// before the comparison.
void ContactEvents::UpdateTriggers(const std::vector<Collider2D*>& colliders, const b2World& world,
                                   const Layers& layers, bool staticPairs) {
    std::vector<std::pair<Collider2D*, Collider2D*>> overlaps;
    for (Collider2D* trigger : colliders) {
        // The test for fixtures comes before body_ is used.
        if (!trigger->isTrigger_ || trigger->fixtures_.empty() || !trigger->body_->IsEnabled())
            continue;
        for (b2Fixture* f : trigger->fixtures_) {
            TriggerQuery query(*trigger, *f, layers, staticPairs, overlaps);
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, trigger->body_->GetTransform(), 0);
            world.QueryAABB(&query, box);
        }
    }
    found_.clear();
    for (auto [t, o] : overlaps) {
        // Lower serial first, as for solid pairs, so the two sides keep their places from step to
        // step.
        Collider2D* a = t->serial_ < o->serial_ ? t : o;
        Collider2D* b = a == t ? o : t;
        found_.push_back({KeyOf(*a, *b), a, b});
    }
    // Sorting by key is needed by unique, by set_difference, by the walk below and by the binary
    // search in IsTouching.
    std::sort(found_.begin(), found_.end());
    found_.erase(
        std::unique(found_.begin(), found_.end(),
                    [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
        found_.end());

    std::vector<TriggerPair> gone;
    // Old pairs that are not in the new set have ended. With old keys 3, 5, 9 and new keys 5, 7,
    // the exits are 3 and 9.
    std::set_difference(triggers_.begin(), triggers_.end(), found_.begin(), found_.end(),
                        std::back_inserter(gone));
    for (const TriggerPair& p : gone) Queue(Kind::TriggerExit, p.key, p.a, p.b);
    // Both lists are sorted, so one forward walk tells new pairs from known ones. In the same
    // example 5 gets only a stay, while 7 gets an enter and then a stay.
    auto old = triggers_.begin();
    for (const TriggerPair& p : found_) {
        while (old != triggers_.end() && old->key < p.key) ++old;
        if (old == triggers_.end() || old->key != p.key) Queue(Kind::TriggerEnter, p.key, p.a, p.b);
        Queue(Kind::TriggerStay, p.key, p.a, p.b);
    }
    // The old list becomes the spare buffer. Its pointers may go stale there, but it is cleared
    // before it is read again.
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
    // Cut before dispatching, so the outer Deliver does not send these events again. With 10
    // events at the mark and 2 exits added, the 2 are taken out and the queue is back at 10. New
    // events from their handlers start again at the mark.
    queue_.resize(mark);
    for (const Event& event : now) Dispatch(event);
}

namespace {
/// In the world and staying: a side that is gone, or going, hears nothing new.
bool Present(const Collider2D* c) {
    return c && c->isInWorld() && !c->gameObject().isDestroyPending();
}
}  // namespace

void ContactEvents::Dispatch(const Event& event) {
    bool trigger = IsTriggerKind(event.kind);
    // Kept apart by kind because a key names only the two colliders, not how they meet.
    auto& announced = trigger ? announcedTriggers_ : announcedSolid_;
    Ref<Collider2D> refA = event.a, refB = event.b;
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
            // Tells the innermost running enter of this pair that it is over, so DispatchEnter can
            // send the second side its exit after its enter.
            for (auto e = entering_.rbegin(); e != entering_.rend(); ++e)
                if (e->key == event.key && e->trigger == trigger) {
                    e->exited = true;
                    break;
                }
            auto it = announced.find(event.key);
            // Nobody heard the enter, so nobody hears the exit.
            if (it == announced.end()) return;
            uint8_t sides = it->second;
            // Erased before sending, so another exit for this pair raised by a handler finds
            // nothing and is not heard twice.
            announced.erase(it);
            // Present is not required here: a collider on its way out must still be able to hear
            // its exit. SendToSide checks the receiving object itself.
            if (!refA || !refB) return;
            if (sides & kFirstSide) SendToSide(event.kind, *refA, refB, event.contact, true);
            if ((sides & kSecondSide) && refA && refB)
                SendToSide(event.kind, *refB, refA, event.contact, false);
            return;
        }
    }
}

// Sends the enter to the first side, then the second, recording each side just before it is told.
// If the first side's handler ends the pair, Dispatch sends the exit to that side alone; the
// second side then gets its enter and, below, its exit.
void ContactEvents::DispatchEnter(const Event& event,
                                  std::unordered_map<uint64_t, uint8_t>& announced) {
    Ref<Collider2D> refA = event.a, refB = event.b;
    if (!Present(refA.get()) || !Present(refB.get())) return;
    bool trigger = IsTriggerKind(event.kind);
    // An index, since nested enters may reallocate entering_. They pop what they push, so the slot
    // stays valid.
    size_t slot = entering_.size();
    entering_.push_back({event.key, trigger, false});
    announced[event.key] |= kFirstSide;
    SendToSide(event.kind, *refA, refB, event.contact, true);
    // If the second side is gone or going by now, it is not recorded and hears neither enter nor
    // exit.
    if (refA && Present(refB.get())) {
        announced[event.key] |= kSecondSide;
        SendToSide(event.kind, *refB, refA, event.contact, false);
    }
    bool exited = entering_[slot].exited;
    entering_.pop_back();
    if (!exited) return;
    // The pair ended while its enter was going round: the second side hears the exit now.
    auto it = announced.find(event.key);
    // If the exit came during the second side's handler, Dispatch has already told both sides and
    // erased the entry.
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

// Calls every component on one side of the pair. The other collider comes as a Ref and is looked
// up again before each call, because any handler may destroy it.
void ContactEvents::SendToSide(Kind kind, Collider2D& self, Ref<Collider2D>& otherRef,
                               const Snapshot& contact, bool selfIsFirst) {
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
            // With a stored normal of (0, 1), the first side gets (0, -1) and the second (0, 1):
            // each sees it pointing from the other collider to itself.
            collision.contacts[k] = {contact.points[k], contact.normal * sign,
                                     contact.separations[k]};
        }
        collision.normal = collision.contactCount > 0 ? contact.normal * sign : Vec2{};
        // The receiver's velocity minus the other's. With A at (3, 0) and B at (1, 0), the first
        // side gets (2, 0) and the second (-2, 0).
        collision.relativeVelocity = selfIsFirst ? contact.velocityA - contact.velocityB
                                                 : contact.velocityB - contact.velocityA;
    }

    // Both the collider's object and, when it differs, its rigidbody's object hear it.
    Ref<GameObject> receivers[2] = {Ref<GameObject>(&self.gameObject()), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        receivers[1] = &rb->gameObject();
    for (Ref<GameObject>& receiver : receivers) {
        // Goes by index and checks the size each time, since a handler may add or remove
        // components and would invalidate an iterator.
        for (size_t i = 0;; ++i) {
            GameObject* go = receiver.get();
            other = otherRef.get();
            // Checked before every call: once a handler destroys or deactivates the object, or the
            // other collider goes, the remaining components hear nothing.
            if (!go || !other || !go->activeInHierarchy() || go->isDestroyPending()) break;
            const auto& components = go->components();
            if (i >= components.size()) break;
            Component* c = components[i].get();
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
