// The physics system: bodies for rigidbodies, fixtures for colliders, the fixed step with
// its transform sync on both sides, and the Box2D callbacks routed to the contact bookkeeping.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

// Box2D calls these from inside its own operations: they only record, never run game code.
class PhysicsCallbacks final : public b2ContactListener,
                               public b2ContactFilter,
                               public b2DestructionListener {
  public:
    explicit PhysicsCallbacks(PhysicsWorld& physics) : physics_(physics) {}

    void BeginContact(b2Contact* contact) override { physics_.contacts_->OnBegin(*contact); }
    void EndContact(b2Contact* contact) override { physics_.contacts_->OnEnd(*contact); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Trigger overlaps are found by the contact bookkeeping itself, for every body kind.
        if (a->IsSensor() || b->IsSensor()) return false;
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        // A fixture that belongs to no collider has no layer to filter by, so it collides.
        if (!ca || !cb) return true;
        if (ca->layer_ < 0 || ca->layer_ >= 32 || cb->layer_ < 0 || cb->layer_ >= 32) return false;
        // Row of a's layer, bit of b's layer: with a on layer 3, b on layer 4 and row 3 equal to
        // 0b10000, the shift leaves 1 and they collide. Only a's row is read, so the matrix has to
        // be symmetric.
        return (physics_.layerMatrix_[static_cast<size_t>(ca->layer_)] >> cb->layer_) & 1u;
    }

    void SayGoodbye(b2Joint* joint) override {
        // Box2D calls this when destroying a body takes its joints along, not for an explicit
        // DestroyJoint. The joint's pointer must be cleared here because the b2Joint is freed
        // right afterwards.
        if (Joint2D* j = JointOf(joint)) physics_.JointGoodbye(*j, *joint);
    }
    void SayGoodbye(b2Fixture* fixture) override {
        // Reached when a body is destroyed with fixtures still on it. DestroyFixture doesn't call
        // it, which is why DetachCollider empties the list itself.
        if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
    }

  private:
    PhysicsWorld& physics_;
};

namespace {

Affine2 ScaleOnly(Vec3 scale) {
    return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f};
}

bool SameAffine(const Affine2& x, const Affine2& y) {
    // Exact comparison is meant: unchanged poses give the same numbers again, and a tolerance
    // would let small changes go unnoticed.
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

/// The collider's frame in the body's frame, built from local poses only so that a body
/// turning in the world does not make it look changed.
bool ColliderToBody(const Transform& collider, const Transform& body, Affine2& out) {
    // On the same object there is no offset or turn, but scale still matters because a Box2D body
    // has only position and angle.
    if (&collider == &body) {
        out = ScaleOnly(collider.lossyScale());
        return true;
    }
    auto local = [](const Transform& t) {
        return Affine2::Trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
    };
    Affine2 m = local(collider);
    for (const Transform* p = collider.parent(); p; p = p->parent()) {
        if (p == &body) {
            // The body's world scale goes on last, since the Box2D body cannot carry it. A child
            // at local (1, 0) under a body of scale 2 ends up at (2, 0) in the body's frame.
            out = ScaleOnly(p->lossyScale()) * m;
            return true;
        }
        m = local(*p) * m;
    }
    // The body is not among the collider's parents; `out` is left untouched.
    return false;
}

/// Identifies the chain of parents above a transform (only ever compared for equality).
uint64_t ParentChainSignature(const Transform& t) {
    uint64_t h = 1469598103934665603ULL;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        auto bits = reinterpret_cast<uintptr_t>(p);
        // Multiplying after each parent makes the order count, so the same parents nested
        // differently give another value. A transform without parents returns the start value.
        h = (h ^ static_cast<uint64_t>(bits)) * 1099511628211ULL;
    }
    return h;
}

bool MakePolygon(const ColliderPiece& piece, b2PolygonShape& shape) {
    // Box2D asserts on outlines it cannot use; weed them out here with its own tolerances.
    std::array<b2Vec2, b2_maxPolygonVertices> unique{};
    int count = 0;
    // The welding distance b2PolygonShape::Set uses itself. Counting points after the same welding
    // shows beforehand whether three distinct ones remain.
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < piece.count && count < b2_maxPolygonVertices; ++i) {
        b2Vec2 v = ToB2(piece.points[static_cast<size_t>(i)]);
        // One NaN or infinite coordinate rejects the whole piece.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        bool repeated = false;
        for (int j = 0; j < count && !repeated; ++j)
            repeated = b2DistanceSquared(v, unique[static_cast<size_t>(j)]) < weld * weld;
        if (!repeated) unique[static_cast<size_t>(count++)] = v;
    }
    if (count < 3) return false;
    // Sums cross products, which gives twice the signed area: (0,0), (1,0), (0,1) add up to 1, an
    // area of 0.5. The absolute value accepts either winding, and nearly collinear outlines fall
    // under the limit.
    float area = 0.0f;
    for (int i = 0; i < count; ++i)
        area +=
            b2Cross(unique[static_cast<size_t>(i)], unique[static_cast<size_t>((i + 1) % count)]);
    if (std::fabs(area) * 0.5f < 1e-5f) return false;
    shape.Set(unique.data(), count);
    return true;
}

}  // namespace

// ----- Set-up ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world, const PhysicsWorldDef& def)
    : world_(world),
      def_(def),
      b2_(std::make_unique<b2World>(ToB2(def.gravity))),
      contacts_(std::make_unique<ContactEvents>(*this)),
      callbacks_(std::make_unique<PhysicsCallbacks>(*this)) {
    // Box2D keeps plain pointers to these listeners, so callbacks_ has to outlive b2_.
    b2_->SetContactListener(callbacks_.get());
    b2_->SetContactFilter(callbacks_.get());
    b2_->SetDestructionListener(callbacks_.get());
    for (int i = 0; i < 32; ++i)
        layerMatrix_[static_cast<size_t>(i)] = world.layers().CollisionMask(i);
    world.ProvideService<IPointerPicker>(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Withdrawn first, so the World no longer offers this object as a picker while it is taken
    // apart.
    world_.WithdrawService<IPointerPicker>(this);
    // Components normally leave first; any still here must not reach freed Box2D memory.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->physics_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->fixtures_.clear();
        c->attached_ = false;
        c->physics_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->registered_ = false;
        j->physics_ = nullptr;
    }
    // Released here rather than with the other members, while the listeners it points to still
    // exist.
    b2_.reset();
}

PhysicsWorld& PhysicsWorld::Install(World& world, const PhysicsWorldDef& def) {
    // An existing physics world is returned as it is, and `def` is then ignored.
    if (PhysicsWorld* existing = world.GetSystem<PhysicsWorld>()) return *existing;
    return world.AddSystem<PhysicsWorld>(world, def);
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    return world.GetSystem<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    def_.gravity = gravity;
    b2_->SetGravity(ToB2(gravity));
    // Sleeping bodies are not simulated, so they would hang in place under the new gravity until
    // something else woke them.
    for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

// ----- The step -------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(World& /*world*/, float dt) {
    Step(dt);
}

void PhysicsWorld::Step(float dt) {
    // Written negated so that NaN is refused along with zero and negative times.
    if (!(dt > 0.0f)) return;
    // Transforms changed by game code go in before joints are made and bodies stepped, so both
    // start from the current poses.
    SyncTransforms();
    for (size_t i = 0; i < joints_.size(); ++i)
        if (!joints_[i]->joint_) joints_[i]->TryCreate();
    for (Rigidbody2D* rb : bodies_) rb->BeforeStep(dt);
    // Box2D's world is locked during its step. The flag stops PrepareQueries from syncing and
    // DeliverPending from running handlers in that time.
    stepping_ = true;
    b2_->Step(dt, def_.velocityIterations, def_.positionIterations);
    stepping_ = false;
    // Each body finishes its step before contacts are evaluated, and game handlers run last, in
    // DeliverPending.
    for (Rigidbody2D* rb : bodies_) rb->AfterStep();
    contacts_->AfterStep(*b2_);
    contacts_->UpdateTriggers(colliders_, *b2_, world_.layers(), def_.staticTriggerContacts);
    DeliverPending(0);
}

void PhysicsWorld::SyncTransforms() {
    bool matrixChanged = false;
    for (int i = 0; i < 32; ++i) {
        uint32_t mask = world_.layers().CollisionMask(i);
        matrixChanged = matrixChanged || mask != layerMatrix_[static_cast<size_t>(i)];
        // Each row is copied even after a difference was found; otherwise the next sync would
        // report the same change again.
        layerMatrix_[static_cast<size_t>(i)] = mask;
    }
    if (matrixChanged) RefilterAll();
    // Bodies come first, so that colliders are then checked against up-to-date bodies.
    for (Rigidbody2D* rb : bodies_) rb->PullTransform();
    reattach_.clear();
    // Only collects. Rebuilding here would remove and append entries of colliders_ while this loop
    // walks over it.
    for (Collider2D* c : colliders_) RevalidateCollider(*c, reattach_);
    if (reattach_.empty()) return;
    // Held by handle: a collider that fails to come back sends exits, and their handlers
    // may remove others from this list.
    std::vector<Ref<Collider2D>> changed(reattach_.begin(), reattach_.end());
    reattach_.clear();
    // Keeps contacts broken by a rebuild from counting as exits until it is known whether the
    // collider is back.
    ContactEvents::HoldExits hold(*contacts_);
    for (const Ref<Collider2D>& c : changed)
        if (c && c->attached_) RebuildCollider(*c);
}

void PhysicsWorld::RevalidateCollider(Collider2D& c, std::vector<Collider2D*>& reattach) {
    int layer = c.gameObject().layer();
    if (layer != c.layer_) {
        c.layer_ = layer;
        // Box2D asks the contact filter again only after Refilter, so existing contacts would
        // otherwise keep the old layer's answer.
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    const Transform& t = c.transform();
    Affine2 toBody{};
    if (c.rigidbody_) {
        // The body follows its own transform, so only the frame relative to it counts. A false
        // result means that the collider has left the body's hierarchy.
        if (!ColliderToBody(t, c.rigidbody_->transform(), toBody) || !SameAffine(toBody, c.toBody_))
            reattach.push_back(&c);  // moved out from under its body, or reshaped
        return;
    }
    uint64_t chain = ParentChainSignature(t);
    // The component search runs only when the parents changed. A rigidbody that appears on an
    // existing parent leaves the chain the same; AdoptColliders covers that case.
    if (chain != c.chainSignature_) {
        c.chainSignature_ = chain;
        if (FindRigidbodyFor(c)) {
            reattach.push_back(&c);  // now under a rigidbody
            return;
        }
    }
    // Scale is baked into the fixture shapes, so a new scale means new fixtures, while a move or
    // turn below needs just the body's transform.
    if (!SameAffine(ScaleOnly(t.lossyScale()), c.toBody_)) {
        reattach.push_back(&c);
        return;
    }
    Vec2 p = t.position().xy();
    float r = t.rotation();
    // Setting a transform updates the broad phase, so colliders that stayed put are left alone.
    if (p != c.staticPosition_ || r != c.staticRotation_) {
        c.body_->SetTransform(ToB2(p), r * kDeg2Rad);
        c.staticPosition_ = p;
        c.staticRotation_ = r;
    }
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::DeliverPending(size_t mark) {
    // Step delivers the queue itself once Box2D has finished.
    if (stepping_) return;
    // `mark` is the queue length from before the caller's change. Inside a running delivery only
    // messages from there on are sent now, leaving older ones to the outer loop; otherwise the
    // whole queue goes out.
    if (contacts_->delivering())
        contacts_->DeliverFrom(mark);
    else
        contacts_->Deliver();
}

void PhysicsWorld::PrepareQueries() {
    // With automatic sync off, queries see the poses of the last sync or step.
    if (def_.autoSyncTransforms && !stepping_) SyncTransforms();
}

int PhysicsWorld::touchingPairCount() const {
    return contacts_->touchingPairCount();
}
int PhysicsWorld::triggerPairCount() const {
    return contacts_->triggerPairCount();
}

uint64_t PhysicsWorld::StateHash() const {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ULL;
    };
    // Covers the bodies of rigidbodies, not the static bodies of lone colliders. They are mixed in
    // list order, so the same states created in another order hash differently.
    for (const Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->body_;
        float state[6] = {
            body->GetPosition().x,       body->GetPosition().y,       body->GetAngle(),
            body->GetLinearVelocity().x, body->GetLinearVelocity().y, body->GetAngularVelocity()};
        mix(state, sizeof state);
        // Kept apart from the floats so that no padding bytes enter the hash.
        bool flags[2] = {body->IsAwake(), body->IsEnabled()};
        mix(flags, sizeof flags);
    }
    return h;
}

// ----- Bodies ---------------------------------------------------------------------------------

b2Body* PhysicsWorld::CreateBodyFor(Rigidbody2D& rb) {
    // Puts rb into bodies_ but leaves rb.body_ to the caller, who must store the result before
    // anything walks that list: StateHash, for one, uses body_ unchecked.
    const Transform& t = rb.transform();
    b2BodyDef def;
    switch (rb.bodyType_) {
        case BodyType2D::Dynamic:
            def.type = b2_dynamicBody;
            break;
        case BodyType2D::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case BodyType2D::Static:
            def.type = b2_staticBody;
            break;
    }
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
    // Restores what DestroyBodyOf saved, so a body made again keeps its motion. The angular value
    // is passed on unconverted, in Box2D's radians per second.
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.allowSleep = rb.sleepMode_ != SleepMode2D::NeverSleep;
    def.awake = rb.sleepMode_ != SleepMode2D::StartAsleep;
    def.fixedRotation = rb.freezeRotation_;
    // A body with its own gravity gets none from Box2D, or both would act on it.
    def.gravityScale = rb.useGravityOverride_ ? 0.0f : rb.gravityScale_;
    def.enabled = false;  // switched on by RefreshSimulation
    // Lets code that is handed a b2Body find its Rigidbody2D.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    b2Body* body = b2_->CreateBody(&def);
    bodies_.push_back(&rb);
    return body;
}

void PhysicsWorld::BodyDisabling(Rigidbody2D& rb) {
    // Taken before anything is queued, so that DeliverPending can send just the messages this call
    // causes.
    size_t mark = contacts_->queued();
    // The colliders stay attached and keep their fixtures; only their contacts are ended.
    for (Collider2D* c : rb.colliders_) contacts_->ColliderLeaving(*c);
    rb.body_->SetEnabled(false);  // ends its Box2D contacts
    DeliverPending(mark);
}

void PhysicsWorld::DestroyBodyOf(Rigidbody2D& rb) {
    size_t mark = contacts_->queued();
    // A copy, because DetachCollider removes each collider from rb.colliders_, and the list is
    // needed again below.
    std::vector<Collider2D*> attached = rb.colliders_;
    {
        ContactEvents::HoldExits hold(*contacts_);
        // Detached as for a rebuild, without exits, since most may return on another body. Whether
        // they do is settled in the second loop.
        for (Collider2D* c : attached) DetachCollider(*c, true);
        // Has to be read before DestroyBody frees the body.
        rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity();
        // DestroyBody calls SayGoodbye for its joints before it returns, and JointGoodbye uses
        // this to tell which side was lost.
        destroyingBody_ = rb.body_;
        b2_->DestroyBody(rb.body_);
        destroyingBody_ = nullptr;
        rb.body_ = nullptr;
        std::erase(bodies_, &rb);
        // Colliders that stay in the world move to the next rigidbody up, or become static.
        for (Collider2D* c : attached) {
            if (c->WantsFixtures())
                AttachCollider(*c);
            else
                contacts_->ColliderLeaving(*c);
        }
    }
    // After the hold has ended and the lists are consistent again, since handlers may change the
    // world.
    DeliverPending(mark);
}

Rigidbody2D* PhysicsWorld::FindRigidbodyFor(const Collider2D& c) const {
    return c.gameObject().GetComponentInParent<Rigidbody2D>();
}

void PhysicsWorld::AdoptColliders(Rigidbody2D& rb) {
    std::vector<Collider2D*> below = rb.gameObject().GetComponentsInChildren<Collider2D>();
    ContactEvents::HoldExits hold(*contacts_);
    for (Collider2D* c : below)
        if (c->attached_ && c->rigidbody_ != &rb && FindRigidbodyFor(*c) == &rb)
            RebuildCollider(*c);
}

// ----- Colliders ------------------------------------------------------------------------------

void PhysicsWorld::AttachCollider(Collider2D& c) {
    if (c.attached_ || !c.WantsFixtures()) return;
    // Zero means not numbered yet. The number survives rebuilds, so ordering by serial doesn't
    // change when a collider is reattached.
    if (c.serial_ == 0) c.serial_ = ++nextSerial_;
    c.physics_ = this;
    c.layer_ = c.gameObject().layer();
    const Transform& t = c.transform();
    Rigidbody2D* rb = FindRigidbodyFor(c);
    // A rigidbody that cannot provide a body is treated as absent, and the collider becomes
    // static.
    if (rb && !rb->EnsureBody()) rb = nullptr;
    if (rb) {
        c.body_ = rb->body_;
        c.rigidbody_ = rb;
        ColliderToBody(t, rb->transform(), c.toBody_);
        rb->colliders_.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        c.staticPosition_ = t.position().xy();
        c.staticRotation_ = t.rotation();
        def.position = ToB2(c.staticPosition_);
        def.angle = c.staticRotation_ * kDeg2Rad;
        // Each collider without a rigidbody owns a static body, which DetachCollider destroys.
        // Position and angle live in that body, so toBody_ holds just the scale.
        c.body_ = b2_->CreateBody(&def);
        c.rigidbody_ = nullptr;
        c.toBody_ = ScaleOnly(t.lossyScale());
        c.chainSignature_ = ParentChainSignature(t);
    }
    c.attached_ = true;
    colliders_.push_back(&c);
    // If no piece is usable, the collider stays attached without fixtures, and a later change of
    // shape can still bring it back through the sync.
    CreateFixtures(c);
    // After the fixtures exist, because mass is derived from their density and area.
    if (rb) rb->ApplyMass();
}

void PhysicsWorld::CreateFixtures(Collider2D& c) {
    std::vector<ColliderPiece> pieces;
    // The pieces come in the body's frame with scale applied, ready for Box2D.
    c.BuildPieces(c.toBody_, pieces);
    b2FixtureDef def;
    def.density = c.density_;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const ColliderPiece& piece : pieces) {
        // Locals suffice: CreateFixture clones the shape it is given.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2EdgeShape edge;
        switch (piece.kind) {
            case ColliderPiece::Kind::Polygon:
                if (!MakePolygon(piece, polygon)) continue;
                def.shape = &polygon;
                break;
            case ColliderPiece::Kind::Circle:
                // The negated test refuses a NaN radius too. `continue` skips this piece only; the
                // others still get fixtures.
                if (!(piece.radius > b2_linearSlop * 0.1f) || !std::isfinite(piece.radius))
                    continue;
                circle.m_p = ToB2(piece.points[0]);
                circle.m_radius = piece.radius;
                def.shape = &circle;
                break;
            case ColliderPiece::Kind::Edge:
                // Drops edges whose ends practically coincide, as they would have no direction.
                if (!(Vec2::Distance(piece.points[0], piece.points[1]) > b2_linearSlop)) continue;
                edge.SetTwoSided(ToB2(piece.points[0]), ToB2(piece.points[1]));
                def.shape = &edge;
                break;
        }
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
}

void PhysicsWorld::DetachCollider(Collider2D& c, bool rebuild) {
    if (!c.attached_) return;
    size_t mark = contacts_->queued();
    // A real departure queues its exits while the fixtures are still there; a rebuild leaves that
    // decision to its caller.
    if (!rebuild) contacts_->ColliderLeaving(c);
    {
        std::optional<ContactEvents::HoldExits> hold;
        // The hold exists only for a rebuild and ends with this block, after the destroy calls
        // have reported their ended contacts.
        if (rebuild) hold.emplace(*contacts_);
        std::vector<b2Fixture*> fixtures;
        fixtures.swap(c.fixtures_);
        for (b2Fixture* f : fixtures) c.body_->DestroyFixture(f);
        // Without a rigidbody the body was made for this collider alone. On a rigidbody only the
        // fixtures go.
        if (!c.rigidbody_) b2_->DestroyBody(c.body_);
    }
    if (Rigidbody2D* rb = c.rigidbody_) {
        std::erase(rb->colliders_, &c);
        // The remaining fixtures have to account for the mass now.
        rb->ApplyMass();
    }
    std::erase(colliders_, &c);
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    c.attached_ = false;
    if (!rebuild) DeliverPending(mark);
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
    size_t mark = contacts_->queued();
    {
        // Spans both calls, so contacts that continue after the swap don't look like an exit
        // followed by an enter.
        ContactEvents::HoldExits hold(*contacts_);
        DetachCollider(c, true);
        AttachCollider(c);
    }
    if (c.attached_) return;
    contacts_->ColliderLeaving(c);  // it did not come back after all
    DeliverPending(mark);
}

// ----- Joints ---------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint2D& joint) {
    // Only lists the joint; Step creates the Box2D joint through TryCreate.
    joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint2D& joint) {
    std::erase(joints_, &joint);
}

void PhysicsWorld::JointGoodbye(Joint2D& joint, b2Joint& b2joint) {
    // Box2D frees the joint itself after this call. With the pointer null, Step tries to create it
    // again, which suits a joint whose own body was remade.
    joint.joint_ = nullptr;
    // The connected body is always body A; losing it leaves the joint off until reconnected.
    if (destroyingBody_ && destroyingBody_ == b2joint.GetBodyA() && destroyingBody_ != ground_)
        joint.connectedLost_ = true;
}

b2Body* PhysicsWorld::groundBody() {
    if (!ground_) {
        b2BodyDef def;
        // A default b2BodyDef is a static body at the origin without rotation, so its local
        // coordinates equal world coordinates. It is made on first use and belongs to b2_.
        ground_ = b2_->CreateBody(&def);
    }
    return ground_;
}

// ----- Pointer picking ------------------------------------------------------------------------

std::vector<GameObject*> PhysicsWorld::PickAt(Vec2 worldPoint, uint32_t layerMask) const {
    std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(world_, worldPoint, layerMask);
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* x, const Collider2D* y) {
        float zx = x->transform().position().z, zy = y->transform().position().z;
        if (zx != zy) return zx < zy;
        // At equal z the collider that entered last comes first, the reverse of DepthOrder:
        // serials 3 and 7 at the same depth give 7, then 3.
        return x->serial_ > y->serial_;
    });
    std::vector<GameObject*> objects;
    for (Collider2D* c : hits)
        if (std::find(objects.begin(), objects.end(), &c->gameObject()) == objects.end())
            objects.push_back(&c->gameObject());
    return objects;
}

}  // namespace eng
