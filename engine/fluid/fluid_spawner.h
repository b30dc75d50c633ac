// A liquid: a pool of droplets, a spout that lets them out, the pull that holds them
// together, and the one surface they are drawn as. Droplets are small circle bodies
// (tagged as the level says) with low friction and no bounce; each fixed step they pull
// gently at their neighbours and share some of their motion, so a poured column stays a
// column and a puddle stays a puddle. Each frame their soft falloffs are summed into a
// coarse field (see MetaballField), outlined where it passes `threshold`, and filled with
// `fillColor` inside a slightly darker edge, so that touching droplets merge into water.
//
//   auto* water = object->AddComponent<eng::FluidSpawner>();
//   water->fillColor = {0.3f, 0.6f, 1.0f, 1.0f};
//   water->StartDrop();              // a droplet every dropInterval seconds
//   GameObject* d = water->Spawn({0, 2}, {1, 0});   // or one at a place, with a velocity
//   d->SetActive(false);            // a sink: the droplet is idle again, ready to reuse
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/fluid/metaball_field.h"
#include "engine/render/renderer.h"

namespace eng {

class FluidDroplet;
class GameObject;
class Rigidbody2D;

class FluidSpawner : public Renderer {
  public:
    // The droplets.
    /// Each droplet is a clone of this object (an inactive one of the scene, say); without
    /// one, droplets are made from the fields below.
    Ref<GameObject> dropletTemplate;
    /// Droplets live under this object; when empty, beside the spawner (under its parent),
    /// so that a spout that moves or turns does not carry its water along.
    Ref<GameObject> dropletParent;
    float dropletRadius = 0.08f;
    /// Droplets made from the fields differ in size by up to this share of dropletRadius
    /// either way: equal circles stack into heaps, mixed ones flow level.
    float radiusVariation = 0.3f;
    float dropletMass = 0.02f;
    std::string dropletTag = "Metaball_liquid";
    /// Layer name; empty keeps the spawner's layer.
    std::string dropletLayer;
    float friction = 0.0f;
    float linearDrag = 0.1f;

    // The pool.
    /// Droplets made idle at start, so the first pour does not make objects.
    int prewarm = 20;
    /// At most this many droplets are ever made; when all are in use nothing is let out.
    int maxCount = 120;

    // The spout.
    /// Where droplets come out (the spawner itself when empty); its rotation turns
    /// dropVelocity.
    Ref<GameObject> emitPoint;
    bool isDropping = false;
    /// Seconds between two droplets while dropping.
    float dropInterval = 0.05f;
    /// Velocity of a droplet let out, in the emit point's frame.
    Vec2 dropVelocity{0.0f, -1.0f};
    /// Droplets come out this far (world units) to either side of the emit point, so that
    /// a stream does not stack them on one line.
    float dropSpread = 0.03f;

    // The liquid.
    /// Pull towards each neighbour, metres per second squared, strongest up close and
    /// gone at cohesionRange droplet diameters.
    float cohesion = 2.0f;
    /// Share of the neighbours' velocity taken each second (the liquid's thickness).
    float viscosity = 1.0f;
    float cohesionRange = 1.5f;

    // The surface.
    Color fillColor{0.25f, 0.60f, 0.95f, 1.0f};
    /// The edge is the fill colour this much darker.
    float edgeDarkening = 0.22f;
    /// How far a droplet's falloff reaches, in droplet radii.
    float blobRadius = 2.2f;
    /// The field level of the outline, and of the edge's inner border.
    float threshold = 0.5f;
    float innerThreshold = 0.85f;
    /// Field cell size in world units: smaller is smoother and slower.
    float cellSize = 0.04f;

    static void Reflect(TypeBuilder<FluidSpawner>& t);

    /// A droplet at `position` (world) moving at `velocity`: an idle one, else a new one
    /// while fewer than maxCount were made, else null.
    GameObject* Spawn(Vec2 position, Vec2 velocity);
    /// A droplet out of the spout (what dropping does every dropInterval).
    GameObject* Drop();
    void StartDrop() { isDropping = true; }
    void StopDrop() { isDropping = false; }
    /// Deactivates a droplet, which makes it idle; any droplet deactivated otherwise is too.
    void Release(GameObject* droplet);

    int activeCount() const { return static_cast<int>(active_.size()); }
    int idleCount() const;
    /// Droplets this spawner made (the pool's size), at most maxCount.
    int madeCount() const { return made_; }
    const std::vector<FluidDroplet*>& activeDroplets() const { return active_; }

    /// The surface of the active droplets inside `view`: `fill` where the field passes
    /// innerThreshold, `edge` the band between threshold and innerThreshold.
    void BuildSurface(Rect view, FluidMesh& fill, FluidMesh& edge);
    const MetaballField& field() const { return field_; }
    Color edgeColor() const;

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    friend class FluidDroplet;

    GameObject* MakeDroplet();
    FluidDroplet* TakeIdle();
    void Joined(FluidDroplet& droplet);
    void Left(FluidDroplet& droplet);
    void AddIdle(FluidDroplet& droplet);
    void ApplyCohesion();

    std::vector<FluidDroplet*> active_;
    std::vector<Ref<FluidDroplet>> idle_;
    int made_ = 0;
    int dropCount_ = 0;  // droplets let out, for the spread pattern
    float dropTimer_ = 0.0f;

    MetaballField field_;
    FluidMesh fill_;
    FluidMesh edge_;
    FluidMesh feather_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 pull;
        float radius = 0.0f;
        int64_t cell = 0;
        int index = 0;
    };
    std::vector<Particle> particles_;
    std::vector<int64_t> cellKeys_;
};

}  // namespace eng
