// Keep the marked spots clear: the grace time, a block that covers a spot, a spot freed and
// covered again, and two blocks in one spot.
#include <gtest/gtest.h>

#include "game/mechanics/trigger/overlap_game.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class OverlapGameTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override {
        game = Object("Game", {0, 0})->AddComponent<pondra::OverLapGame>();
        game->map = level;
        game->onWin.AddListener([this] { ++wins; });
        for (float x : {-2.0f, 2.0f}) {
            auto* probe =
                Trigger("Spot", {x, 0}, {1, 1})->AddComponent<pondra::CheckOverlapPoint>();
            game->listCheckPoints.emplace_back(probe);
            probes.push_back(probe);
        }
    }
    /// A block held still on a spot (kinematic, so only the test moves it).
    eng::GameObject* BlockAt(Vec2 at) {
        return Rigid("Block", at, "Block", {0.6f, 0.6f}, eng::BodyType2D::Kinematic);
    }
    void MoveBlock(eng::GameObject* block, Vec2 to) { Body(block).SetPosition(to); }

    pondra::OverLapGame* game = nullptr;
    std::vector<pondra::CheckOverlapPoint*> probes;
    int wins = 0;
};

TEST_F(OverlapGameTest, ClearSpotsWinOnceTheGraceTimeIsOver) {
    Seconds(0.4f);
    EXPECT_EQ(wins, 0);
    Seconds(0.2f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(level->finishes, 1);
    Seconds(1.0f);
    EXPECT_EQ(wins, 1);  // won once
}

TEST_F(OverlapGameTest, ACoveredSpotHoldsTheWinUntilItIsFreed) {
    eng::GameObject* block = BlockAt({2, 0});
    Seconds(2.0f);
    EXPECT_TRUE(probes[1]->IsOverlap());
    EXPECT_EQ(wins, 0);
    MoveBlock(block, {0, 3});
    Frames(2);  // the step that sees it leave, then the frame that looks
    EXPECT_EQ(wins, 1);
}

TEST_F(OverlapGameTest, ASpotFreedAndCoveredAgainBeforeTheLookDoesNotWin) {
    eng::GameObject* block = BlockAt({-2, 0});
    Seconds(0.2f);
    MoveBlock(block, {0, 3});  // freed during the grace time ...
    Seconds(0.1f);
    EXPECT_FALSE(probes[0]->IsOverlap());
    MoveBlock(block, {2, 0});  // ... and the other spot covered before it ends
    Seconds(1.0f);
    EXPECT_EQ(wins, 0);
    block->SetActive(false);  // a block taken away leaves its spot too
    Frames(2);
    EXPECT_EQ(wins, 1);
}

TEST_F(OverlapGameTest, TwoBlocksInASpotNeedTwoExits) {
    eng::GameObject* a = BlockAt({-2.1f, 0});
    eng::GameObject* b = BlockAt({-1.9f, 0.1f});
    Seconds(1.0f);
    EXPECT_EQ(probes[0]->count, 2);
    MoveBlock(a, {0, 3});
    Seconds(0.5f);
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(wins, 0);
    MoveBlock(b, {0, -3});
    Frames(2);
    EXPECT_EQ(wins, 1);
}

TEST_F(OverlapGameTest, OtherTagsDoNotCoverASpot) {
    Rigid("Ball", {2, 0}, "Ball", {0.6f, 0.6f}, eng::BodyType2D::Kinematic);
    Seconds(0.6f);
    EXPECT_EQ(wins, 1);
}

TEST_F(OverlapGameTest, AFinishedLevelIsNotWonAgain) {
    level->isFinished = true;
    Seconds(1.0f);
    EXPECT_EQ(wins, 0);
}

}  // namespace
