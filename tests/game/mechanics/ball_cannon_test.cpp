// The ball cannon: holding it shoots, balls that fall off the screen are lost and too many
// lose the level, balls in the finish box win it, the half-target box turns into a wall,
// two-stage balls must pass their save point, and an automatic cannon never stops.
#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/mechanics/ball/ball.h"
#include "game/mechanics/ball/ball_pool.h"
#include "game/mechanics/ball/trigger_finish_box.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class CannonTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override { pondra::PrefInfo::Bind(&store, &world.clock()); }
    void TearDown() override { pondra::PrefInfo::Bind(nullptr, nullptr); }

    /// A cannon at `at` shooting up, with a ball template beside it.
    pondra::BallPool* Cannon(Vec2 at, int totalSpawn, int target) {
        eng::GameObject* ball = Circle("BallTemplate", {-20, 0}, "Untagged", 0.2f);
        ball->AddComponent<pondra::Ball>();
        ball->SetActive(false);
        eng::GameObject* go = Trigger("Cannon", at, {1, 1});
        auto* pool = go->AddComponent<pondra::BallPool>();
        pool->levelMap = level;
        pool->ballTemplate = ball;
        pool->totalSpawn = totalSpawn;
        pool->targetBallWin = target;
        pool->onLose.AddListener([this] { ++losses; });
        pool->onWin.AddListener([this] { ++wins; });
        return pool;
    }
    /// Balls of the cannon now in play.
    int InPlay(const pondra::BallPool* pool) const {
        int n = 0;
        for (eng::Transform* child : pool->transform().children())
            if (child->gameObject().GetComponent<pondra::Ball>() &&
                child->gameObject().activeSelf())
                ++n;
        return n;
    }

    eng::MemoryStore store;
    int losses = 0;
    int wins = 0;
};

TEST_F(CannonTest, BuildsItsPoolAndThreeWallsAroundTheScreen) {
    pondra::BallPool* pool = Cannon({0, -6}, 30, 20);
    Frames(1);
    EXPECT_EQ(pool->ballList.size(), 30u);
    EXPECT_EQ(pool->totalShoot, 30);
    EXPECT_EQ(pool->totalBallLose, 10);
    ASSERT_TRUE(pool->bottomCollider && pool->leftCollider && pool->rightCollider);
    EXPECT_EQ(pool->bottomCollider->tag(), "Wall");
    EXPECT_EQ(pool->bottomCollider->layer(), pondra::BallPool::kWallLayer);
    // Below the view by two units more than its half thickness, and wide beyond both sides.
    EXPECT_NEAR(At(pool->bottomCollider.get()).y, -9.6f - 2.0f - 2.0f, 1e-3f);
    EXPECT_NEAR(pool->bottomCollider->transform().localScale().x, 10.8f + 100.0f, 1e-3f);
    EXPECT_NEAR(At(pool->rightCollider.get()).x, 5.4f + 2.0f + 1.0f, 1e-3f);
    EXPECT_EQ(InPlay(pool), 0);
}

TEST_F(CannonTest, HoldingShootsEveryHalfSecondAlongItsUpDirection) {
    pondra::BallPool* pool = Cannon({0, -6}, 30, 20);
    pool->transform().SetRotation(-90.0f);  // up is +x
    Press({0, -6});
    Seconds(1.1f);  // shots at the press, 0.5 s and 1 s
    Release({0, -6});
    EXPECT_EQ(pool->totalShoot, 27);
    Seconds(1.0f);
    EXPECT_EQ(pool->totalShoot, 27);                                      // let go: no more
    EXPECT_FLOAT_EQ(pool->bottomCollider->transform().rotation(), 0.0f);  // walls stay upright
    for (const eng::Ref<pondra::Ball>& ball : pool->ballList)
        if (ball->gameObject().activeSelf()) {
            EXPECT_GT(At(&ball->gameObject()).x, 0.0f);
            EXPECT_EQ(ball->gameObject().tag(), "Ball");
            EXPECT_EQ(ball->gameObject().layer(), pondra::Ball::kFlyingLayer);
        }
}

TEST_F(CannonTest, TenLostBallsOfThirtyForTwentyAreAllowedTheEleventhLoses) {
    pondra::BallPool* pool = Cannon({0, -8}, 30, 20);
    Press({0, -8});
    // Every ball goes up a little and falls through the floor wall: lost.
    ASSERT_TRUE(FramesUntil([&] { return pool->totalBallLose == 0; }, 20.0f));
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(pool->isFinish);
    ASSERT_TRUE(FramesUntil([&] { return losses > 0; }, 5.0f));
    EXPECT_EQ(pool->totalBallLose, -1);
    EXPECT_TRUE(pool->isFinish);
    const int shotsLeft = pool->totalShoot;
    Seconds(2.0f);
    EXPECT_EQ(pool->totalShoot, shotsLeft);  // a finished cannon shoots no more
    EXPECT_EQ(losses, 1);
}

TEST_F(CannonTest, BallsInTheFinishBoxWinWhenTheTargetIsReached) {
    pondra::BallPool* pool = Cannon({0, -6}, 10, 3);
    Trigger("Box", {0, -7.5f}, {3, 0.5f})->SetTag("FinishBox");
    int changes = 0;
    pool->OnChangeCurrent.Subscribe([&] { ++changes; });
    Press({0, -6});
    ASSERT_TRUE(FramesUntil([&] { return pool->currentBallFinish == 3; }, 10.0f));
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(pool->isFinish);
    EXPECT_EQ(wins, 1);
    Seconds(0.6f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(CannonTest, AHalfTargetBoxTakesTwoOfFiveAndTheThirdMeetsAWall) {
    pondra::BallPool* pool = Cannon({0, -6}, 10, 5);
    eng::GameObject* holder = Trigger("Box", {0, -7.5f}, {3, 0.5f});
    holder->SetTag("FinishBox");
    holder->SetActive(false);  // its fields are set before it wakes, as a template's are
    auto* box = holder->AddComponent<pondra::TriggerFinishBox>();
    box->ballPool = pool;
    holder->SetActive(true);
    EXPECT_EQ(box->target, 2);
    const int lostAllowed = pool->totalBallLose;
    Press({0, -6});
    ASSERT_TRUE(FramesUntil([&] { return pool->totalBallLose < lostAllowed; }, 10.0f));
    EXPECT_EQ(box->current, 2);
    EXPECT_EQ(pool->currentBallFinish, 2);  // the ball that filled it came home too
    EXPECT_EQ(holder->tag(), "Wall");
    EXPECT_EQ(pool->totalBallLose, lostAllowed - 1);
}

TEST_F(CannonTest, ATwoStageBallCountsOnlyAfterItsSavePoint) {
    pondra::BallPool* pool = Cannon({0, -6}, 10, 5);
    pool->ballTemplate->GetComponent<pondra::Ball>()->twoStages = true;
    Trigger("Box", {0, -7.5f}, {3, 0.5f})->SetTag("FinishBox");
    Press({0, -6});
    Seconds(2.0f);
    Release({0, -6});
    EXPECT_EQ(pool->currentBallFinish, 0);  // straight into the box: vanished
    EXPECT_EQ(pool->totalBallLose, 5);      // and not lost either
    Trigger("Save", {0, -5}, {3, 0.3f})->SetTag("SavePoint");
    Press({0, -6});
    ASSERT_TRUE(FramesUntil([&] { return pool->currentBallFinish > 0; }, 3.0f));
}

TEST_F(CannonTest, AnAutomaticCannonShootsWithoutATouchPastItsPoolAndNeverLoses) {
    pondra::BallPool* pool = Cannon({0, -8}, 3, 3);
    pool->isAuto = true;
    Seconds(6.0f);
    EXPECT_LT(pool->totalShoot, -5);  // no limit
    EXPECT_LT(pool->totalBallLose, 0);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(pool->isFinish);
    // Balls made beyond the pool when all of it was in flight.
    EXPECT_EQ(pool->ballList.size(), 3u);
    EXPECT_GT(static_cast<int>(pool->transform().childCount()), 3 + 3);
}

TEST_F(CannonTest, TheTutorialShowsOnTheFirstRunOnly) {
    eng::GameObject* hand = Object("Hand", {0, 0});
    eng::GameObject* hold = Object("Hold", {0, 0});
    hand->SetActive(false);
    hold->SetActive(false);
    pondra::BallPool* pool = Cannon({0, -6}, 5, 5);
    pool->tutCanon1 = hand;
    pool->tutCanon2 = hold;
    Frames(1);
    EXPECT_TRUE(hand->activeSelf());
    Press({0, -6});
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(hold->activeSelf());
    EXPECT_TRUE(pondra::PrefInfo::HasShownCannonTutorial());
}

}  // namespace
