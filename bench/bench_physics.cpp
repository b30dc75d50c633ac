// What our physics layer costs over Box2D itself, on one reference scene: 500 circles and
// boxes dropped from a jittered grid into a walled pit with 50 trigger boxes, stepped 600
// times at 50 steps a second. The engine side runs whole frames (components, transform sync,
// contact bookkeeping); the plain side builds the same bodies and fixtures, in the same order,
// straight on Box2D. Both run inside one benchmark iteration, each timed in CPU time, so the
// ratio is measured under the same machine load; `same_result` is 1 when both ended with every body
// at the same place and speed, bit for bit, which shows that they really simulated the same thing.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 25;
constexpr int kBodies = kColumns * kRows;
constexpr int kTriggers = 50;
constexpr int kSteps = 600;
constexpr float kStep = 1.0f / 50.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadius = 0.25f;
constexpr float kBoxSide = 0.4f;
constexpr float kDensity = 1.0f;
constexpr float kFriction = 0.3f;
constexpr float kRestitution = 0.1f;

// ----- The scene, shared by both sides -------------------------------------------------------

struct Piece {
    b2Vec2 position;
    bool round = false;
};

/// Circles and boxes alternate along a 20 × 25 grid; each is nudged by up to 0.1 so that the
/// pile does not stack in perfect columns.
std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    uint32_t seed = 12345u;
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.2f;
    };
    for (int i = 0; i < kBodies; ++i) {
        float x = -9.5f + static_cast<float>(i % kColumns) + jitter();
        float y = 2.0f + static_cast<float>(i / kColumns) + jitter();
        out.push_back({{x, y}, i % 2 == 0});
    }
    return out;
}

b2Vec2 TriggerCenter(int i) {
    return {-9.0f + 2.0f * static_cast<float>(i % 10), 1.5f + 3.0f * static_cast<float>(i / 10)};
}
constexpr float kTriggerSide = 1.0f;

/// The ground and the two walls, all on one static body at the origin.
struct Slab {
    b2Vec2 center;
    b2Vec2 size;
};
const Slab kSlabs[] = {{{0.0f, -0.5f}, {22.0f, 1.0f}},
                       {{-10.5f, 15.0f}, {1.0f, 30.0f}},
                       {{10.5f, 15.0f}, {1.0f, 30.0f}}};

/// A box as four corners from the lower left, counter-clockwise: the outline our box
/// collider hands to Box2D.
b2PolygonShape Box(b2Vec2 center, b2Vec2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    b2Vec2 corners[4] = {{center.x - hx, center.y - hy},
                         {center.x + hx, center.y - hy},
                         {center.x + hx, center.y + hy},
                         {center.x - hx, center.y + hy}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    return shape;
}

/// Positions and velocities of every piece, in creation order.
using Motion = std::vector<std::array<float, 4>>;

Motion MotionOf(const std::vector<const b2Body*>& bodies) {
    Motion out;
    for (const b2Body* b : bodies)
        out.push_back({b->GetPosition().x, b->GetPosition().y, b->GetLinearVelocity().x,
                       b->GetLinearVelocity().y});
    return out;
}

Motion MotionOf(const std::vector<eng::Rigidbody2D*>& bodies) {
    Motion out;
    for (const eng::Rigidbody2D* rb : bodies)
        out.push_back({rb->position().x, rb->position().y, rb->velocity().x, rb->velocity().y});
    return out;
}

/// This thread's CPU time: on a shared machine, time spent waiting for a core is not counted.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ----- Through the engine ----------------------------------------------------------------------

struct EngineRun {
    std::unique_ptr<eng::World> world;
    std::vector<eng::Rigidbody2D*> pieces;
};

/// Objects are configured while inactive and then switched on, as a loaded template is: each
/// collider makes its fixtures once.
EngineRun BuildEngineScene(const std::vector<Piece>& pieces) {
    EngineRun run;
    run.world = std::make_unique<eng::World>();
    eng::World& world = *run.world;
    eng::PhysicsWorldDef def;
    def.gravity = {0.0f, -9.81f};
    def.velocityIterations = kVelocityIterations;
    def.positionIterations = kPositionIterations;
    eng::PhysicsWorld::Install(world, def);

    eng::GameObject* ground = world.CreateObject("Ground");
    ground->SetActive(false);
    ground->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType2D::Static);
    for (const Slab& slab : kSlabs) {
        auto* box = ground->AddComponent<eng::BoxCollider2D>();
        box->SetOffset({slab.center.x, slab.center.y});
        box->SetSize({slab.size.x, slab.size.y});
        box->SetFriction(kFriction);
        box->SetBounciness(kRestitution);
    }
    ground->SetActive(true);

    for (int i = 0; i < kTriggers; ++i) {
        eng::GameObject* zone = world.CreateObject("Zone");
        zone->SetActive(false);
        b2Vec2 c = TriggerCenter(i);
        zone->transform().SetPosition({c.x, c.y, 0.0f});
        auto* box = zone->AddComponent<eng::BoxCollider2D>();
        box->SetSize({kTriggerSide, kTriggerSide});
        box->SetIsTrigger(true);
        zone->SetActive(true);
    }

    for (const Piece& p : pieces) {
        eng::GameObject* go = world.CreateObject("Piece");
        go->SetActive(false);
        go->transform().SetPosition({p.position.x, p.position.y, 0.0f});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetUseAutoMass(true);  // mass from density, as Box2D does
        rb->SetAngularDrag(0.0f);
        eng::Collider2D* collider = nullptr;
        if (p.round) {
            auto* circle = go->AddComponent<eng::CircleCollider2D>();
            circle->SetRadius(kRadius);
            collider = circle;
        } else {
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            box->SetSize({kBoxSide, kBoxSide});
            collider = box;
        }
        collider->SetDensity(kDensity);
        collider->SetFriction(kFriction);
        collider->SetBounciness(kRestitution);
        go->SetActive(true);
        run.pieces.push_back(rb);
    }
    return run;
}

// ----- Plain Box2D -----------------------------------------------------------------------------

/// A thin game layer on Box2D alone would count sensor begins and ends itself.
class SensorCounter final : public b2ContactListener {
  public:
    int inside = 0;
    void BeginContact(b2Contact* c) override {
        // A contact counts once even if both fixtures are sensors. EndContact must use the same
        // test, or the count would drift.
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++inside;
    }
    void EndContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) --inside;
    }
};

struct PlainRun {
    std::unique_ptr<b2World> world;
    std::unique_ptr<SensorCounter> listener;
    std::vector<const b2Body*> pieces;
};

PlainRun BuildPlainScene(const std::vector<Piece>& pieces) {
    PlainRun run;
    run.world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    run.listener = std::make_unique<SensorCounter>();
    b2World& world = *run.world;
    world.SetContactListener(run.listener.get());

    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    for (const Slab& slab : kSlabs) {
        b2PolygonShape shape = Box(slab.center, slab.size);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = kFriction;
        fd.restitution = kRestitution;
        ground->CreateFixture(&fd);
    }

    for (int i = 0; i < kTriggers; ++i) {
        b2BodyDef def;
        def.position = TriggerCenter(i);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape = Box({0.0f, 0.0f}, {kTriggerSide, kTriggerSide});
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        body->CreateFixture(&fd);
    }

    for (const Piece& p : pieces) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = p.position;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box = Box({0.0f, 0.0f}, {kBoxSide, kBoxSide});
        b2CircleShape circle;
        circle.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = p.round ? static_cast<const b2Shape*>(&circle) : &box;
        fd.density = kDensity;
        fd.friction = kFriction;
        fd.restitution = kRestitution;
        body->CreateFixture(&fd);
        run.pieces.push_back(body);
    }
    return run;
}

// ----- The benchmark ---------------------------------------------------------------------------

/// One iteration steps both versions of the scene 600 times; the order alternates between
/// iterations so that neither side always runs on a warmer cache.
void BM_ReferenceScene(benchmark::State& state) {
    eng::RegisterPhysicsComponents();
    const std::vector<Piece> pieces = Pieces();
    double engineSeconds = 0.0;
    double plainSeconds = 0.0;
    bool same = true;
    bool engineFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        EngineRun engine = BuildEngineScene(pieces);
        PlainRun plain = BuildPlainScene(pieces);
        state.ResumeTiming();
        auto runEngine = [&] {
            double start = CpuSeconds();
            for (int s = 0; s < kSteps; ++s) engine.world->Frame(kStep);
            engineSeconds += CpuSeconds() - start;
        };
        auto runPlain = [&] {
            double start = CpuSeconds();
            for (int s = 0; s < kSteps; ++s)
                plain.world->Step(kStep, kVelocityIterations, kPositionIterations);
            plainSeconds += CpuSeconds() - start;
        };
        if (engineFirst) {
            runEngine();
            runPlain();
        } else {
            runPlain();
            runEngine();
        }
        engineFirst = !engineFirst;
        state.PauseTiming();
        same = same && MotionOf(engine.pieces) == MotionOf(plain.pieces);
        engine.world.reset();
        plain.world.reset();
        state.ResumeTiming();
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = engineSeconds / iterations * 1e3;
    state.counters["box2d_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = engineSeconds / plainSeconds;
    state.counters["same_result"] = same ? 1.0 : 0.0;
}

}  // namespace

BENCHMARK(BM_ReferenceScene)->Unit(benchmark::kMillisecond);
