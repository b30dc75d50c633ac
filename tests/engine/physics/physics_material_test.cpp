// Physics materials read from templates: the surface values a collider gets, and the
// authored mistakes that are load errors instead of silent defaults.
#include <gtest/gtest.h>

#include "engine/physics/physics_material_2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Reads surface materials from JSON through FieldCodec, checks the round trip through Write and
// the refusals, then drops a ball to see that applied values change the simulation. The codec
// tests need no world; the bounce test takes its world and stepping from PhysicsTest.
TEST(PhysicsMaterialTest, ReadsBothValuesAndKeepsTheDefaultOfAMissingOne) {
    eng::LoadContext ctx;
    eng::PhysicsMaterial2D m;
    ASSERT_TRUE(eng::FieldCodec<eng::PhysicsMaterial2D>::Read(
        eng::Json::parse(R"({"bounciness": 0.8})"), m, ctx));
    EXPECT_FLOAT_EQ(m.bounciness, 0.8f);
    EXPECT_FLOAT_EQ(m.friction, eng::PhysicsMaterial2D{}.friction);
    eng::PhysicsMaterial2D back;
    ASSERT_TRUE(eng::FieldCodec<eng::PhysicsMaterial2D>::Read(
        eng::FieldCodec<eng::PhysicsMaterial2D>::Write(m), back, ctx));
    EXPECT_EQ(back, m);
    EXPECT_TRUE(ctx.ok());
}

TEST(PhysicsMaterialTest, RefusesWhatIsNotAMaterial) {
    // One text for each kind of mistake: a bare number, an unknown key, a negative value and a
    // string in place of a number.
    for (const char* text :
         {R"(0.5)", R"({"bounce": 1})", R"({"friction": -1})", R"({"friction": "high"})"}) {
        eng::LoadContext ctx;
        // Starts from values unlike the defaults, so a failed read that resets or half fills the
        // material shows up below.
        eng::PhysicsMaterial2D m{0.1f, 0.2f};
        EXPECT_FALSE(eng::FieldCodec<eng::PhysicsMaterial2D>::Read(eng::Json::parse(text), m, ctx))
            << text;
        EXPECT_FALSE(ctx.ok()) << text;
        EXPECT_EQ(m, (eng::PhysicsMaterial2D{0.1f, 0.2f})) << text;  // untouched
    }
}

class PhysicsMaterialBounceTest : public PhysicsTest {};

TEST_F(PhysicsMaterialBounceTest, ABouncyFloorSendsABallBackUp) {
    eng::GameObject* floor = world.CreateObject("Floor");
    auto* box = floor->AddComponent<eng::BoxCollider2D>();
    box->SetSize({10, 1});
    eng::PhysicsMaterial2D{0.0f, 1.0f}.ApplyTo(*box);
    eng::GameObject* ball = world.CreateObject("Ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<eng::Rigidbody2D>();
    auto* circle = ball->AddComponent<eng::CircleCollider2D>();
    eng::PhysicsMaterial2D{0.0f, 1.0f}.ApplyTo(*circle);
    float highestAfterBounce = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        const float vy = Body(ball).velocity().y;
        if (vy > 0.0f) bounced = true;
        // Heights count only after the first upward velocity; otherwise the starting height of 3
        // would already pass the check.
        if (bounced)
            highestAfterBounce = std::max(highestAfterBounce, ball->transform().position().y);
    }
    EXPECT_TRUE(bounced);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so it lands with its centre near 1;
    // 2 is half of the fall back.
    EXPECT_GT(highestAfterBounce, 2.0f);
}

}  // namespace
}  // namespace physics_test
