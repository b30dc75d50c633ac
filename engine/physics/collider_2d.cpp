// Collider2D: the shared settings, mirrored into the fixtures the physics world made for it.
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

void Collider2D::OnEnable() {
    PhysicsWorld::Install(world()).AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->DetachCollider(*this, false);
}

void Collider2D::OnDestroy() {
    // Checks `attached_` too, so a collider already marked as let go is not detached a second
    // time.
    if (physics_ && attached_) physics_->DetachCollider(*this, false);
}

bool Collider2D::WantsFixtures() const {
    return isActiveAndEnabled() && gameObject().activeInHierarchy();
}

void Collider2D::OutlineChanged() {
    // While unattached there are no fixtures to rebuild; the setter has already stored its value.
    if (attached_) physics_->RebuildCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value must stop here, or the detach and attach below would break off
    // current contacts for nothing.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!attached_) return;
    // Solid contacts end and overlaps begin (or the other way round): a real change.
    physics_->DetachCollider(*this, false);
    physics_->AttachCollider(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    OutlineChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    if (!attached_) return;
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    // Box2D's SetDensity leaves the body's mass as it was, so the rigidbody has to apply its mass
    // again.
    if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
    if (!body_) return;
    // A Box2D contact stores its mixed friction, so existing contacts would keep the old value
    // without a reset. The fixtures are set first because the reset mixes from them. The list
    // covers the whole body, hence the filter for this collider.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
        if (ColliderOf(e->contact->GetFixtureA()) == this ||
            ColliderOf(e->contact->GetFixtureB()) == this)
            e->contact->ResetFriction();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::max(bounciness, 0.0f);
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
    if (!body_) return;
    // Restitution is stored in each contact in the same way and needs the same reset.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
        if (ColliderOf(e->contact->GetFixtureA()) == this ||
            ColliderOf(e->contact->GetFixtureB()) == this)
            e->contact->ResetRestitution();
}

Rigidbody2D* Collider2D::RigidbodyInParents() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

Rect Collider2D::bounds() const {
    // Without fixtures `body_` is not touched, and the result is an empty rectangle at the
    // object's position.
    if (fixtures_.empty()) {
        Vec2 p = transform().position().xy();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    b2AABB total;
    // b2AABB does not initialise itself, so the first box is copied and only later ones are
    // combined.
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        b2AABB box;
        // Index 0 covers the whole of a circle, polygon or edge, as each has a single child.
        f->GetShape()->ComputeAABB(&box, body_->GetTransform(), 0);
        // A circle's radius is its true outline, so trimming it would report too small a box.
        if (f->GetShape()->GetType() != b2Shape::e_circle) {
            // Box2D pads polygons and edges with a thin skin; report the outline itself.
            b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
            box.lowerBound += skin;
            box.upperBound -= skin;
        }
        if (first)
            total = box;
        else
            total.Combine(box);
        first = false;
    }
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    b2Vec2 p = ToB2(worldPoint);
    // Edge shapes have no inside in Box2D, so a collider made only of edges contains no point.
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // Both must belong to the same physics world, because the contact record asked here is that
    // world's own.
    return attached_ && other.attached_ && physics_ == other.physics_ &&
           physics_->contacts_->IsTouching(*this, other);
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

}  // namespace eng
