// The draw-a-road car: a road drawn from the car is driven to its last point but one, turned
// along each stretch, and the finish decides; a road may not start on a forbidden tag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/mechanics/vehicle/car_object.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class CarTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override {
        physics.SetGravity({0, 0});
        eng::GameObject* go =
            Rigid("Car", {-3, 0}, "Player", {1, 0.5f}, eng::BodyType2D::Kinematic);
        go->AddComponent<eng::PolygonCollider2D>()->SetIsTrigger(true);
        road = Object("Road", {0, 0});
        finish = Trigger("Flag", {3, 0}, {0.5f, 0.5f});
        go->SetActive(false);  // its fields are set before it wakes, as a template's are
        car = go->AddComponent<pondra::CarObject>();
        car->clone = road;
        car->finishPoint = finish->GetComponent<eng::Collider2D>();
        car->speedPerAxis = 4.0f;
        car->trueAction.AddListener([this] { ++wins; });
        car->falseAction.AddListener([this] { ++misses; });
        go->SetActive(true);
    }
    /// Presses on the car, moves the finger through `points` and lifts it at the last.
    void Draw(const std::vector<Vec2>& points) {
        Press({-3, 0});
        for (Vec2 p : points) MoveTo(p);
        Release(points.back());
    }
    bool Decided(float seconds) {
        return FramesUntil([&] { return wins + misses > 0; }, seconds);
    }

    pondra::CarObject* car = nullptr;
    eng::GameObject* road = nullptr;
    eng::GameObject* finish = nullptr;
    int wins = 0;
    int misses = 0;
};

TEST_F(CarTest, ARoadOfThreePointsDrivesToTheSecondOnlyThenChecks) {
    Draw({{0, 0}, {3, 0}});  // with the press: three points
    EXPECT_EQ(car->newVerticies_.size(), 3u);
    EXPECT_TRUE(car->isMoving);
    ASSERT_TRUE(Decided(3.0f));
    EXPECT_NEAR(At(&car->gameObject()).x, 0.0f, 1e-3f);  // stopped short of the flag
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(CarTest, ARoadPastTheFlagEndsOnItAndWins) {
    Draw({{-1.5f, 0}, {0, 0}, {1.5f, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(Decided(4.0f));
    EXPECT_NEAR(At(&car->gameObject()).x, 3.0f, 1e-3f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(misses, 0);
}

TEST_F(CarTest, ARoadThatMissesTheFinishLoses) {
    Draw({{-3, 1.5f}, {-3, 3}, {0, 3}, {3, 3}, {4, 3}});
    ASSERT_TRUE(Decided(5.0f));
    EXPECT_NEAR(At(&car->gameObject()).y, 3.0f, 1e-3f);
    EXPECT_EQ(misses, 1);
}

TEST_F(CarTest, ItTurnsAlongEachStretchAndDrivesAtItsSpeed) {
    Draw({{-3, 2}, {-3, 4}, {-3, 5}});
    Seconds(0.5f);  // two units at four a second
    EXPECT_NEAR(At(&car->gameObject()).y, 2.0f, 1e-3f);
    EXPECT_NEAR(car->transform().rotation(), 90.0f, 1e-2f);
    EXPECT_FLOAT_EQ(pondra::CarObject::AngleBetweenVector2({0, 0}, {1, -1}), -45.0f);
}

TEST_F(CarTest, ARoadDoesNotStartOnAForbiddenTag) {
    car->tagCantDraw = "Water,Lava";
    car->tagsCantdraw = {"Water", "Lava"};
    Trigger("Pool", {-3, 0}, {2, 2})->SetTag("Lava");
    Draw({{0, 0}, {3, 0}, {4, 0}});
    Seconds(1.0f);
    EXPECT_FALSE(car->drawing);
    EXPECT_FALSE(car->isMoving);
    EXPECT_NEAR(At(&car->gameObject()).x, -3.0f, 1e-4f);
    EXPECT_EQ(wins + misses, 0);
}

TEST_F(CarTest, AFingerBarelyMovingDrawsNothingAndTheCarJustChecks) {
    car->isCleanEndDraw = true;
    Draw({{-2.95f, 0.05f}});
    ASSERT_TRUE(Decided(1.0f));
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(car->newVerticies_.size(), 1u);
    EXPECT_FALSE(road->activeSelf());  // the line goes when drawing ends
    car->ResetState();
    EXPECT_FALSE(car->isMoving);
    Draw({{-1.5f, 0}, {0, 0}, {1.5f, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(FramesUntil([&] { return wins > 0; }, 4.0f));  // drawn again after the reset
}

TEST_F(CarTest, PointsOverAnObstacleDoNotCountForTheLineWhenCutAfterCollision) {
    car->overlapHandling = pondra::overlapHandlingChoices::Cut_After_Collision;
    Box("Rock", {0, 0}, {1, 1});
    Draw({{-1.5f, 0}, {0, 0}, {1.5f, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(car->newVerticies_.size(), 6u);  // the car drives all of them
    for (Vec2 p : car->newVerticies) EXPECT_GT(std::abs(p.x), 0.4f) << "a point on the rock";
    EXPECT_FALSE(car->mouseHit);  // cleared when drawing ends
    ASSERT_TRUE(Decided(4.0f));
    EXPECT_EQ(wins, 1);
}

TEST_F(CarTest, TheEndOfDrawingIsAnnouncedOnceWhenAskedSo) {
    int ends = 0;
    car->onEndDraw.AddListener([&] { ++ends; });
    car->isUsingEndActionOneTime = true;
    Draw({{0, 0}, {3, 0}});
    ASSERT_TRUE(Decided(3.0f));
    car->ResetState();
    Draw({{0, 0}, {3, 0}});
    ASSERT_TRUE(FramesUntil([&] { return misses == 2; }, 3.0f));  // a second road was driven
    EXPECT_EQ(ends, 1);
}

TEST_F(CarTest, WithACombinedKeyOnlyStrokesMadeWhileItIsHeldDraw) {
    car->useCombinedClick = true;
    car->combinedKey = "LeftShift";
    Draw({{0, 0}, {3, 0}});
    EXPECT_EQ(car->newVerticies_.size(), 1u);  // only where the press began
    ASSERT_TRUE(Decided(1.0f));
    EXPECT_EQ(misses, 1);
    car->ResetState();
    Frame({eng::InputEvent::KeyDown("LeftShift")});
    Draw({{0, 0}, {3, 0}});
    EXPECT_EQ(car->newVerticies_.size(), 3u);
}

}  // namespace
