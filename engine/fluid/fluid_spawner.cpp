// The liquid's pool, spout, cohesion and surface.
#include "engine/fluid/fluid_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/fluid/fluid_droplet.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/camera.h"

namespace eng {

namespace {

// Pools droplets, lets them out of a spout, pulls neighbours together and draws them as one
// surface. Droplets move between two lists: `active_`, where each knows its own slot, and `idle_`,
// from which Spawn takes them. Activating or deactivating a droplet's object is what moves it,
// through Joined, Left and AddIdle. FixedUpdate first drops what is due and then applies the
// cohesion, while Draw rebuilds the surface from the active droplets' positions.
int32_t CellOf(float coordinate, float cell) {
    // Rounds down, where a bare cast would round towards zero: with cells of 0.5, -0.2 falls in
    // cell -1 and 0.2 in cell 0, instead of both sharing cell 0.
    return static_cast<int32_t>(std::floor(coordinate / cell));
}

int64_t CellKey(int32_t x, int32_t y) {
    // y passes through an unsigned type so that a negative one doesn't spread its sign into the
    // half that holds x: cell (0, -1) gets key 4294967295, just below the 4294967296 of cell (1,
    // 0).
    return (static_cast<int64_t>(x) << 32) | static_cast<int64_t>(static_cast<uint32_t>(y));
}

Rect Grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by};
}

/// The n-th of a sequence in [-1, 1) that never repeats and spreads evenly (golden-ratio
/// steps): droplet sizes and spout offsets that look random yet are the same every run,
/// leaving the game's random numbers alone.
float EvenSpread(int n) {
    // The first values are -1, about 0.236 and about -0.528.
    return std::fmod(static_cast<float>(n) * 0.6180340f, 1.0f) * 2.0f - 1.0f;
}

/// The overlap of two rectangles; width or height at most 0 when there is none.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void FluidSpawner::Reflect(TypeBuilder<FluidSpawner>& t) {
    Renderer::Reflect(t);
    t.Field("dropletTemplate", &FluidSpawner::dropletTemplate)
        .Field("dropletParent", &FluidSpawner::dropletParent)
        .Field("dropletRadius", &FluidSpawner::dropletRadius)
        .Field("radiusVariation", &FluidSpawner::radiusVariation)
        .Field("dropletMass", &FluidSpawner::dropletMass)
        .Field("dropletTag", &FluidSpawner::dropletTag)
        .Field("dropletLayer", &FluidSpawner::dropletLayer)
        .Field("friction", &FluidSpawner::friction)
        .Field("linearDrag", &FluidSpawner::linearDrag)
        .Field("prewarm", &FluidSpawner::prewarm)
        .Field("maxCount", &FluidSpawner::maxCount)
        .Field("emitPoint", &FluidSpawner::emitPoint)
        .Field("isDropping", &FluidSpawner::isDropping)
        .Field("dropInterval", &FluidSpawner::dropInterval)
        .Field("dropVelocity", &FluidSpawner::dropVelocity)
        .Field("dropSpread", &FluidSpawner::dropSpread)
        .Field("cohesion", &FluidSpawner::cohesion)
        .Field("viscosity", &FluidSpawner::viscosity)
        .Field("cohesionRange", &FluidSpawner::cohesionRange)
        .Field("fillColor", &FluidSpawner::fillColor)
        .Field("edgeDarkening", &FluidSpawner::edgeDarkening)
        .Field("blobRadius", &FluidSpawner::blobRadius)
        .Field("threshold", &FluidSpawner::threshold)
        .Field("innerThreshold", &FluidSpawner::innerThreshold)
        .Field("cellSize", &FluidSpawner::cellSize)
        .Method("StartDrop", &FluidSpawner::StartDrop)
        .Method("StopDrop", &FluidSpawner::StopDrop)
        .Method("Drop", &FluidSpawner::Drop);
}

// ----- The pool -----------------------------------------------------------------------

void FluidSpawner::Start() {
    for (int i = 0; i < prewarm && made_ < maxCount; ++i) MakeDroplet();
}

// Makes one inactive droplet and lists it as idle; the caller gets it through TakeIdle. `made_`
// isn't lowered when a droplet goes idle, so maxCount bounds the droplets made, not those in play.
GameObject* FluidSpawner::MakeDroplet() {
    if (made_ >= maxCount) return nullptr;
    Transform* parent = dropletParent ? &dropletParent->transform() : transform().parent();
    GameObject* go = nullptr;
    if (GameObject* prototype = dropletTemplate.get()) {
        go = world().Instantiate(*prototype, parent);
        go->SetActive(false);
    } else {
        go = world().CreateObject("Droplet", parent);
        go->SetActive(false);  // components wake when it is let out
        go->SetTag(dropletTag);
        int layer = dropletLayer.empty() ? -1 : world().layers().NameToLayer(dropletLayer);
        go->SetLayer(layer >= 0 ? layer : gameObject().layer());
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(dropletMass);
        body->SetLinearDrag(linearDrag);
        body->SetFreezeRotation(true);  // a round drop has nothing to show for turning
        auto* circle = go->AddComponent<CircleCollider2D>();
        const float u = EvenSpread(made_);
        // With a radius of 0.1, a variation of 0.2 and u = 0.236 the droplet gets about 0.105. The
        // clamp at 0.9 keeps even u = -1 at a tenth of the radius, above zero.
        circle->SetRadius(dropletRadius * (1.0f + std::clamp(radiusVariation, 0.0f, 0.9f) * u));
        circle->SetFriction(friction);
        circle->SetBounciness(0.0f);
    }
    auto* droplet = go->GetComponent<FluidDroplet>();
    if (!droplet) droplet = go->AddComponent<FluidDroplet>();
    // Set before the droplet is let out, so its OnEnable doesn't search the parents for a spawner;
    // dropletParent may lie outside this one.
    droplet->spawner_ = this;
    ++made_;
    AddIdle(*droplet);
    return go;
}

// Entries can go stale while they wait, because a droplet may be destroyed, bound to another
// spawner or activated by other code. They are checked only here, as they are popped. Clearing
// `idleListed_` even for a rejected one lets it be listed again later.
FluidDroplet* FluidSpawner::TakeIdle() {
    while (!idle_.empty()) {
        FluidDroplet* d = idle_.back().get();
        idle_.pop_back();
        if (!d) continue;
        d->idleListed_ = false;
        GameObject& go = d->gameObject();
        if (d->spawner_.get() == this && !go.activeSelf() && !go.isDestroyPending()) return d;
    }
    return nullptr;
}

int FluidSpawner::idleCount() const {
    int n = 0;
    for (const Ref<FluidDroplet>& r : idle_)
        if (FluidDroplet* d = r.get(); d && d->spawner_.get() == this &&
                                       !d->gameObject().activeSelf() &&
                                       !d->gameObject().isDestroyPending())
            ++n;
    return n;
}

GameObject* FluidSpawner::Spawn(Vec2 position, Vec2 velocity) {
    FluidDroplet* droplet = TakeIdle();
    // A new droplet goes into the idle list, so the second TakeIdle finds it. At maxCount nothing
    // is made and Spawn returns null.
    if (!droplet && MakeDroplet()) droplet = TakeIdle();
    if (!droplet) return nullptr;
    GameObject& go = droplet->gameObject();
    Transform& t = go.transform();
    t.SetPosition({position, t.position().z});
    // Must come before body() is read: the droplet looks up its body in OnEnable.
    go.SetActive(true);
    if (Rigidbody2D* body = droplet->body()) {
        body->SetPosition(position);
        body->SetVelocity(velocity);
        body->WakeUp();
    }
    return &go;
}

GameObject* FluidSpawner::Drop() {
    const Transform& at = emitPoint ? emitPoint->transform() : transform();
    const Vec2 velocity = Vec2::Rotate(dropVelocity, at.rotation());
    // A zero velocity has no direction to normalize, so the spout's right axis stands in for it.
    const Vec2 along = velocity == Vec2{} ? at.right() : velocity.Normalized();
    const float u = EvenSpread(dropCount_++);
    // A quarter turn from the flow. For a flow of (0, -3), `along` is (0, -1) and `across` (1, 0),
    // so with a spread of 0.1 and u = 0.236 the droplet starts about 0.024 to the right.
    const Vec2 across{-along.y, along.x};
    return Spawn(at.position().xy() + across * (u * dropSpread), velocity);
}

// Deactivating is enough: the droplet's OnDisable takes it off the active list and puts it on its
// spawner's idle list.
void FluidSpawner::Release(GameObject* droplet) {
    if (droplet) droplet->SetActive(false);
}

void FluidSpawner::Joined(FluidDroplet& droplet) {
    droplet.slot_ = static_cast<int>(active_.size());
    active_.push_back(&droplet);
}

// Removes in constant time by moving the last droplet into the gap: taking A out of A, B, C leaves
// C, B, with C now in slot 0. The order of `active_` therefore changes, and a droplet that isn't
// in the slot it claims is ignored.
void FluidSpawner::Left(FluidDroplet& droplet) {
    const int slot = droplet.slot_;
    if (slot < 0 || slot >= static_cast<int>(active_.size()) ||
        active_[static_cast<size_t>(slot)] != &droplet)
        return;
    active_[static_cast<size_t>(slot)] = active_.back();
    active_[static_cast<size_t>(slot)]->slot_ = slot;
    active_.pop_back();
    // Has to come last: when the droplet is itself the last entry, the lines above write its old
    // slot back into it.
    droplet.slot_ = -1;
}

void FluidSpawner::AddIdle(FluidDroplet& droplet) {
    if (droplet.idleListed_) return;
    droplet.idleListed_ = true;
    idle_.emplace_back(&droplet);
}

void FluidSpawner::OnDestroy() {
    // The droplets outlive the spawner when they live elsewhere; they stop asking it.
    for (FluidDroplet* d : active_) {
        // Written directly rather than through Left, which would reorder `active_` during this
        // loop.
        d->slot_ = -1;
        d->spawner_.Reset();
    }
    active_.clear();
    idle_.clear();
}

// ----- The liquid ---------------------------------------------------------------------

void FluidSpawner::FixedUpdate() {
    const float dt = world().time().fixedDeltaTime;
    if (isDropping && dropInterval > 0.0f) {
        dropTimer_ += dt;
        // A long step lets out what it owes, within reason.
        for (int i = 0; dropTimer_ >= dropInterval && i < 16; ++i) {
            // With an interval of 0.05 and steps of 0.02 the timer goes from 0.05 to 0.07, drops
            // one and keeps 0.02. Two steps later it reaches 0.06 and drops again, so the
            // remainder carries over and the average rate holds.
            dropTimer_ -= dropInterval;
            Drop();
        }
        // What is still owed after 16 drops is cut to one interval, so a long stall isn't followed
        // by an endless burst.
        dropTimer_ = std::min(dropTimer_, dropInterval);
    } else {
        dropTimer_ = dropInterval;  // the first droplet comes out as soon as dropping starts
    }
    ApplyCohesion();
}

void FluidSpawner::ApplyCohesion() {
    if (active_.size() < 2 || (cohesion <= 0.0f && viscosity <= 0.0f)) return;
    float radius = 0.0f;
    particles_.clear();
    for (size_t i = 0; i < active_.size(); ++i) {
        Rigidbody2D* body = active_[i]->body();
        if (!body) continue;
        radius = std::max(radius, active_[i]->radius());
        particles_.push_back(
            {body->position(), body->velocity(), {}, active_[i]->radius(), 0, static_cast<int>(i)});
    }
    // The pull between two droplets is strongest where they touch, fades to nothing at
    // cohesionRange times that distance, and eases off as they press into each other (the
    // contact pushes them apart there).
    const float range = std::max(cohesionRange, 1.01f);
    // `radius` is the largest of all, so no pair reaches further than this. With cells of this
    // width a droplet's partners lie in its own cell or the eight around it.
    const float reach = 2.0f * radius * range;  // the farthest any pair pulls
    if (particles_.size() < 2 || reach <= 0.0f) return;

    // Neighbours through a grid of cells one reach wide, sorted by cell.
    for (Particle& p : particles_)
        p.cell = CellKey(CellOf(p.position.x, reach), CellOf(p.position.y, reach));
    // Equal cells fall back to the index, which makes the order, and with it the rounding of the
    // summed pulls, definite.
    std::sort(particles_.begin(), particles_.end(), [](const Particle& a, const Particle& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
    });
    cellKeys_.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) cellKeys_[i] = particles_[i].cell;

    for (size_t a = 0; a < particles_.size(); ++a) {
        Particle& pa = particles_[a];
        const int32_t cx = CellOf(pa.position.x, reach), cy = CellOf(pa.position.y, reach);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int64_t key = CellKey(cx + dx, cy + dy);
                // Each pair is met once. Of two neighbouring cells the one with the lower key
                // handles the pairs between them, and within one cell a droplet looks only at
                // those after it. Only the order of the keys matters, so the wrapped keys of
                // negative y do no harm.
                if (key < pa.cell) continue;  // that cell's pairs with this one come from it
                auto first = std::lower_bound(cellKeys_.begin(), cellKeys_.end(), key);
                for (size_t b = static_cast<size_t>(first - cellKeys_.begin());
                     b < particles_.size() && cellKeys_[b] == key; ++b) {
                    if (key == pa.cell && b <= a) continue;
                    Particle& pb = particles_[b];
                    const Vec2 d = pb.position - pa.position;
                    const float contact = pa.radius + pb.radius;
                    const float pairReach = contact * range;
                    const float dist2 = d.SqrLength();
                    // Two droplets at practically the same point have no direction to pull in, and
                    // the division by `dist` below would blow up.
                    if (dist2 >= pairReach * pairReach || dist2 < 1e-12f) continue;
                    const float dist = std::sqrt(dist2);
                    // With radii of 0.1 and a range of 1.5, contact is 0.2 and the reach 0.3: the
                    // weight is 0.5 at a distance of 0.25, 1 at 0.2 and 0.5 again at 0.1. The
                    // range is at least 1.01, so the divisor stays above zero.
                    const float w = dist >= contact ? (pairReach - dist) / (pairReach - contact)
                                                    : dist / contact;
                    const Vec2 pull =
                        d * (cohesion * w / dist) + (pb.velocity - pa.velocity) * (viscosity * w);
                    // `pull` points from a to b and also draws their velocities together; b gets
                    // its opposite.
                    pa.pull += pull;
                    pb.pull -= pull;
                }
            }
    }
    for (const Particle& p : particles_) {
        if (p.pull == Vec2{}) continue;
        // Sorting has reordered the particles, so `index` leads back to the droplet. Its body
        // exists, since droplets without one were not gathered. The pull is an acceleration, hence
        // the factor of mass in the force.
        Rigidbody2D* body = active_[static_cast<size_t>(p.index)]->body();
        // A sleeping puddle is left asleep: the pull would keep it awake for nothing.
        if (body->IsAwake()) body->AddForce(p.pull * body->mass());
    }
}

// ----- The surface --------------------------------------------------------------------

Color FluidSpawner::edgeColor() const {
    const float k = 1.0f - std::clamp(edgeDarkening, 0.0f, 1.0f);
    return {fillColor.r * k, fillColor.g * k, fillColor.b * k, fillColor.a};
}

// Pads the box around the centres by the largest blob radius. With no active droplets it returns
// false and leaves `bounds` untouched.
bool FluidSpawner::GetWorldBounds(Rect& bounds) const {
    if (active_.empty()) return false;
    Vec2 lo = active_.front()->transform().position().xy(), hi = lo;
    float reach = 0.0f;
    for (const FluidDroplet* d : active_) {
        Vec2 p = d->transform().position().xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        reach = std::max(reach, d->radius() * blobRadius);
    }
    bounds = Grow({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, reach);
    return true;
}

void FluidSpawner::BuildSurface(Rect view, FluidMesh& fill, FluidMesh& edge) {
    fill.Clear();
    edge.Clear();
    Rect reach;
    if (!GetWorldBounds(reach)) return;
    // Two cells to spare on every side: the outline closes inside the grid, and the blur
    // has room.
    const float margin = 2.0f * std::max(cellSize, 1e-3f);
    // Only the part near the view gets a grid, so droplets far off screen don't enlarge it.
    Rect area = Intersect(Grow(reach, margin), Grow(view, margin));
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    // The order matters: the grid is laid out, droplets are added, the sum is smoothed, and only
    // then are the meshes cut from it. Draw goes on reading the same field afterwards.
    field_.Reset(area, cellSize);
    for (const FluidDroplet* d : active_)
        field_.Splat(d->transform().position().xy(), d->radius() * blobRadius);
    field_.Smooth();
    // Levels at or below 0 would fill the whole grid; an inner level below the outline none.
    const float outline = std::max(threshold, 1e-3f);
    const float inner = std::max(innerThreshold, outline);
    field_.Fill(inner, fill);
    field_.Band(outline, inner, edge);
}

void FluidSpawner::Draw(RenderContext& context) {
    if (active_.empty()) return;
    BuildSurface(context.camera.ViewRect(), fill_, edge_);
    // Just outside the outline the edge colour fades out over a sliver of the field, so the
    // outline is soft instead of stepped along the pixels.
    constexpr float kFeather = 0.25f;
    const float outline = std::max(threshold, 1e-3f);
    // With a threshold of 0.4 this is 0.3, and a point where the field is 0.35 gets half the edge
    // colour's alpha.
    const float faint = outline * (1.0f - kFeather);
    feather_.Clear();
    // With both meshes empty, BuildSurface may have returned before resetting the field, which
    // would then still hold an earlier frame.
    if (!fill_.empty() || !edge_.empty()) field_.Band(faint, outline, feather_);

    vertices_.clear();
    indices_.clear();
    auto add = [&](const FluidMesh& mesh, Color color, bool fade) {
        // Each mesh counts its indices from 0, so they are shifted by the vertices already in the
        // shared list.
        const int base = static_cast<int>(vertices_.size());
        for (Vec2 p : mesh.points) {
            Color c = color;
            if (fade) c.a *= std::clamp((field_.Sample(p) - faint) / (outline - faint), 0.0f, 1.0f);
            vertices_.push_back({context.ToScreen(p), c, {}});
        }
        for (int i : mesh.indices) indices_.push_back(base + i);
    };
    // All three go out in one draw call, with the feather first and the fill last in the index
    // list.
    add(feather_, edgeColor(), true);
    add(edge_, edgeColor(), false);
    add(fill_, fillColor, false);
    if (!indices_.empty()) context.backend.DrawTriangles(nullptr, vertices_, indices_);
}

}  // namespace eng
