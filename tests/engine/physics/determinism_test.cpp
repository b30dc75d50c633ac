// The same scene stepped the same number of times ends in the same state, bit for bit.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

class Counter : public eng::Component {
  public:
    int enters = 0;
    void OnTriggerEnter2D(eng::Collider2D&) override { ++enters; }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        // Contacts feed back into the simulation, as game code does.
        if (eng::Rigidbody2D* rb = c.self->attachedRigidbody()) rb->AddImpulse({0.05f, 0.2f});
    }
};

struct RunResult {
    uint64_t worldHash = 0;
    uint64_t physicsHash = 0;
    int enters = 0;
};

/// A pile of boxes and balls on a ground with a hinged paddle and a trigger: a busy scene.
RunResult Simulate(int steps) {
    eng::RegisterPhysicsComponents();
    eng::World world(7);
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Install(world);
    auto object = [&](const std::string& name, Vec2 p) {
        eng::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition({p, 0});
        return go;
    };
    object("Ground", {0, -1})->AddComponent<eng::BoxCollider2D>()->SetSize({30, 2});
    eng::GameObject* zone = object("Zone", {0, 2});
    zone->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    zone->GetComponent<eng::BoxCollider2D>()->SetSize({6, 1});
    auto* counter = zone->AddComponent<Counter>();
    eng::GameObject* paddle = object("Paddle", {-4, 3});
    paddle->AddComponent<eng::Rigidbody2D>();
    paddle->AddComponent<eng::BoxCollider2D>()->SetSize({3, 0.3f});
    auto* hinge = paddle->AddComponent<eng::HingeJoint2D>();
    hinge->SetUseMotor(true);
    hinge->SetMotorSpeed(120);
    for (int i = 0; i < 60; ++i) {
        Vec2 p{-5.0f + 0.37f * static_cast<float>(i % 25),
               4.0f + 1.1f * static_cast<float>(i / 25)};
        eng::GameObject* go = object("Piece " + std::to_string(i), p);
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetAngularVelocity(static_cast<float>(i * 7 % 50));
        if (i % 2)
            go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.18f);
        else
            go->AddComponent<eng::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        go->AddComponent<Counter>();
    }
    for (int i = 0; i < steps; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    return {world.StateHash(), physics.StateHash(), counter->enters};
}

TEST(PhysicsDeterminismTest, SameSceneSteppedTwiceHashesTheSame) {
    RunResult first = Simulate(600);
    RunResult second = Simulate(600);
    EXPECT_EQ(first.worldHash, second.worldHash);
    EXPECT_EQ(first.physicsHash, second.physicsHash);
    EXPECT_EQ(first.enters, second.enters);
    EXPECT_GT(first.enters, 0);
    // And the scene really moved: a shorter run ends elsewhere.
    EXPECT_NE(Simulate(599).physicsHash, first.physicsHash);
}

}  // namespace
}  // namespace physics_test
