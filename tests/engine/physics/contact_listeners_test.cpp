// Who listens to contacts: the messages a component class handles are found from its
// overrides, objects know the union of theirs, and physics spends nothing on pairs nobody
// hears while keeping every message a listener, old or new, would get. Trigger overlaps are
// checked against plain geometry on a busy scene.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

class Silent : public eng::Component {};

class EnterOnly : public eng::Component {
  public:
    void OnTriggerEnter2D(eng::Collider2D&) override {}
};

class StayCounter : public eng::Component {
  public:
    int stays = 0;
    void OnCollisionStay2D(const eng::Collision2D&) override { ++stays; }
};

class ExitRecorder : public eng::Component {
  public:
    int exits = 0;
    eng::Collision2D last;
    void OnCollisionExit2D(const eng::Collision2D& c) override {
        ++exits;
        last = c;
    }
};

/// Overrides declared private still count: physics calls them through the base class.
class PrivateExit : public eng::Component {
    void OnTriggerExit2D(eng::Collider2D&) override {}
};

/// Inherits its base's handlers and adds one.
class EnterAndStay : public EnterOnly {
  public:
    void OnTriggerStay2D(eng::Collider2D&) override {}
};

TEST(ContactMessagesOfTest, ClassesHandleWhatTheyOverride) {
    using eng::ContactMessagesOf;
    EXPECT_EQ(ContactMessagesOf<Silent>(), 0);
    EXPECT_EQ(ContactMessagesOf<EnterOnly>(), eng::kTriggerEnterMessage);
    EXPECT_EQ(ContactMessagesOf<StayCounter>(), eng::kCollisionStayMessage);
    EXPECT_EQ(ContactMessagesOf<PrivateExit>(), eng::kTriggerExitMessage);
    EXPECT_EQ(ContactMessagesOf<EnterAndStay>(),
              eng::kTriggerEnterMessage | eng::kTriggerStayMessage);
    EXPECT_EQ(ContactMessagesOf<ContactRecorder>(), eng::kAllContactMessages);
    EXPECT_EQ(ContactMessagesOf<eng::Rigidbody2D>(), 0);
}

class ContactListenersTest : public PhysicsTest {};

TEST_F(ContactListenersTest, AnObjectKnowsWhatItsComponentsHandleUntilOneGoes) {
    eng::GameObject* go = Object("Thing", {0, 0});
    EXPECT_EQ(go->contactMessages(), 0);
    go->AddComponent<Silent>();
    auto* enter = go->AddComponent<EnterOnly>();
    go->AddComponent<StayCounter>();
    EXPECT_EQ(go->contactMessages(), eng::kTriggerEnterMessage | eng::kCollisionStayMessage);
    world.Destroy(enter);
    Steps(1);
    EXPECT_EQ(go->contactMessages(), eng::kCollisionStayMessage);
}

TEST_F(ContactListenersTest, RegisteredTypesCarryTheirMessagesIntoObjectsMadeFromTemplates) {
    eng::Registry::Global().RegisterAs<StayCounter>("ContactListenersTest.StayCounter");
    const eng::ComponentType* type =
        eng::Registry::Global().Find("ContactListenersTest.StayCounter");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->contactMessages, eng::kCollisionStayMessage);
    eng::GameObject* go = Object("Made", {0, 0});
    go->AddComponent(type->create());
    EXPECT_EQ(go->contactMessages(), eng::kCollisionStayMessage);
}

TEST_F(ContactListenersTest, AListenerAddedDuringAContactHearsItsStaysAndItsExit) {
    eng::GameObject* ground = Ground();
    eng::GameObject* ball = Ball("Ball", {0, 0.6f});
    Steps(30);  // resting on the ground, with nobody listening
    ASSERT_TRUE(Touching(ball, ground));
    ContactRecorder& late = Record(ball);
    Steps(10);
    EXPECT_EQ(late.collisionStays, 10);
    Body(ball).SetPosition({0, 5});
    Steps(1);
    EXPECT_EQ(late.log, (std::vector<std::string>{"CollisionExit:Ground"}));
}

TEST_F(ContactListenersTest, StayListenerOnTheRigidbodyObjectHearsAChildCollider) {
    Ground();
    eng::GameObject* body = BodyWithFoot({0, 0.6f});
    auto* counter = body->AddComponent<StayCounter>();
    Steps(40);
    EXPECT_GT(counter->stays, 30);
}

TEST_F(ContactListenersTest, ExitOnlyListenerIsToldTheLastRelativeVelocity) {
    // The ball lands (falling fast), then is pushed along the ground: the exit reports the
    // sliding, not the landing it heard nothing of.
    eng::GameObject* ground = Ground();
    eng::GameObject* ball = Ball("Ball", {0, 3});
    auto* exits = ground->AddComponent<ExitRecorder>();
    Steps(60);
    Body(ball).SetVelocity({4, 0});
    Steps(1);
    Vec2 sliding = Body(ball).velocity();
    Body(ball).SetPosition({0, 6});
    Steps(1);
    ASSERT_EQ(exits->exits, 1);
    EXPECT_NEAR(exits->last.relativeVelocity.x, -sliding.x, 0.5f);
    EXPECT_NEAR(exits->last.relativeVelocity.y, 0.0f, 0.5f);
}

/// Whether a circle overlaps a box trigger, from the geometry alone: the distance from the
/// circle's centre to the box, against the radius and the polygon skin Box2D gives boxes.
/// Returns -1 when the shapes are too close to call.
int GeometricOverlap(Vec2 circle, float radius, Vec2 boxCentre, float boxDegrees, Vec2 half) {
    Vec2 local = Vec2::Rotate(circle - boxCentre, -boxDegrees);
    float dx = std::max(std::fabs(local.x) - half.x, 0.0f);
    float dy = std::max(std::fabs(local.y) - half.y, 0.0f);
    float gap = std::sqrt(dx * dx + dy * dy) - radius - 0.01f;
    if (std::fabs(gap) < 1e-3f) return -1;
    return gap < 0.0f ? 1 : 0;
}

TEST_F(ContactListenersTest, TriggerOverlapsMatchTheGeometryEveryStepOfABusyScene) {
    struct Zone {
        eng::GameObject* object;
        Vec2 centre;
        float degrees;
        Vec2 size;
    };
    std::vector<Zone> zones;
    for (int i = 0; i < 12; ++i) {
        Vec2 centre{-5.0f + static_cast<float>(i % 4) * 3.3f,
                    0.8f + static_cast<float>(i / 4) * 2.2f};
        float degrees = static_cast<float>(i * 17 % 90);
        Vec2 size{0.6f + 0.25f * static_cast<float>(i % 3),
                  0.5f + 0.3f * static_cast<float>(i % 2)};
        eng::GameObject* zone = Trigger("Zone", centre, size);
        zone->transform().SetRotation(degrees);
        zones.push_back({zone, centre, degrees, size});
    }
    Ground();
    Object("Left", {-7.5f, 5})->AddComponent<eng::BoxCollider2D>()->SetSize({1, 12});
    Object("Right", {7.5f, 5})->AddComponent<eng::BoxCollider2D>()->SetSize({1, 12});
    std::vector<eng::GameObject*> balls;
    for (int i = 0; i < 60; ++i) {
        eng::GameObject* ball =
            Ball("Ball", {-6.0f + static_cast<float>(i % 12) + 0.05f * static_cast<float>(i % 7),
                          2.0f + static_cast<float>(i / 12) * 1.1f});
        ball->GetComponent<eng::CircleCollider2D>()->SetRadius(0.2f +
                                                               0.05f * static_cast<float>(i % 4));
        balls.push_back(ball);
    }
    int overlapsSeen = 0;
    int checked = 0;
    for (int step = 0; step < 240; ++step) {
        Steps(1);
        for (eng::GameObject* ball : balls) {
            auto* circle = ball->GetComponent<eng::CircleCollider2D>();
            Vec2 p = ball->transform().position().xy();
            for (const Zone& z : zones) {
                int expected =
                    GeometricOverlap(p, circle->radius(), z.centre, z.degrees, z.size * 0.5f);
                if (expected < 0) continue;
                ++checked;
                bool touching = circle->IsTouching(*z.object->GetComponent<eng::BoxCollider2D>());
                ASSERT_EQ(touching, expected == 1) << "step " << step;
                overlapsSeen += expected;
            }
        }
    }
    EXPECT_GT(overlapsSeen, 500);  // the scene really kept triggers busy
    EXPECT_GT(checked, 100000);
}

}  // namespace
}  // namespace physics_test
