// The registry knows the physics types and their fields, and a cloned template simulates
// with the values it was authored with.
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Looks up physics types by name in the global registry, then uses the same field entries to
// author a template and simulate a clone of it. The first test checks names, base types and one
// default. The second writes values through a field's read function, as loading from JSON would,
// and checks that they survive instantiation. Registration has to come before any lookup; the
// fixture's SetUp does it for the second test.
TEST(PhysicsComponentsTest, EveryTypeIsRegisteredWithItsFields) {
    eng::RegisterPhysicsComponents();
    eng::RegisterPhysicsComponents();  // twice is harmless
    struct Expect {
        const char* type;
        const char* field;
    };
    for (auto [type, field] :
         {Expect{"Rigidbody2D", "gravityScale"}, Expect{"BoxCollider2D", "size"},
          Expect{"BoxCollider2D", "isTrigger"}, Expect{"CircleCollider2D", "radius"},
          Expect{"PolygonCollider2D", "points"}, Expect{"EdgeCollider2D", "points"},
          Expect{"HingeJoint2D", "connectedBody"}, Expect{"HingeJoint2D", "useMotor"},
          Expect{"DistanceJoint2D", "maxDistanceOnly"}, Expect{"TargetJoint2D", "maxForce"}}) {
        const eng::ComponentType* t = eng::Registry::Global().Find(type);
        // An ASSERT, because the next line dereferences the type.
        ASSERT_NE(t, nullptr) << type;
        EXPECT_NE(t->FindField(field), nullptr) << type << "." << field;
    }
    EXPECT_TRUE(eng::Registry::Global().Find("CircleCollider2D")->Is("Collider2D"));
    EXPECT_TRUE(eng::Registry::Global().Find("TargetJoint2D")->Is("Joint2D"));
    EXPECT_EQ(eng::Registry::Global().Find("Rigidbody2D")->Defaults()["bodyType"], "Dynamic");
}

class TemplateCloneTest : public PhysicsTest {};

TEST_F(TemplateCloneTest, ClonedBodyFallsWithItsAuthoredSettingsAndItsJointLinksTheClone) {
    eng::GameObject* proto = world.CreatePrototype("Pendulum");
    eng::GameObject* bob = world.CreatePrototype("Bob", &proto->transform());
    // The local offset puts the bob 2 units below its parent, and the clone inherits it as the
    // length of its rope.
    bob->transform().SetLocalPosition({0, -2, 0});
    auto* rb = bob->AddComponent<eng::Rigidbody2D>();
    const eng::ComponentType* type = eng::Registry::Global().Find("Rigidbody2D");
    eng::LoadContext ctx;
    type->FindField("gravityScale")->read(*rb, eng::Json(2.0), ctx);
    bob->AddComponent<eng::CircleCollider2D>();
    auto* rope = bob->AddComponent<eng::DistanceJoint2D>();
    // With automatic placement off, the connected anchor keeps its default value and is not
    // derived from the bob's position. The final distance check relies on that anchor being the
    // world origin.
    eng::Registry::Global()
        .Find("DistanceJoint2D")
        ->FindField("autoConfigureConnectedAnchor")
        ->read(*rope, eng::Json(false), ctx);
    // Both reads share one context, so this single check covers errors from either.
    ASSERT_TRUE(ctx.ok());
    Steps(5);
    EXPECT_EQ(physics->rigidbodyCount(), 0);  // templates never simulate

    eng::GameObject* clone = world.Instantiate(*proto);
    // Putting the root at the origin places the cloned bob at (0, -2), where the rope has its
    // expected length.
    clone->transform().SetPosition({0, 0, 0});
    eng::Transform* found = clone->transform().Find("Bob");
    ASSERT_NE(found, nullptr);
    eng::GameObject* cloneBob = &found->gameObject();
    EXPECT_EQ(Body(cloneBob).gravityScale(), 2.0f);
    // One body, not two: the clone's bob counts and the template's still does not.
    EXPECT_EQ(physics->rigidbodyCount(), 1);
    // The sideways push makes the bob swing, so the length is tested in motion and not just at
    // rest.
    Body(cloneBob).SetVelocity({3, 0});
    Steps(60);
    // Held 2 units from the world origin by the cloned joint.
    EXPECT_NEAR(cloneBob->transform().position().xy().Length(), 2.0f, 0.03f);
}

}  // namespace
}  // namespace physics_test
