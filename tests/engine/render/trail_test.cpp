// Trails keep the points an object passed for `time` seconds, spaced by the minimum distance.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "engine/render/trail_renderer.h"

namespace {

class TrailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        mover = world.CreateObject("ball");
        trail = mover->AddComponent<eng::TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
    }
    void MoveFrames(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            mover->transform().Translate({step, 0, 0});
            world.Frame(0.1f);
        }
    }
    eng::World world;
    eng::GameObject* mover = nullptr;
    eng::TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsExpireAfterTheTrailTime) {
    MoveFrames(3, 0.5f);
    EXPECT_EQ(trail->pointCount(), 3);
    MoveFrames(10, 0.5f);
    // Points older than half a second are gone: at 0.1 s a frame, at most six remain.
    EXPECT_LE(trail->pointCount(), 6);
    EXPECT_GE(trail->pointCount(), 5);
}

TEST_F(TrailTest, SmallMovesAddNoPointsAndClearForgetsAll) {
    trail->time = 5.0f;
    MoveFrames(1, 0.5f);
    MoveFrames(4, 0.01f);
    EXPECT_EQ(trail->pointCount(), 1);
    MoveFrames(1, 0.5f);
    EXPECT_EQ(trail->pointCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->pointCount(), 0);
    trail->emitting = false;
    MoveFrames(3, 0.5f);
    EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
