// The playground scenes run headless: a pinch scales and turns the cat, a phone turned
// upside down sends the balls to the roof, and a finger held down pours water into the tank.
#include <gtest/gtest.h>

#include "engine/fluid/fluid_droplet.h"
#include "engine/fluid/fluid_spawner.h"
#include "engine/input/input_system.h"
#include "engine/input/replay_builder.h"
#include "engine/render/render_system.h"
#include "tests/engine/platform/scene_host.h"

namespace {

using platform_test::StartScene;

// The cat sits at world (0, 0.4): screen (540, 883) on the 1080 × 1920 picture.
constexpr eng::Vec2 kCat{540.0f, 883.0f};

TEST(PinchScene, TwoFingersAroundTheCatScaleAndTurnIt) {
    platform_test::SceneHost run = StartScene("Pinch");
    ASSERT_TRUE(run.root);
    eng::Transform& cat = run.Find("Cat");
    eng::Replay replay;
    replay.screen = eng::Vec2{1080, 1920};
    eng::AppendPinch(replay, 2, kCat, 200.0f, 400.0f, 10);
    // Then a second finger that circles a quarter turn around a resting one.
    replay.Add(20, eng::InputEvent::PointerDown(0, kCat - eng::Vec2{100, 0}));
    replay.Add(20, eng::InputEvent::PointerDown(1, kCat + eng::Vec2{100, 0}));
    replay.Add(21, eng::InputEvent::PointerMove(1, kCat - eng::Vec2{100, 200}));
    replay.Add(22, eng::InputEvent::PointerUp(1, kCat - eng::Vec2{100, 200}));
    replay.Add(22, eng::InputEvent::PointerUp(0, kCat - eng::Vec2{100, 0}));
    run.host->input().Play(replay);

    run.host->RunHeadless(14);
    EXPECT_NEAR(cat.localScale().x, 1.6f * 2.0f, 1e-3f);
    EXPECT_NEAR(cat.localRotation(), 0.0f, 1e-3f);
    run.host->RunHeadless(10);
    // The line between the fingers turned from pointing right to pointing up on screen
    // (up in the world too): a quarter turn counter-clockwise, and the gap stayed the same.
    EXPECT_NEAR(cat.localRotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(cat.localScale().x, 1.6f * 2.0f, 1e-3f);
}

TEST(PinchScene, APinchBesideTheCatLeavesItAlone) {
    platform_test::SceneHost run = StartScene("Pinch");
    ASSERT_TRUE(run.root);
    eng::Replay replay;
    replay.screen = eng::Vec2{1080, 1920};
    eng::AppendPinch(replay, 2, {540, 1500}, 200.0f, 600.0f, 10);
    run.host->input().Play(replay);
    run.host->RunHeadless(16);
    EXPECT_FLOAT_EQ(run.Find("Cat").localScale().x, 1.6f);
}

TEST(TiltScene, UpsideDownTheBallsFallToTheRoof) {
    platform_test::SceneHost run = StartScene("Tilt");
    ASSERT_TRUE(run.root);
    run.host->RunHeadless(90);
    EXPECT_LT(run.Find("Basketball").position().y, -1.0f);  // resting on the floor or shelf
    run.host->input().SetAcceleration({0.0f, 1.0f, 0.0f});
    run.host->RunHeadless(120);
    // Piled against the roof: every ball in the top half of the box (it spans -4 to 2.9).
    for (const char* ball : {"Football", "Basketball", "Orange", "Apple", "Lemon"})
        EXPECT_GT(run.Find(ball).position().y, 0.0f) << ball;
}

TEST(FluidScene, AHeldFingerPoursWaterIntoTheTank) {
    platform_test::SceneHost run = StartScene("Fluid");
    ASSERT_TRUE(run.root);
    auto* water = run.Find("Water").gameObject().GetComponent<eng::FluidSpawner>();
    ASSERT_TRUE(water);
    eng::Replay replay;
    replay.screen = eng::Vec2{1080, 1920};
    // Held for two and a half seconds at world (0.4, -0.2), over the middle of the tank.
    eng::AppendDrag(replay, 5, {617, 998}, {637, 998}, 150);
    run.host->input().Play(replay);
    run.host->RunHeadless(160);
    const int poured = water->activeCount();
    EXPECT_NEAR(poured, 125, 3);  // one droplet a physics step while held
    run.host->RunHeadless(240);
    EXPECT_EQ(water->activeCount(), poured);  // let go, it stopped
    int inTank = 0;
    for (const eng::FluidDroplet* d : water->activeDroplets()) {
        eng::Vec3 p = d->transform().position();
        inTank += (p.y < -2.0f && p.x > -2.5f && p.x < 2.5f) ? 1 : 0;
    }
    EXPECT_EQ(inTank, poured);
    // And it is drawn: the tank's bottom, over the middle, is water.
    run.host->render().RenderFrame();
    eng::Color bottom = run.host->render().backend().ReadPixels().At(540, 1720);
    EXPECT_NEAR(bottom.b, water->fillColor.b, 0.03f);
    EXPECT_NEAR(bottom.r, water->fillColor.r, 0.03f);
}

}  // namespace
