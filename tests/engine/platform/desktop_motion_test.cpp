// The desktop accelerometer: the arrow keys tilt the phone and spring it back, S shakes it,
// and a real sensor's reading comes out in the same directions as the keys'.
#include "engine/platform/desktop_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using eng::DesktopMotion;
using eng::InputEvent;
using eng::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

/// Runs `frames` frames; the accelerations reported on the way.
std::vector<Vec3> Advance(DesktopMotion& motion, int frames) {
    std::vector<Vec3> reported;
    for (int i = 0; i < frames; ++i)
        if (auto g = motion.Advance(kFrame)) reported.push_back(*g);
    return reported;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

struct TiltCase {
    const char* name;
    std::vector<const char*> keys;  // held from the start
    int frames;
    Vec3 expected;
    friend void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }
};

class KeyTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(KeyTilt, HoldingArrowKeysTiltsThePhone) {
    DesktopMotion motion;
    for (const char* key : GetParam().keys) motion.Key(InputEvent::KeyDown(key));
    Advance(motion, GetParam().frames);
    ExpectNear(motion.acceleration(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTilt,
    ::testing::Values(
        // 180 degrees a second: a quarter of a second is 45 degrees.
        TiltCase{"RightRollsTheBottomRightwards", {"Right"}, 15, {0.7071f, -0.7071f, 0.0f}},
        TiltCase{"LeftHeldASecondTurnsItUpsideDown", {"Left"}, 60, {0.0f, 1.0f, 0.0f}},
        TiltCase{"LeftStopsUpsideDown", {"Left"}, 200, {0.0f, 1.0f, 0.0f}},
        TiltCase{"UpLaysItOnItsBackFaceUp", {"Up"}, 30, {0.0f, 0.0f, -1.0f}},
        TiltCase{"DownLeansItTowardsThePlayer", {"down"}, 10, {0.0f, -0.8660f, 0.5f}},
        TiltCase{"RightAndUpTogether", {"Right", "Up"}, 10, {0.4330f, -0.75f, -0.5f}},
        TiltCase{"BothKeysOfAnAxisCancel", {"Left", "Right"}, 30, {0.0f, -1.0f, 0.0f}},
        TiltCase{"OtherKeysDoNothing", {"A", "Space", "Escape"}, 30, {0.0f, -1.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyMotion, ALetGoKeySpringsThePhoneBackAndReportsOnlyChanges) {
    DesktopMotion motion;
    EXPECT_TRUE(Advance(motion, 5).empty());  // upright, as the input system starts
    motion.Key(InputEvent::KeyDown("Right"));
    EXPECT_EQ(Advance(motion, 15).size(), 15u);
    EXPECT_NEAR(motion.roll(), 45.0f, 1e-3f);
    motion.Key(InputEvent::KeyUp("Right"));
    Advance(motion, 6);
    EXPECT_NEAR(motion.roll(), 27.0f, 1e-3f);
    std::vector<Vec3> back = Advance(motion, 30);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back(), (Vec3{0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(Advance(motion, 5).empty());  // upright again: nothing more to tell
}

TEST(KeyMotion, ALostFocusLetsGoOfTheKeys) {
    DesktopMotion motion;
    motion.Key(InputEvent::KeyDown("Left"));
    Advance(motion, 20);
    motion.ReleaseAll();
    Advance(motion, 30);
    EXPECT_EQ(motion.acceleration(), (Vec3{0.0f, -1.0f, 0.0f}));
}

TEST(KeyMotion, SShakesLeftAndRightOnTopOfTheTiltThenSettles) {
    DesktopMotion motion;
    motion.Key(InputEvent::KeyDown("Left"));
    Advance(motion, 70);  // upside down, and held there
    motion.Key(InputEvent::KeyDown("S"));
    motion.Key(InputEvent::KeyUp("S"));  // a short press still shakes the whole way
    std::vector<Vec3> shake = Advance(motion, 32);
    ASSERT_GE(shake.size(), 29u);
    auto [low, high] =
        std::minmax_element(shake.begin(), shake.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
    EXPECT_GT(high->x, 2.0f);
    EXPECT_LT(low->x, -2.0f);
    // Strong swings that reverse: what shake detectors look for.
    int reversals = 0;
    for (size_t i = 1; i < shake.size(); ++i)
        if (shake[i].x * shake[i - 1].x < 0.0f && std::abs(shake[i].x - shake[i - 1].x) > 0.2f)
            ++reversals;
    EXPECT_GE(reversals, 4);
    for (Vec3 g : shake) EXPECT_NEAR(g.y, 1.0f, 1e-5f);  // still upside down throughout
    EXPECT_FALSE(motion.shaking());
    ExpectNear(motion.acceleration(), {0.0f, 1.0f, 0.0f});
}

TEST(SensorReading, AgreesWithTheKeysAboutDirections) {
    // An accelerometer reads the push that holds the phone up: +g along y when upright.
    const float upright[3] = {0.0f, 9.80665f, 0.0f};
    const float faceUp[3] = {0.0f, 0.0f, 9.80665f};
    const float rightEdgeDown30[3] = {-4.903325f, 8.49281f, 0.0f};
    ExpectNear(eng::AccelerationFromSensor(upright), {0.0f, -1.0f, 0.0f});
    ExpectNear(eng::AccelerationFromSensor(faceUp), {0.0f, 0.0f, -1.0f});

    DesktopMotion keys;
    keys.Key(InputEvent::KeyDown("Right"));
    Advance(keys, 10);
    ExpectNear(eng::AccelerationFromSensor(rightEdgeDown30), keys.acceleration());
    keys.Key(InputEvent::KeyUp("Right"));
    keys.Key(InputEvent::KeyDown("Up"));
    Advance(keys, 60);
    ExpectNear(eng::AccelerationFromSensor(faceUp), keys.acceleration());
}

}  // namespace
