// What the tween tests share: a tinted and a fillable component and a world fixture.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/tween/tween_system.h"

namespace tween_test {

// One step of a sixtieth of a second. The tests count time in these steps, so 0.5 s is 30 frames
// and 0.05 s is 3.
constexpr float kFrame = 1.0f / 60.0f;

class Tint : public eng::Component, public eng::IColorTarget {
  public:
    eng::Color color = eng::Color::White();
    eng::Color GetColor() const override { return color; }
    void SetColor(eng::Color c) override { color = c; }
};

class Gauge : public eng::Component, public eng::IFillTarget {
  public:
    float fill = 0.0f;
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float amount) override { fill = amount; }
};

class TweenFixture : public ::testing::Test {
  protected:
    // Steps the whole world, so tweens advance through the world's own frame rather than by a
    // direct call.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    uint64_t frame() const { return world.time().frameCount; }

    // Must stay the first member: the two below are initialised from it, in declaration order.
    eng::World world;
    eng::TweenSystem& tweens = eng::Tweens(world);
    eng::GameObject* object = world.CreateObject("object");
};

}  // namespace tween_test
