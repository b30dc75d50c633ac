// Gestures: the hold, the shake, the swipe, the pinch, the dials, the stretch, and the small
// helpers those levels use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/gesture/dial.h"
#include "game/mechanics/gesture/drag_rotate_to_move.h"
#include "game/mechanics/gesture/drag_to_rotate.h"
#include "game/mechanics/gesture/drag_to_scale_object.h"
#include "game/mechanics/gesture/hold_item.h"
#include "game/mechanics/gesture/press_hold_to_action_obj.h"
#include "game/mechanics/gesture/shake_detection.h"
#include "game/mechanics/gesture/swipe_to_action.h"
#include "game/mechanics/gesture/trigger_rotate.h"
#include "game/mechanics/gesture/tween_control.h"
#include "game/mechanics/gesture/zoom_handler.h"
#include "mechanics_scene.h"

namespace {

using mech_test::MechanicsScene;

// Feeds touches, tilts and key presses to one gesture component at a time and checks what it fires
// or how it moves its object. Most tests hang a counter on the component's `action`, or read a
// transform after a known number of frames. Timing and travel are chosen just short of a limit and
// then just past it, so a changed threshold shows up as a failure. The helper components at the
// end are called directly and need no touch.
class GestureLevel : public MechanicsScene {};

TEST_F(GestureLevel, AHoldOfNineTenthsDoesNothingAndTheNextPressWaitsAFreshSecond) {
    auto* egg = Box("Egg", {0, 0}, {2, 2})->AddComponent<pondra::PressHoldToActionObj>();
    int fired = 0;
    egg->action.AddListener([&fired] { ++fired; });
    Press({0, 0});
    Seconds(0.9f);
    Release({0, 0});
    Seconds(0.5f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(egg->isClick);
    // If the first 0.9 s were carried over, this press would fire after another 0.1 s and the
    // check at 0.9 s would fail.
    Press({0, 0});
    Seconds(0.9f);
    EXPECT_EQ(fired, 0);
    Seconds(0.15f);
    EXPECT_EQ(fired, 1);
    Release({0, 0});
    // A third press, held well past the full second, shows that the action is spent after firing
    // once.
    Press({0, 0});
    Seconds(1.5f);
    EXPECT_EQ(fired, 1);  // once
}

TEST_F(GestureLevel, SlidingOffTheObjectEndsTheHold) {
    auto* egg = Box("Egg", {0, 0}, {2, 2})->AddComponent<pondra::PressHoldToActionObj>();
    int fired = 0;
    egg->action.AddListener([&fired] { ++fired; });
    Press({0, 0});
    Seconds(0.5f);
    // The egg reaches x = 1, so the finger is now off it. The hold would total 1.5 s if leaving
    // did not end it.
    MoveTo({3, 0});
    Seconds(1.0f);
    EXPECT_EQ(fired, 0);
}

struct ShakeCase {
    std::vector<float> readings;
    // One verdict for each reading. The vectors are compared whole, so both lists need the same
    // length.
    std::vector<bool> detected;
};

class Shake : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(Shake, OnlyAStrongSwingAgainstTheRememberedSideCounts) {
    // One detector takes the whole row because each verdict depends on the readings before it. It
    // is used without a world or a game object.
    pondra::ShakeDetection shake;
    std::vector<bool> detected;
    for (float x : GetParam().readings) detected.push_back(shake.DetectShake(x));
    EXPECT_EQ(detected, GetParam().detected);
}

// In the first row 0.1 to 0.5 stays on one side and does not count, while 0.5 to -0.3 crosses over
// by 0.8 and does. The last row climbs in steps of 0.4 without changing side, so it stays quiet.
INSTANTIATE_TEST_SUITE_P(
    Readings, Shake,
    ::testing::Values(ShakeCase{{0.1f, 0.5f, -0.3f}, {false, false, true}},   // 0.4 same side
                      ShakeCase{{0.0f, 0.15f, 0.3f}, {false, false, false}},  // gentle
                      ShakeCase{{-0.1f, 0.5f}, {false, true}},
                      ShakeCase{{0.1f, 0.5f, 0.9f, 1.3f}, {false, false, false, false}}));

TEST_F(GestureLevel, ShakingThePhoneActsOnceAndF10ShakesToo) {
    auto* phone = Object("Piggy Bank", {0, 0})->AddComponent<pondra::ShakeDetection>();
    int fired = 0;
    phone->action.AddListener([&fired] { ++fired; });
    Tilt(0.1f);
    Tilt(0.15f);
    EXPECT_EQ(fired, 0);
    // The readings jump by 3.0 from side to side, enough for several shakes, yet the action may
    // run once because the component switches itself off.
    for (int i = 0; i < 6; ++i) Tilt(i % 2 == 0 ? 1.5f : -1.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(phone->isActive);

    // The first component is already spent, so the key is tried on a fresh one.
    auto* other = Object("Jar", {0, 0})->AddComponent<pondra::ShakeDetection>();
    int shaken = 0;
    other->action.AddListener([&shaken] { ++shaken; });
    Frame({eng::InputEvent::KeyDown("F10")});
    EXPECT_EQ(shaken, 1);
}

struct SwipeCase {
    pondra::SwipeDirection direction;
    eng::Vec2 travel;
    bool fires;
};

class Swipe : public MechanicsScene, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, FiresOnceTheTravelInItsDirectionPassesHalfAUnit) {
    const SwipeCase& c = GetParam();
    auto* card = Box("Card", {0, 0}, {1, 1})->AddComponent<pondra::SwipeToAction>();
    card->swipeDirection = c.direction;
    int fired = 0;
    card->action.AddListener([&fired] { ++fired; });
    Stroke({0, 0}, c.travel, 6);
    EXPECT_EQ(fired, c.fires ? 1 : 0);
    // The second stroke checks two things: a card that fired does not fire again, and short
    // strokes do not add up, as 0.4 and 0.4 would pass the half unit together.
    Stroke({0, 0}, c.travel, 6);
    EXPECT_EQ(fired, c.fires ? 1 : 0);  // once
}

// The pairs 0.4 and 0.6 sit on either side of the threshold. Two rows add some sideways travel,
// which must not stop the main direction from counting.
INSTANTIATE_TEST_SUITE_P(
    Directions, Swipe,
    ::testing::Values(SwipeCase{pondra::SwipeDirection::SwipeLeft, {2.0f, 0.0f}, false},
                      SwipeCase{pondra::SwipeDirection::SwipeLeft, {-0.6f, 0.0f}, true},
                      SwipeCase{pondra::SwipeDirection::SwipeRight, {0.4f, 0.0f}, false},
                      SwipeCase{pondra::SwipeDirection::SwipeRight, {0.6f, 0.3f}, true},
                      SwipeCase{pondra::SwipeDirection::SwipeUp, {0.0f, 1.0f}, true},
                      SwipeCase{pondra::SwipeDirection::SwipeDown, {0.0f, 1.0f}, false},
                      SwipeCase{pondra::SwipeDirection::SwipeDown, {0.3f, -1.0f}, true}));

// Shared set-up for the two-finger tests: a balloon at scale 0.6 whose zoom component is limited
// to it by tag and collider. Pinch records the scale and the done flag after each step, so a test
// can see at which scale the flag changed.
class PinchLevel : public MechanicsScene {
  protected:
    void SetUp() override {
        balloon = Box("Balloon", {0, 0}, {2, 2});
        balloon->SetTag("Balloon");
        balloon->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
        zoom = balloon->AddComponent<pondra::ZoomHandler>();
        zoom->levelMap = level;
        zoom->tagTarget = "Balloon";
        zoom->colRaycast = balloon->GetComponent<eng::BoxCollider2D>();
        zoom->level62 = true;
    }
    /// Two fingers about the origin `gap` apart, spread to `gap × factor` over 20 frames.
    void Pinch(float gap, float factor, bool lift = true) {
        // Both fingers go down in the same frame and move symmetrically, so the middle of the
        // pinch stays at the origin.
        Frame({Down(0, {-gap / 2, 0}), Down(1, {gap / 2, 0})});
        for (int i = 1; i <= 20; ++i) {
            // Runs evenly from the starting gap to gap × factor. For a gap of 1 and a factor of 2,
            // step 10 gives 1.5.
            float g = gap * (1.0f + (factor - 1.0f) * static_cast<float>(i) / 20.0f);
            Frame({Move(0, {-g / 2, 0}), Move(1, {g / 2, 0})});
            scales.push_back(balloon->transform().localScale().x);
            doneAt.push_back(zoom->isDone);
        }
        // Without the lift the fingers stay down, which lets a test show that the result does not
        // wait for a release.
        if (lift) Frame({Up(0, {-gap * factor / 2, 0}), Up(1, {gap * factor / 2, 0})});
    }

    eng::GameObject* balloon = nullptr;
    pondra::ZoomHandler* zoom = nullptr;
    std::vector<float> scales;
    std::vector<bool> doneAt;
};

TEST_F(PinchLevel, SpreadingTheFingersGrowsItAndTheLevelOptionRunsAsItPassesEightTenths) {
    Pinch(1.0f, 2.0f, false);
    ASSERT_TRUE(zoom->isDone);
    // Compares the flag with the scale recorded in the same frame, so being done one frame early
    // or late fails. The index is printed to show which step broke.
    for (size_t i = 0; i < scales.size(); ++i) EXPECT_EQ(doneAt[i], scales[i] >= 0.8f) << i;
    EXPECT_EQ(level->finishes, 0);
    // The level finishes some time after the pinch: not yet when the last step is done, but within
    // 1.1 s, with the balloon raised and at full scale.
    Seconds(1.1f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_NEAR(balloon->transform().localPosition().y, 1.7f, 1e-3f);
    EXPECT_FLOAT_EQ(balloon->transform().localScale().x, 1.0f);
}

TEST_F(PinchLevel, APinchThatStopsShortOrOneFingerDoesNothing) {
    // The scale follows the gap: 0.6 × 1.25 = 0.75, just short of the 0.8 that completes it.
    Pinch(1.0f, 1.25f);  // 0.75 at most
    EXPECT_NEAR(scales.back(), 0.75f, 0.02f);
    EXPECT_FALSE(zoom->isDone);
    // Starts on the balloon, which reaches x = -0.6 at this scale, so it is the missing second
    // finger that keeps it from zooming.
    Stroke({-0.5f, 0.0f}, {2.0f, 0.0f});
    Seconds(1.5f);
    EXPECT_FALSE(zoom->isDone);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(PinchLevel, ClosingTheFingersShrinksItNoFurtherThanItsMinimum) {
    // Following the gap alone would give 0.6 × 0.2 = 0.12, but the scale has to stop near 0.52.
    Pinch(2.0f, 0.2f);
    EXPECT_NEAR(balloon->transform().localScale().x, 0.52f, 0.01f);
    EXPECT_FALSE(zoom->isDone);
}

TEST_F(GestureLevel, TheDialFollowsTheFingerAndEndRotTurnsItBackToZero) {
    eng::GameObject* knob = Object("Knob", {0, 0});
    knob->AddComponent<eng::CircleCollider2D>()->SetRadius(2.0f);
    auto* dial = knob->AddComponent<pondra::DragToRotate>();
    Press({1.5f, 0.0f});
    // Nine moves of 10 degrees go a quarter of the way round inside the collider's radius, so the
    // knob should end at 90 degrees.
    for (int i = 1; i <= 9; ++i) {
        float a = static_cast<float>(i) * 10.0f * eng::kDeg2Rad;
        MoveTo({1.5f * std::cos(a), 1.5f * std::sin(a)});
    }
    Release({0.0f, 1.5f});
    EXPECT_NEAR(pondra::PositiveAngle(knob->transform().rotation()), 90.0f, 0.5f);
    dial->EndRot();
    // The turn back takes about a second: still under way after 55 frames (0.92 s) and exactly
    // zero after 65 (1.08 s).
    Frames(55);
    EXPECT_GT(pondra::PositiveAngle(knob->transform().rotation()), 1.0f);  // still on its way
    Frames(10);
    EXPECT_FLOAT_EQ(knob->transform().rotation(), 0.0f);
    Press({1.5f, 0.0f});
    MoveTo({0.0f, 1.5f});
    EXPECT_FLOAT_EQ(knob->transform().rotation(), 0.0f);  // it takes no more turns
}

class CraneLevel : public MechanicsScene {
  protected:
    void SetUp() override {
        eng::GameObject* wheel = Object("Wheel", {0, 0});
        wheel->AddComponent<eng::CircleCollider2D>()->SetRadius(2.0f);
        hook = Object("Hook", {3.0f, 1.0f});
        crank = wheel->AddComponent<pondra::DragRotateToMove>();
        crank->tranMoveObject = hook;
        crank->dir = {0.0f, 1.0f};
        crank->speedMove = 0.01f;
        crank->maxY = 1.5f;
        crank->minY = -3.0f;
    }
    /// Press at `from` degrees on a circle of 1.5 and go through `angles`.
    void Turn(float from, const std::vector<float>& angles) {
        auto at = [](float degrees) {
            float a = degrees * eng::kDeg2Rad;
            return eng::Vec2{1.5f * std::cos(a), 1.5f * std::sin(a)};
        };
        Press(at(from));
        for (float a : angles) MoveTo(at(a));
        // The list must not be empty, since back() on an empty vector is undefined.
        Release(at(angles.back()));
    }

    eng::GameObject* hook = nullptr;
    pondra::DragRotateToMove* crank = nullptr;
};

TEST_F(CraneLevel, SmallTurnsDriveTheObjectAndAJumpOfMoreThanFiftyDegreesMovesNothing) {
    // Thirty degrees at 0.01 each lift the hook from 1.0 to 1.3. Turning back 10 degrees then
    // lowers it to 1.2.
    Turn(0.0f, {10.0f, 20.0f, 30.0f});
    EXPECT_NEAR(hook->transform().position().y, 1.3f, 1e-3f);
    Turn(30.0f, {25.0f, 20.0f});
    EXPECT_NEAR(hook->transform().position().y, 1.2f, 1e-3f);
    Turn(20.0f, {80.0f});  // one frame, 60 degrees
    EXPECT_NEAR(hook->transform().position().y, 1.2f, 1e-3f);
    EXPECT_NEAR(hook->transform().position().x, 3.0f, 1e-3f);
}

TEST_F(CraneLevel, TheDrivenObjectStopsAtItsHighest) {
    // Eighty degrees would lift it by 0.8 to 1.8, so the limit of 1.5 has to cut in. Steps of 10
    // degrees stay well under the size of jump that is ignored.
    Turn(0.0f, {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f});
    EXPECT_NEAR(hook->transform().position().y, 1.5f, 1e-3f);
}

TEST_F(GestureLevel, DraggingSidewaysStretchesBetweenTheLimitsAndASqueezeSnapsShut) {
    eng::GameObject* spring = Box("Spring", {0, 0}, {1, 1});
    auto* stretch = spring->AddComponent<pondra::DragToScaleObject>();
    stretch->min = 0.2f;
    stretch->max = 2.0f;
    stretch->directScale = {1.0f, 0.0f};
    stretch->isAutoScale = true;
    stretch->valueAuto = 0.5f;
    Frame();
    Press({0.0f, 0.0f});
    // The stretch grows by the share of the screen's width that the finger covers: 108 of 1080
    // pixels adds 0.1. The y scale stays put because `directScale` has no y part.
    MoveTo({1.08f, 0.0f});  // a tenth of the screen's width
    EXPECT_NEAR(spring->transform().localScale().x, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(spring->transform().localScale().y, 1.0f);
    MoveTo({5.0f, 0.0f});
    EXPECT_FLOAT_EQ(spring->transform().localScale().x, 1.0f + 500.0f / 1080.0f);
    MoveTo({5.3f, 0.0f});
    Release({5.3f, 0.0f});
    Press({0.0f, 0.0f});
    // Goes far past the 0.5 of `valueAuto`, below which the scale closes to `min` by itself and
    // the component switches off.
    MoveTo({-20.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_FALSE(stretch->isActive);
    EXPECT_FLOAT_EQ(spring->transform().localScale().x, 0.2f);
}

TEST_F(GestureLevel, ATurningZoneSetsTheRotationOfWhatEntersAndStopsItTurning) {
    eng::GameObject* zone = Box("Bend", {0.0f, -2.0f}, {3.0f, 1.0f});
    zone->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    auto* turn = zone->AddComponent<pondra::TriggerRotate>();
    turn->tag = "Car";
    // Given in radians, while the transform is read in degrees: half of pi has to come out as 90.
    turn->targetRotate = {0.0f, 0.0f, eng::kPi / 2.0f};
    eng::GameObject* car = Box("Car", {0.0f, 0.0f}, {0.5f, 0.5f});
    car->SetTag("Car");
    auto* body = car->AddComponent<eng::Rigidbody2D>();
    // A dynamic body falls under gravity, and that alone carries the car into the zone below. It
    // spins on the way, so the final angle and the zero spin must both come from the zone.
    body->SetBodyType(eng::BodyType2D::Dynamic);
    body->SetAngularVelocity(200.0f);
    Seconds(1.0f);
    EXPECT_NEAR(eng::mathf::WrapAngle(car->transform().rotation()), 90.0f, 0.5f);
    EXPECT_EQ(body->angularVelocity(), 0.0f);
}

TEST_F(GestureLevel, ACollectedItemsPlaceFadesItsShadeThenShowsTheItem) {
    eng::GameObject* place = Object("Place", {0, 0});
    auto* shade = place->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* mark = Object("Question Mark", {0, 0});
    mark->AddComponent<eng::SpriteRenderer>();
    auto* fade = mark->AddComponent<pondra::TweenObj>();
    eng::GameObject* item = Object("Star", {0, 0});
    item->SetActive(false);
    auto* holder = place->AddComponent<pondra::HoldItem>();
    holder->shade = shade;
    holder->ltObj = fade;
    holder->anim = item;
    holder->Active();
    // The two waits bracket the fade: the star is still hidden at 0.3 s and shown by 0.5 s, with
    // the shade and the mark gone.
    Seconds(0.3f);
    EXPECT_FALSE(item->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(shade->enabled());
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(GestureLevel, TheTweenComponentMovesScalesTurnsAndFlipsFromItsSettings) {
    eng::GameObject* self = Object("Mover", {0, 0});
    auto* tween = self->AddComponent<pondra::TweenControl>();
    eng::GameObject* box = Object("Box", {0, 0});
    eng::GameObject* goal = Object("Goal", {2, 3});
    tween->SetTimeAction(0.2f);
    tween->SetToScale({2.0f, 2.0f, 1.0f});
    tween->toPos = {1.0f, -1.0f};
    // Degrees here, unlike the radians the turning zone takes.
    tween->toRotate = {0.0f, 0.0f, 45.0f};
    // These four calls start together and run side by side, so one wait of 0.3 s covers their
    // shared 0.2 s.
    tween->ScaleObject(box);
    tween->MoveObjToLocalPos(box);
    tween->MoveToTransfom(goal);
    tween->Rotate();
    Seconds(0.3f);
    EXPECT_EQ(box->transform().localScale(), (eng::Vec3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(box->transform().localPosition(), (eng::Vec3{1.0f, -1.0f, 0.0f}));
    EXPECT_EQ(self->transform().position().xy(), (eng::Vec2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(self->transform().rotation(), 45.0f);
    tween->FlipTransX(box);
    // The flip negates x and also leaves the z scale at 0, which this check holds on to.
    EXPECT_EQ(box->transform().localScale(), (eng::Vec3{-2.0f, 2.0f, 0.0f}));
    tween->SetParent(goal);
    EXPECT_EQ(self->transform().parent(), &goal->transform());
    tween->MoveLocalX(1.0f);
    // Half of the 0.2 s move, so the cancel catches it part of the way. The long wait that follows
    // would expose a tween that was still running.
    Seconds(0.1f);
    tween->CancelTween();
    float stopped = self->transform().localPosition().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(self->transform().localPosition().x, stopped);
    EXPECT_LT(stopped, 1.0f);
}

}  // namespace
