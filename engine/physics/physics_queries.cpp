// Physics2D: ray casts, box casts and overlap tests over the Box2D broad phase, filtered by
// layer mask and trigger setting, in a stable order.
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

// Null for a miss, and also for a hit collider that has no rigidbody.
Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

// The transform of the collider's own object, which may be a child of the object that carries the
// rigidbody.
Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

namespace {

// Gathers what the broad phase reports. That is a bounding box match only, so callers still have
// to run an exact shape test.
class FixtureCollector final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True tells Box2D to go on; false would end the query after the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

// Box2D reports fixtures in no order of distance, so the hits are unsorted until Finish has run.
class RayCollector final : public b2RayCastCallback {
  public:
    struct Hit {
        b2Fixture* fixture;
        Vec2 point;
        Vec2 normal;
        float fraction;
    };
    explicit RayCollector(bool closestOnly) : closestOnly_(closestOnly) {}
    // Must be set before the cast: calling an empty std::function throws.
    std::function<bool(const b2Fixture*)> accepts;
    std::vector<Hit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!accepts(fixture)) return -1.0f;  // look through it
        hits.push_back({fixture, FromB2(point), FromB2(normal), fraction});
        // Returning the fraction shortens the ray to this hit, so later reports can only be
        // nearer; 1 keeps the full length. Farther hits found earlier stay in the list: reports at
        // 0.8 and then 0.3 leave both, and Finish picks 0.3.
        return closestOnly_ ? fraction : 1.0f;
    }

  private:
    bool closestOnly_;
};

b2PolygonShape QueryBox(Vec2 size) {
    b2PolygonShape box;
    // SetAsBox takes half extents. A negative size counts as its absolute value and a zero side is
    // raised to the slop, so size (2, 0) gives half extents 1 and b2_linearSlop instead of a
    // degenerate polygon.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    box.m_radius = 0.0f;  // a query shape needs no collision skin
    return box;
}

}  // namespace

struct Physics2D::Detail {
    // What one query works with. A null `physics` means the World has no physics, and the query
    // then returns an empty result.
    struct Context {
        PhysicsWorld* physics = nullptr;
        uint32_t layerMask = 0;
        bool hitTriggers = true;

        bool Accepts(const b2Fixture* f) const {
            const Collider2D* c = ColliderOf(f);
            if (!c || !c->attached_) return false;
            if (!hitTriggers && c->isTrigger_) return false;
            int layer = c->gameObject().layer();
            // The range test comes first because shifting a 32-bit mask by a negative count or by
            // 32 and more is undefined. With the default mask ~(1u << 2), layer 2 yields bit 0 and
            // is refused, while layer 0 yields 1.
            return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
        }
    };

    static Context Prepare(World& world, uint32_t layerMask) {
        Context ctx;
        // Looks the physics world up without installing one, so a query on a World without physics
        // leaves it that way.
        ctx.physics = PhysicsWorld::Find(world);
        if (!ctx.physics) return ctx;
        // May sync transforms and thereby destroy and recreate fixtures, so it has to run before
        // any fixture pointer is collected.
        ctx.physics->PrepareQueries();
        ctx.layerMask = layerMask;
        ctx.hitTriggers = ctx.physics->queriesHitTriggers();
        return ctx;
    }

    /// Lowest z first, then the order the colliders entered the world.
    static bool DepthOrder(const Collider2D* x, const Collider2D* y) {
        float zx = x->transform().position().z, zy = y->transform().position().z;
        if (zx != zy) return zx < zy;
        // Serials are handed out once per collider, so equal depths still give the same order on
        // each call.
        return x->serial_ < y->serial_;
    }

    // Needs a non-null ctx.physics. The result may hold several fixtures of one collider, and
    // fixtures whose boxes overlap but whose shapes don't.
    static std::vector<b2Fixture*> Candidates(const Context& ctx, const b2AABB& box) {
        FixtureCollector collector;
        ctx.physics->b2_->QueryAABB(&collector, box);
        std::erase_if(collector.found, [&](const b2Fixture* f) { return !ctx.Accepts(f); });
        return std::move(collector.found);
    }

    static std::vector<Collider2D*> Ordered(std::vector<Collider2D*> colliders) {
        // Sorting by address only brings duplicates together for unique, since a collider with
        // several fixtures arrives once per fixture. The depth sort afterwards replaces that
        // order, so addresses don't influence the result.
        std::sort(colliders.begin(), colliders.end());
        colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
        std::sort(colliders.begin(), colliders.end(), DepthOrder);
        return colliders;
    }

    static std::vector<Collider2D*> AtPoint(const Context& ctx, Vec2 point) {
        if (!ctx.physics) return {};
        b2AABB box;
        // The slop only widens the candidate search; TestPoint below decides with the exact point.
        // Box2D edges have no inside, so edge fixtures are not found here.
        box.lowerBound = ToB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = ToB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
        std::vector<Collider2D*> out;
        for (b2Fixture* f : Candidates(ctx, box))
            if (f->TestPoint(ToB2(point))) out.push_back(ColliderOf(f));
        return Ordered(std::move(out));
    }

    static std::vector<Collider2D*> Overlapping(const Context& ctx, const b2Shape& shape,
                                                const b2Transform& xf) {
        if (!ctx.physics) return {};
        b2AABB box;
        // Child index 0 is enough here and in b2TestOverlap: polygons, circles and edges, the
        // shapes CreateFixtures makes, have a single child each.
        shape.ComputeAABB(&box, xf, 0);
        std::vector<Collider2D*> out;
        for (b2Fixture* f : Candidates(ctx, box))
            if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
                out.push_back(ColliderOf(f));
        return Ordered(std::move(out));
    }

    // Distance and fraction keep their default 0, which sorts this hit ahead of those found
    // farther along. With a zero direction the normal is zero too.
    static RaycastHit2D StartedInside(Collider2D* c, Vec2 origin, Vec2 direction) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin;
        hit.normal = -direction;
        return hit;
    }

    /// Keeps the nearest hit of each collider, nearest first, cut to `maxHits`.
    static std::vector<RaycastHit2D> Finish(std::vector<RaycastHit2D> hits, float length,
                                            size_t maxHits) {
        // Compares through collider.get() on ties, so each hit must hold a live collider.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit2D& x, const RaycastHit2D& y) {
                             if (x.fraction != y.fraction) return x.fraction < y.fraction;
                             return DepthOrder(x.collider.get(), y.collider.get());
                         });
        std::vector<RaycastHit2D> out;
        for (RaycastHit2D& h : hits) {
            if (out.size() >= maxHits) break;
            // The list is sorted, so the first hit seen of a collider is its nearest and later
            // ones are dropped. maxHits therefore counts colliders, not fixtures: hits A 0.2, A
            // 0.3, B 0.5 over length 10 become A at distance 2 and B at 5.
            bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& o) {
                return o.collider == h.collider;
            });
            if (seen) continue;
            h.distance = h.fraction * length;
            out.push_back(std::move(h));
        }
        return out;
    }

    static std::vector<RaycastHit2D> Ray(World& world, Vec2 origin, Vec2 direction, float distance,
                                         uint32_t mask, size_t maxHits) {
        Context ctx = Prepare(world, mask);
        if (!ctx.physics || maxHits == 0) return {};
        std::vector<RaycastHit2D> hits;
        // The limit is on the squared length, so directions shorter than 1e-6 count as zero. The
        // negated comparison also sends a NaN distance down this path.
        bool pointOnly = direction.SqrLength() < 1e-12f || !(distance > 0.0f);
        Vec2 dir = pointOnly ? Vec2{} : direction.Normalized();
        // A ray that starts inside a collider hits it at once (a zero ray only asks that).
        if (pointOnly || ctx.physics->queriesStartInColliders())
            for (Collider2D* c : AtPoint(ctx, origin))
                hits.push_back(StartedInside(c, origin, dir));
        if (pointOnly) return Finish(std::move(hits), 0.0f, maxHits);

        // The default distance is infinite, and infinity times a zero component of `dir` would be
        // NaN. Fractions refer to this cut length, which is why Finish gets it too.
        float length = std::min(distance, physics::kMaxQueryDistance);
        // Shortening the ray is allowed only when one hit is wanted and none was found at the
        // origin; otherwise farther colliders would be lost.
        RayCollector collector(maxHits == 1 && hits.empty());
        collector.accepts = [&](const b2Fixture* f) {
            if (!ctx.Accepts(f)) return false;
            const Collider2D* c = ColliderOf(f);
            // A collider already reported at the origin must not be hit again, for example through
            // another of its pieces. `hits` stays unchanged during the cast because the collector
            // fills its own list.
            return std::none_of(hits.begin(), hits.end(),
                                [&](const RaycastHit2D& h) { return h.collider.get() == c; });
        };
        // Box2D asserts on a ray without length; the point-only return above keeps zero directions
        // and distances away from it.
        ctx.physics->b2_->RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
        for (const auto& h : collector.hits) {
            RaycastHit2D hit;
            hit.collider = ColliderOf(h.fixture);
            hit.point = h.point;
            hit.normal = h.normal;
            hit.fraction = h.fraction;
            hits.push_back(std::move(hit));
        }
        return Finish(std::move(hits), length, maxHits);
    }

    static std::vector<RaycastHit2D> Box(World& world, Vec2 origin, Vec2 size, float angle,
                                         Vec2 direction, float distance, uint32_t mask,
                                         size_t maxHits) {
        Context ctx = Prepare(world, mask);
        if (!ctx.physics || maxHits == 0) return {};
        b2PolygonShape box = QueryBox(size);
        b2Transform start(ToB2(origin), b2Rot(angle * kDeg2Rad));
        // Same rule as in Ray: without a usable direction or distance the cast becomes a plain
        // overlap test at the start pose. The setting for starting inside colliders is not asked
        // then.
        bool overlapOnly = direction.SqrLength() < 1e-12f || !(distance > 0.0f);
        Vec2 dir = overlapOnly ? Vec2{} : direction.Normalized();
        std::vector<RaycastHit2D> hits;
        if (overlapOnly) {
            for (Collider2D* c : Overlapping(ctx, box, start))
                hits.push_back(StartedInside(c, origin, dir));
            return Finish(std::move(hits), 0.0f, maxHits);
        }
        float length = std::min(distance, physics::kMaxQueryDistance);
        b2Vec2 travel = ToB2(dir * length);
        b2AABB swept, end;
        box.ComputeAABB(&swept, start, 0);
        end = swept;
        end.lowerBound += travel;
        end.upperBound += travel;
        // The box doesn't turn on the way, so the union of its start and end bounds covers the
        // whole path. Bounds of -0.5 to 0.5 in x moved by 10 become -0.5 to 10.5.
        swept.Combine(end);
        for (b2Fixture* f : Candidates(ctx, swept)) {
            const b2Transform& other = f->GetBody()->GetTransform();
            Collider2D* c = ColliderOf(f);
            // Overlap at the start is settled separately because a shape cast describes shapes
            // that begin apart. When such hits are switched off, this fixture is skipped
            // altogether rather than swept.
            if (b2TestOverlap(&box, 0, f->GetShape(), 0, start, other)) {
                if (ctx.physics->queriesStartInColliders())
                    hits.push_back(StartedInside(c, origin, dir));
                continue;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(f->GetShape(), 0);
            input.proxyB.Set(&box, 0);
            input.transformA = other;
            input.transformB = start;
            // Only the query box moves; the fixture, as proxy A, stands still. Lambda is thus the
            // fraction of `travel` covered at contact, and Finish turns it into a distance.
            input.translationB = travel;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f) continue;
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = FromB2(output.point);
            hit.normal = FromB2(output.normal);
            if (Vec2::Dot(hit.normal, dir) > 0.0f) hit.normal = -hit.normal;  // face the caster
            hit.fraction = output.lambda;
            hits.push_back(std::move(hit));
        }
        return Finish(std::move(hits), length, maxHits);
    }

    static bool IsTouching(const Collider2D& a, const Collider2D& b) {
        // Both must be attached to the same physics world before its contact records are asked; an
        // attached collider has its physics_ set by AttachCollider.
        return a.attached_ && b.attached_ && a.physics_ == b.physics_ &&
               a.physics_->contacts_->IsTouching(a, b);
    }
};

RaycastHit2D Physics2D::Raycast(World& world, Vec2 origin, Vec2 direction, float distance,
                                uint32_t layerMask) {
    // A limit of 1 lets the ray shrink to the nearest hit. A miss returns a default hit, which
    // tests false.
    auto hits = Detail::Ray(world, origin, direction, distance, layerMask, 1);
    return hits.empty() ? RaycastHit2D{} : std::move(hits.front());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(World& world, Vec2 origin, Vec2 direction,
                                                float distance, uint32_t layerMask,
                                                size_t maxHits) {
    return Detail::Ray(world, origin, direction, distance, layerMask, maxHits);
}

RaycastHit2D Physics2D::BoxCast(World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance, uint32_t layerMask) {
    // The sweep still tests each candidate; the limit of 1 takes effect only in Finish, after
    // sorting.
    auto hits = Detail::Box(world, origin, size, angle, direction, distance, layerMask, 1);
    return hits.empty() ? RaycastHit2D{} : std::move(hits.front());
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(World& world, Vec2 origin, Vec2 size, float angle,
                                                Vec2 direction, float distance, uint32_t layerMask,
                                                size_t maxHits) {
    return Detail::Box(world, origin, size, angle, direction, distance, layerMask, maxHits);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 point, uint32_t layerMask) {
    return Detail::AtPoint(Detail::Prepare(world, layerMask), point);
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point, uint32_t layerMask) {
    // Builds the full sorted list and takes its front, so the result is the lowest z, with ties
    // going to the collider that entered first.
    auto all = OverlapPointAll(world, point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(World& world, Vec2 center, float radius,
                                                     uint32_t layerMask) {
    b2CircleShape circle;
    // A negative radius counts as positive, and zero becomes a circle of slop size.
    circle.m_radius = std::max(std::fabs(radius), b2_linearSlop);
    b2Transform xf(ToB2(center), b2Rot(0.0f));
    return Detail::Overlapping(Detail::Prepare(world, layerMask), circle, xf);
}

Collider2D* Physics2D::OverlapCircle(World& world, Vec2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(world, center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(World& world, Vec2 center, Vec2 size, float angle,
                                                  uint32_t layerMask) {
    b2PolygonShape box = QueryBox(size);
    // `size` is the full width and height, halved in QueryBox; b2Rot wants radians.
    b2Transform xf(ToB2(center), b2Rot(angle * kDeg2Rad));
    return Detail::Overlapping(Detail::Prepare(world, layerMask), box, xf);
}

Collider2D* Physics2D::OverlapBox(World& world, Vec2 center, Vec2 size, float angle,
                                  uint32_t layerMask) {
    auto all = OverlapBoxAll(world, center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    return Detail::IsTouching(a, b);
}

Vec2 Physics2D::gravity(const World& world) {
    // Without a physics world this reports the gravity of a default definition and installs
    // nothing.
    const PhysicsWorld* physics = PhysicsWorld::Find(world);
    return physics ? physics->gravity() : PhysicsWorldDef{}.gravity;
}

void Physics2D::SetGravity(World& world, Vec2 gravity) {
    // Unlike the getter, this creates the physics world when there is none, so the value has
    // somewhere to be stored.
    PhysicsWorld::Install(world).SetGravity(gravity);
}

void Physics2D::SyncTransforms(World& world) {
    // Without a physics world there is nothing to sync, and the call does nothing.
    if (PhysicsWorld* physics = PhysicsWorld::Find(world)) physics->SyncTransforms();
}

}  // namespace eng
