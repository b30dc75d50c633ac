// What our physics layer costs over Box2D itself: the same scene (500 falling boxes and
// balls in a walled pit with 50 trigger zones) stepped 600 times, once through the engine
// (components, transform sync, contact messages) and once built directly on Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace {

// Times the same pile of falling pieces through the engine's components and on bare Box2D, so the
// gap between the two results is the cost of the engine layer. Both benchmarks take walls, zones
// and piece positions from the shared helpers below. Both build a new world in each iteration
// while the timer is paused, so only the steps are timed. Each also reports the pairs touching at
// the end, which shows how closely the two simulations agree. A change to a shape, material or
// step on one side needs the same change on the other.
constexpr int kBodies = 500;
constexpr int kTriggers = 50;
constexpr int kSteps = 600;
// 600 steps of 0.02 make 12 simulated seconds.
constexpr float kStep = 0.02f;

// One layout for both versions.
struct Piece {
    eng::Vec2 position;
    bool round;
};
// Zones form five rows of ten, and the integer division picks the row: zone 23 is in column 3 of
// row 2, at (-3, 6).
eng::Vec2 TriggerCenter(int i) {
    return {-9.0f + 2.0f * static_cast<float>(i % 10), 1.0f + 2.5f * static_cast<float>(i / 10)};
}
constexpr eng::Vec2 kTriggerSize{1.2f, 1.2f};
// Pieces start in 20 rows of 25, with every third one a ball. The spacing of 0.8 is wider than a
// 0.6 piece, so none overlap at the start. Piece 30 is a ball in column 5 of row 1, at (-5.5,
// 2.8).
Piece PieceAt(int i) {
    return {{-9.5f + 0.8f * static_cast<float>(i % 25), 2.0f + 0.8f * static_cast<float>(i / 25)},
            i % 3 == 0};
}
struct Wall {
    eng::Vec2 center;
    eng::Vec2 size;
};
// The floor's top is at y = 0 and the side walls' inner faces are at x = -10 and x = 10. The walls
// reach up to y = 21, above the highest starting row at 17.2.
constexpr Wall kWalls[] = {{{0, -0.5f}, {22, 1}}, {{-10.5f, 10}, {1, 22}}, {{10.5f, 10}, {1, 22}}};

// Gives each zone a receiver for trigger messages, so their delivery is part of the timed cost.
class ZoneCounter : public eng::Component {
  public:
    int inside = 0;
    void OnTriggerEnter2D(eng::Collider2D&) override { ++inside; }
    void OnTriggerExit2D(eng::Collider2D&) override { --inside; }
};

void EngineScene(benchmark::State& state) {
    eng::RegisterPhysicsComponents();
    int touching = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        eng::PhysicsWorld& physics = eng::PhysicsWorld::Install(*world);
        for (const Wall& w : kWalls) {
            eng::GameObject* go = world->CreateObject("Wall");
            go->transform().SetPosition({w.center, 0});
            go->AddComponent<eng::BoxCollider2D>()->SetSize(w.size);
        }
        for (int i = 0; i < kTriggers; ++i) {
            eng::GameObject* go = world->CreateObject("Zone");
            go->transform().SetPosition({TriggerCenter(i), 0});
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            box->SetSize(kTriggerSize);
            box->SetIsTrigger(true);
            go->AddComponent<ZoneCounter>();
        }
        for (int i = 0; i < kBodies; ++i) {
            Piece p = PieceAt(i);
            eng::GameObject* go = world->CreateObject("Piece");
            go->transform().SetPosition({p.position, 0});
            go->AddComponent<eng::Rigidbody2D>()->SetUseAutoMass(
                true);  // mass from density, as plain Box2D
            if (p.round)
                go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
            else
                go->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) world->Frame(kStep);
        state.PauseTiming();
        // Has to be read before the world is reset, since physics is a reference obtained from
        // that world. Trigger pairs are added because Box2D's contact list, counted in the plain
        // version, holds sensor contacts too.
        touching = physics.touchingPairCount() + physics.triggerPairCount();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["pairs_at_end"] = touching;
    // The library multiplies this by the iterations and divides by the time: 0.5 s per iteration
    // gives 1,200 steps per second.
    state.counters["steps_per_s"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

// The plain version counts sensor begin/end the way a thin game layer would have to.
class SensorCounter : public b2ContactListener {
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

void PlainBox2D(benchmark::State& state) {
    int touching = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        SensorCounter listener;
        // Box2D keeps the pointer without owning the listener. The explicit world.reset() below
        // destroys the world while the listener still exists.
        world->SetContactListener(&listener);
        auto staticBox = [&](eng::Vec2 center, eng::Vec2 size, bool sensor) {
            b2BodyDef def;
            def.position.Set(center.x, center.y);
            b2Body* body = world->CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half sizes, so the 22 by 1 floor is passed as 11 and 0.5.
            box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0.4f;
            fd.isSensor = sensor;
            body->CreateFixture(&fd);
        };
        for (const Wall& w : kWalls) staticBox(w.center, w.size, false);
        for (int i = 0; i < kTriggers; ++i) staticBox(TriggerCenter(i), kTriggerSize, true);
        for (int i = 0; i < kBodies; ++i) {
            Piece p = PieceAt(i);
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.position.x, p.position.y);
            def.angularDamping = 0.05f;
            b2Body* body = world->CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.3f, 0.3f);
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            b2FixtureDef fd;
            // The cast gives both branches a common pointer type. CreateFixture copies the shape,
            // so these locals may go out of scope afterwards.
            fd.shape = p.round ? static_cast<b2Shape*>(&circle) : &box;
            fd.density = 1.0f;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) world->Step(kStep, 8, 3);
        state.PauseTiming();
        touching = 0;
        // The list also holds pairs whose bounding boxes merely overlap, so only those really
        // touching are counted.
        for (b2Contact* c = world->GetContactList(); c; c = c->GetNext())
            touching += c->IsTouching() ? 1 : 0;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["pairs_at_end"] = touching;
    state.counters["steps_per_s"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(EngineScene)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainBox2D)->Unit(benchmark::kMillisecond);
