// The easing curves: exact ends for every curve, their shapes in between, their names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/ease.h"

namespace {

// Runs every curve, numbered from 0 up to the engine's count, through the same checks of its ends
// and its name, then compares chosen curves with known values. The number is simply cast to the
// enum, so the curves must be numbered without gaps, and a new one is covered as soon as the count
// includes it. A last test samples the curves that swing past their ends.
class EveryEase : public ::testing::TestWithParam<int> {
  protected:
    eng::Ease ease() const { return static_cast<eng::Ease>(GetParam()); }
};

// The exact comparison is intended: a curve whose formula ends at 0.9999999 would leave a tweened
// value just short of its target.
TEST_P(EveryEase, StartsAtExactlyZeroAndEndsAtExactlyOne) {
    EXPECT_EQ(eng::Evaluate(ease(), 0.0f), 0.0f);
    EXPECT_EQ(eng::Evaluate(ease(), 1.0f), 1.0f);
}

TEST_P(EveryEase, ClampsTimeOutsideTheRange) {
    EXPECT_EQ(eng::Evaluate(ease(), -0.5f), 0.0f);
    EXPECT_EQ(eng::Evaluate(ease(), 1.5f), 1.0f);
    // Comparisons with NaN are false, so an ordinary clamp can let it through; it has to come out
    // as the start value.
    EXPECT_EQ(eng::Evaluate(ease(), std::nanf("")), 0.0f);
}

TEST_P(EveryEase, HasNoJumpNextToItsPinnedEnds) {
    // Guards the pinning of the ends: a formula that did not approach 0 or 1 by itself would show
    // a visible jump here.
    EXPECT_NEAR(eng::Evaluate(ease(), 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(eng::Evaluate(ease(), 1.0f - 1e-4f), 1.0f, 0.01f);
}

TEST_P(EveryEase, HasAName) {
    eng::Ease parsed{};
    std::string_view name = eng::EnumName(ease());
    ASSERT_FALSE(name.empty());
    // Name and value must survive a round trip. The names also serve as test names below, so they
    // must be unique and free of spaces and punctuation.
    ASSERT_TRUE(eng::EnumFromName(name, parsed));
    EXPECT_EQ(parsed, ease());
}

INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::Range(0, eng::kEaseCount),
                         [](const auto& info) {
                             return std::string(eng::EnumName(static_cast<eng::Ease>(info.param)));
                         });

struct Point {
    eng::Ease ease;
    float t;
    float value;
};

class EaseShape : public ::testing::TestWithParam<Point> {};

TEST_P(EaseShape, PassesThroughItsKnownPoint) {
    // For instance, InQuad at half time is 0.5 squared, 0.25, and InSine is 1 - 0.7071, about
    // 0.2929.
    EXPECT_NEAR(eng::Evaluate(GetParam().ease, GetParam().t), GetParam().value, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseShape,
                         ::testing::Values(Point{eng::Ease::Linear, 0.3f, 0.3f},
                                           Point{eng::Ease::InQuad, 0.5f, 0.25f},
                                           Point{eng::Ease::OutQuad, 0.5f, 0.75f},
                                           Point{eng::Ease::InCubic, 0.5f, 0.125f},
                                           Point{eng::Ease::OutCubic, 0.5f, 0.875f},
                                           Point{eng::Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                                           Point{eng::Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                                           // The first bounce touches the top.
                                           Point{eng::Ease::OutBounce, 1.0f / 2.75f, 1.0f},
                                           // In-out curves cross the middle at half time.
                                           Point{eng::Ease::InOutSine, 0.5f, 0.5f},
                                           Point{eng::Ease::InOutQuad, 0.5f, 0.5f},
                                           Point{eng::Ease::InOutCubic, 0.5f, 0.5f},
                                           Point{eng::Ease::InOutBack, 0.5f, 0.5f},
                                           Point{eng::Ease::InOutElastic, 0.5f, 0.5f},
                                           Point{eng::Ease::InOutBounce, 0.5f, 0.5f}));

TEST(EaseOvershoot, BackAndElasticLeaveTheRangeBounceDoesNot) {
    float lowestInBack = 0.0f, highestOutBack = 0.0f, highestOutElastic = 0.0f;
    // The bounce extremes start at the opposite ends of the range, so that samples replace them.
    float bounceLow = 1.0f, bounceHigh = 0.0f;
    // Samples 0.01 to 0.99 and leaves out the pinned ends, which would say nothing about the
    // curve.
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        lowestInBack = std::min(lowestInBack, eng::Evaluate(eng::Ease::InBack, t));
        highestOutBack = std::max(highestOutBack, eng::Evaluate(eng::Ease::OutBack, t));
        highestOutElastic = std::max(highestOutElastic, eng::Evaluate(eng::Ease::OutElastic, t));
        bounceLow = std::min(bounceLow, eng::Evaluate(eng::Ease::OutBounce, t));
        bounceHigh = std::max(bounceHigh, eng::Evaluate(eng::Ease::OutBounce, t));
    }
    // The samples can step over the exact peak, which the tolerance of 0.01 allows for.
    EXPECT_NEAR(lowestInBack, -0.1f, 0.01f);
    EXPECT_NEAR(highestOutBack, 1.1f, 0.01f);
    EXPECT_GT(highestOutElastic, 1.2f);
    EXPECT_GE(bounceLow, 0.0f);
    EXPECT_LE(bounceHigh, 1.0f + 1e-6f);
}

}  // namespace
