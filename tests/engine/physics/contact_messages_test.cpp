// Contact messages: trigger enter/stay/exit, collision enter/stay/exit, who hears them, and
// handlers that destroy or deactivate objects while messages are being delivered.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

// Fixture for the tests below: they build a small scene, attach recorders to the objects whose
// messages matter, run physics steps and compare the logs. The zone and ball pointers are
// non-owning; the world owns the objects, so a pointer dangles once a handler has destroyed its
// object.
class ContactMessagesTest : public PhysicsTest {
  protected:
    /// A weightless ball sliding right at 5 units/s through a 2x2 trigger at the origin.
    void SlideThroughZone() {
        // The zone is made before the ball, so it hears each message first. Handlers set on the
        // zone therefore run before the ball has been told of the same event.
        zone = Trigger("Zone", {0, 0}, {2, 2});
        ball = Ball("Ball", {-3, 0});
        Body(ball).SetGravityScale(0.0f);
        // At 50 steps a second this is 0.1 units a step. The ball, radius 0.5, touches the zone
        // near x = -1.5 after about 15 steps and leaves near x = 1.5 after about 45.
        Body(ball).SetVelocity({5, 0});
    }
    eng::GameObject* zone = nullptr;
    eng::GameObject* ball = nullptr;
};

TEST_F(ContactMessagesTest, TriggerHearsEnterOnceStayEveryOverlappingStepAndExitOnce) {
    SlideThroughZone();
    ContactRecorder& zoneLog = Record(zone);
    ContactRecorder& ballLog = Record(ball);
    int overlappingSteps = 0;
    // A hundred steps carry the ball from x = -3 to about x = 7, well past the zone, so the exit
    // falls within the run.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        if (Touching(zone, ball)) ++overlappingSteps;
    }
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(ballLog.log, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // The ball (diameter 1) spends 3 units / 5 per second = 0.6 s = 30 steps overlapping.
    EXPECT_NEAR(overlappingSteps, 30, 1);
    // The counts must match exactly: one stay for each step that ends with the two touching, the
    // first one included.
    EXPECT_EQ(zoneLog.triggerStays, overlappingSteps);
    EXPECT_EQ(ballLog.triggerStays, overlappingSteps);
    EXPECT_EQ(zoneLog.collisionStays, 0);
}

TEST_F(ContactMessagesTest, LandingBallHearsCollisionEnterWithNormalFacingItThenStaysThenExit) {
    eng::GameObject* ground = Ground();
    ball = Ball("Ball", {0, 2});
    ContactRecorder& ballLog = Record(ball);
    ContactRecorder& groundLog = Record(ground);
    Steps(80);
    ASSERT_EQ(ballLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(groundLog.log, (std::vector<std::string>{"CollisionEnter:Ball"}));
    // Each side gets the normal pointing towards itself, so the ball sees up and the ground sees
    // down for the same contact.
    EXPECT_NEAR(ballLog.lastEnter.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(groundLog.lastEnter.normal.y, -1.0f, 1e-4f);
    EXPECT_GT(ballLog.lastEnter.contactCount, 0);
    EXPECT_LT(ballLog.lastEnter.relativeVelocity.y, -1.0f);  // it was falling onto the ground
    // The ground has no rigidbody, so the ball is given null here; handlers must check before
    // using it.
    EXPECT_EQ(ballLog.lastEnter.otherRigidbody, nullptr);
    EXPECT_EQ(groundLog.lastEnter.otherRigidbody, &Body(ball));
    EXPECT_GT(ballLog.collisionStays, 30);

    // Moving the body directly breaks the contact without any bounce. The next step finds the pair
    // apart and sends both exits.
    Body(ball).SetPosition({0, 5});
    Steps(1);
    EXPECT_EQ(ballLog.log.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog.log.back(), "CollisionExit:Ball");
}

TEST_F(ContactMessagesTest,
       HandlerDestroyingItsOwnObjectGetsNoMoreMessagesAndTheOtherSideGetsExit) {
    SlideThroughZone();
    ContactRecorder& zoneLog = Record(zone);
    // This recorder is a component of the ball and goes with it, so nothing may read ballLog after
    // the steps below.
    ContactRecorder& ballLog = Record(ball);
    ballLog.onEnter = [this](ContactRecorder& self) { world.Destroy(&self.gameObject()); };
    // The Ref turns false once its object is gone, which the raw ball pointer cannot show.
    eng::Ref<eng::GameObject> ballRef(ball);
    // After 40 steps an untouched ball would be near x = 1, still inside the zone. An exit in the
    // log can therefore only come from the handler, not from sliding out.
    Steps(40);
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(zoneLog.triggerStays, 0);
    // The pair itself must be dropped too, although the zone lives on; a leftover pair would refer
    // to a destroyed collider.
    EXPECT_EQ(physics->triggerPairCount(), 0);
}

TEST_F(ContactMessagesTest, HandlerDeactivatingTheOtherObjectEndsTheContactAtOnce) {
    SlideThroughZone();
    ContactRecorder& zoneLog = Record(zone);
    ContactRecorder& ballLog = Record(ball);
    zoneLog.onEnter = [this](ContactRecorder&) { ball->SetActive(false); };
    Steps(40);
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(ballLog.triggerStays, 0);
    EXPECT_EQ(Count(ballLog.log, "TriggerExit:Zone"), 0);  // an inactive object hears nothing
}

TEST_F(ContactMessagesTest, HandlerDestroyingTheOtherObjectOutrightStopsItsMessages) {
    SlideThroughZone();
    ContactRecorder& zoneLog = Record(zone);
    eng::Ref<eng::GameObject> ballRef(ball);
    // The lambda keeps its own copy of the Ref. The ball is destroyed inside the call, while its
    // enter is still being delivered, so delivery must not touch the ball afterwards.
    zoneLog.onEnter = [this, ballRef](ContactRecorder&) { world.DestroyImmediate(ballRef.get()); };
    Steps(40);
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(zoneLog.triggerStays, 0);
}

TEST_F(ContactMessagesTest, HandlerDeactivatingItsOwnObjectLeavesTheOtherSideInOrder) {
    // The ball enters the world first, so it hears each message before the zone does.
    ball = Ball("Ball", {-3, 0});
    zone = Trigger("Zone", {0, 0}, {2, 2});
    Body(ball).SetGravityScale(0.0f);
    Body(ball).SetVelocity({5, 0});
    ContactRecorder& zoneLog = Record(zone);
    // Here the side that hears first removes itself. The zone must still get its enter before its
    // exit, never an exit alone or the two reversed.
    Record(ball).onEnter = [](ContactRecorder& self) { self.gameObject().SetActive(false); };
    Steps(40);
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(zoneLog.triggerStays, 0);
}

TEST_F(ContactMessagesTest, DisablingAColliderMidContactSendsItsExitsRightAway) {
    eng::GameObject* ground = Ground();
    ball = Ball("Ball", {0, 1});
    ContactRecorder& ballLog = Record(ball);
    ContactRecorder& groundLog = Record(ground);
    Steps(30);
    ASSERT_EQ(ballLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    // No step runs between this call and the checks below, so the exits have to be sent from
    // within SetEnabled.
    ground->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(ballLog.log.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog.log.back(), "CollisionExit:Ball");
    Steps(30);
    EXPECT_LT(ball->transform().position().y, -1.0f);  // nothing holds it up any more
}

TEST_F(ContactMessagesTest, DisablingATriggerWithSomethingInsideSendsExit) {
    zone = Trigger("Zone", {0, 0}, {4, 4});
    ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(0.0f);
    ContactRecorder& ballLog = Record(ball);
    Steps(3);
    zone->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(ballLog.log, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // Enabling sends nothing by itself; the overlap is found again in the next step and counts as
    // a new enter.
    zone->GetComponent<eng::BoxCollider2D>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(ballLog.log.back(), "TriggerEnter:Zone");
}

TEST_F(ContactMessagesTest, LayerMatrixDecidesWhatCollidesAndWhatTriggers) {
    // Ground and zone go on layer 10 and the ball on 11, so this one switched-off pair must
    // silence both the collision and the trigger.
    world.layers().SetCollide(10, 11, false);
    eng::GameObject* ground = Ground();
    ground->SetLayer(10);
    zone = Trigger("Zone", {0, 3}, {2, 2});
    zone->SetLayer(10);
    ball = Ball("Ball", {0, 5});
    ball->SetLayer(11);
    ContactRecorder& ballLog = Record(ball);
    Steps(60);
    EXPECT_TRUE(ballLog.log.empty());
    EXPECT_LT(ball->transform().position().y, -2.0f);  // fell through the ground

    // A ball on a layer that collides with the ground's lands on it.
    eng::GameObject* other = Ball("Other", {3, 2});
    ContactRecorder& otherLog = Record(other);
    Steps(60);
    EXPECT_EQ(otherLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_NEAR(other->transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactMessagesTest, ChangingALayerAtRunTimeRefiltersContacts) {
    world.layers().SetCollide(0, 12, false);
    Ground();
    ball = Ball("Ball", {0, 1});
    ContactRecorder& ballLog = Record(ball);
    Steps(30);
    // Resting at 0.5, its radius, shows the ground held the ball before the layer change, so the
    // later fall is due to SetLayer alone.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    ball->SetLayer(12);
    Steps(30);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_EQ(ballLog.log,
              (std::vector<std::string>{"CollisionEnter:Ground", "CollisionExit:Ground"}));
}

TEST_F(ContactMessagesTest, ReshapingAColliderInContactIsNotANewContact) {
    eng::GameObject* ground = Ground();
    ball = Ball("Ball", {0, 1});
    ContactRecorder& ballLog = Record(ball);
    Steps(30);
    ASSERT_EQ(ballLog.log.size(), 1u);
    int staysBefore = ballLog.collisionStays;
    for (int i = 0; i < 10; ++i) {
        // The ground's scale grows from 1.0 to 1.45 and the radius from 0.5 to 0.509, one change
        // of each per step. Even if the shapes are rebuilt, the contact must carry on: no exit or
        // second enter, and exactly ten more stays.
        ground->transform().SetLocalScale({1.0f + 0.05f * static_cast<float>(i), 1.0f, 1.0f});
        ball->GetComponent<eng::CircleCollider2D>()->SetRadius(0.5f +
                                                               0.001f * static_cast<float>(i));
        Steps(1);
    }
    EXPECT_EQ(ballLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(ballLog.collisionStays - staysBefore, 10);
}

TEST_F(ContactMessagesTest, ColliderOnAChildReportsToItsObjectAndToTheRigidbodyObject) {
    Ground();
    eng::GameObject* body = BodyWithFoot({0, 2});
    // The collider sits on this child while the rigidbody is on the parent. Each of the two
    // objects hears the enter once.
    eng::GameObject* foot = &body->transform().GetChild(0)->gameObject();
    ContactRecorder& bodyLog = Record(body);
    ContactRecorder& footLog = Record(foot);
    Steps(60);
    EXPECT_EQ(bodyLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(footLog.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(foot->GetComponent<eng::CircleCollider2D>()->attachedRigidbody(), &Body(body));
}

// One setting value and the number of enters it should lead to: on gives 1, off gives 0.
struct StaticPairCase {
    bool staticTriggerContacts;
    int expectedEnters;
};

class StaticTriggerPairTest : public ContactMessagesTest,
                              public ::testing::WithParamInterface<StaticPairCase> {};

TEST_P(StaticTriggerPairTest, TriggerAndColliderWithoutRigidbodiesMeetWhenTheSettingAllows) {
    physics->SetStaticTriggerContacts(GetParam().staticTriggerContacts);
    zone = Trigger("Zone", {0, 0}, {2, 2});
    eng::GameObject* piece = StaticBox("Piece", {5, 0}, {1, 1});
    ContactRecorder& zoneLog = Record(zone);
    Steps(1);
    // The piece now covers x from 0 to 1, fully inside the zone's -1 to 1. Before, it covered 4.5
    // to 5.5 and touched nothing.
    piece->transform().SetPosition({0.5f, 0, 0});  // dragged in by code
    Steps(2);
    EXPECT_EQ(Count(zoneLog.log, "TriggerEnter:Piece"), GetParam().expectedEnters);
}

INSTANTIATE_TEST_SUITE_P(Settings, StaticTriggerPairTest,
                         ::testing::Values(StaticPairCase{true, 1}, StaticPairCase{false, 0}));

TEST_F(ContactMessagesTest, DisabledComponentsOnActiveObjectsStillHearContacts) {
    SlideThroughZone();
    ContactRecorder& zoneLog = Record(zone);
    zoneLog.SetEnabled(false);
    // Twenty steps bring the ball to about x = -1, inside the zone but not through it, so only the
    // enter is due.
    Steps(20);
    EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"TriggerEnter:Ball"}));
}

}  // namespace
}  // namespace physics_test
