// Tap-to-action triggers and the tap-the-moving-button game.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/tap/button_tap_obj.h"
#include "game/mechanics/tap/tap_button_controller.h"
#include "game/mechanics/tap/tap_to_action.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using tap_test::TapWorld;

// Sends taps through the input system to trigger components and to a button that jumps about, and
// checks which taps are answered. A tap is a press and release within one frame; the component
// under it raises an event, and listeners added by the tests count it or pass it on to a handler.
// Many checks depend on time, because a component that has just answered ignores taps for a while.
class TapActionTest : public TapWorld {};

TEST_F(TapActionTest, TapToActionAnswersEveryTapUntilSwitchedOff) {
    auto* trigger = Box("Lamp", {0, 0})->AddComponent<pondra::TapToAction>();
    int taps = 0;
    trigger->onTap.AddListener([&] { ++taps; });
    Tap({0, 0});
    // The box reaches 0.5 to each side of its centre, so this tap is off centre but still a hit.
    Tap({0.3f, 0.3f});
    Tap({3, 3});  // beside it
    EXPECT_EQ(taps, 2);
    trigger->Deactive();
    Tap({0, 0});
    EXPECT_EQ(taps, 2);
}

TEST_F(TapActionTest, NothingAnswersOnceTheLevelIsFinished) {
    auto* trigger = Box("Lamp", {0, 0})->AddComponent<pondra::TapToAction>();
    int taps = 0;
    trigger->onTap.AddListener([&] { ++taps; });
    // The lamp is never handed the level; it is only created below the level's root.
    level->isFinished = true;
    Tap({0, 0});
    EXPECT_EQ(taps, 0);
}

class TapOnceTest : public TapWorld, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        trigger = Box("Answer", {0, 0})->AddComponent<pondra::TapToActionNew>();
        trigger->multiTap = GetParam();
        mark = Object("Tick", {0, 1});
        mark->SetActive(false);
        trigger->trueObj = mark;
        // The listener calls back into the trigger: OnTrue is what shows the mark, so a visible
        // mark proves the whole path from tap to answer.
        trigger->onTap.AddListener([this] {
            ++taps;
            trigger->OnTrue();
        });
    }
    pondra::TapToActionNew* trigger = nullptr;
    eng::GameObject* mark = nullptr;
    int taps = 0;
};

// The second tap comes about 0.32 s after the first and the third about 0.63 s, on either side of
// the half second. The ignored tap doesn't restart the wait, or the third would come too soon as
// well.
TEST_P(TapOnceTest, AnswersOneTapAndWithMultiTapListensAgainHalfASecondLater) {
    Tap({0, 0});
    EXPECT_TRUE(mark->activeSelf());
    Seconds(0.3f);
    Tap({0, 0});  // too soon either way
    EXPECT_EQ(taps, 1);
    Seconds(0.3f);
    Tap({0, 0});
    EXPECT_EQ(taps, GetParam() ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(MultiTap, TapOnceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Multi" : "Single"; });

// ----- Tap the moving button ---------------------------------------------------------

class MovingButtonTest : public TapWorld {
  protected:
    void SetUp() override {
        // The images are empty because the tests only compare which sprite is shown.
        lit = eng::Sprite::FromPixels(eng::PixelImage{}, 100.0f, {0.5f, 0.5f}, "lit");
        pressed = eng::Sprite::FromPixels(eng::PixelImage{}, 100.0f, {0.5f, 0.5f}, "pressed");
        controller = Object("Game", {0, 0})->AddComponent<pondra::TapButtonController>();
        controller->map = level;
        controller->numberOfTap = 3;
        // The controller only raises these events; joining them to its own handlers here is what
        // makes a tap count and move the marks.
        controller->onTapTrue.AddListener([this] { controller->OnTapTrue(); });
        controller->onTapFalse.AddListener([this] { controller->OnTapFalse(); });
        // The camera sees 5.4 units to each side, so both marks start out of view and a later
        // position must come from a tap.
        hitMark = Object("Hit", {9, 9});
        missMark = Object("Miss", {9, 9});
        missMark->SetActive(false);
        controller->trueObj = hitMark;
        controller->falseObj = missMark;

        eng::GameObject* go = Box("Button", {0, 0});
        go->AddComponent<eng::SpriteRenderer>()->sprite = lit;
        button = go->AddComponent<pondra::ButtonTapObj>();
        button->controller = controller;
        button->activeSp = lit;
        button->deactiveSp = pressed;
        // Two places are enough for a game of three hits: the button starts at the origin and the
        // third hit ends the game.
        button->listPos = {Object("PlaceA", {-3, 4}), Object("PlaceB", {3, -4})};
        controller->button = button;
    }
    Vec2 ButtonAt() const { return button->transform().position().xy(); }
    // Must outlast the jump, since the controller takes no taps until the button is lit again.
    void WaitForJump() { Seconds(0.7f); }

    eng::SpritePtr lit, pressed;
    pondra::TapButtonController* controller = nullptr;
    pondra::ButtonTapObj* button = nullptr;
    eng::GameObject* hitMark = nullptr;
    eng::GameObject* missMark = nullptr;
};

TEST_F(MovingButtonTest, MissShowsWhereTheFingerLandedAndCostsNothing) {
    Tap({2, 2});
    EXPECT_TRUE(missMark->activeSelf());
    EXPECT_NEAR(missMark->transform().position().x, 2.0f, 1e-4f);
    EXPECT_EQ(controller->counter, 0);
    EXPECT_TRUE(controller->isActive);
}

TEST_F(MovingButtonTest, HitCountsPressesTheButtonAndItJumpsToAnUnusedPlace) {
    // Tapped off centre on purpose: the mark must go to the finger at 0.2, not to the button's
    // centre at 0.
    Tap({0.2f, 0.1f});
    EXPECT_EQ(controller->counter, 1);
    EXPECT_FALSE(controller->isActive);
    EXPECT_NEAR(hitMark->transform().position().x, 0.2f, 1e-4f);
    EXPECT_EQ(button->GetComponent<eng::SpriteRenderer>()->sprite, pressed);

    Tap({0.2f, 0.1f});  // while it jumps, taps are not taken
    EXPECT_EQ(controller->counter, 1);

    WaitForJump();
    EXPECT_TRUE(controller->isActive);
    EXPECT_EQ(button->GetComponent<eng::SpriteRenderer>()->sprite, lit);
    // A place leaves the list when it is used, which is why none comes up twice.
    EXPECT_EQ(button->listPos.size(), 1u);
    Vec2 first = ButtonAt();
    // Either place may come first, so the test accepts both and follows the button to where it
    // went.
    EXPECT_TRUE((first == Vec2{-3, 4}) || (first == Vec2{3, -4}));

    Tap(first);
    WaitForJump();
    Vec2 second = ButtonAt();
    EXPECT_NE(first, second);  // each place once
    EXPECT_TRUE(button->listPos.empty());
}

TEST_F(MovingButtonTest, LastHitWinsWithoutAnotherJump) {
    for (int hit = 0; hit < 3; ++hit) {
        Tap(ButtonAt());
        WaitForJump();
    }
    EXPECT_EQ(controller->counter, 3);
    EXPECT_EQ(level->finishes, 1);
    // The usual wait has passed and the controller is still inactive, so no jump followed the
    // winning hit.
    EXPECT_FALSE(controller->isActive);
}

// With an empty list the round still completes: the button is pressed, waits and takes taps again
// where it stands.
TEST_F(MovingButtonTest, ButtonWithNoPlaceLeftStaysAndLightsUpAgain) {
    button->listPos.clear();
    Tap({0, 0});
    WaitForJump();
    EXPECT_EQ(ButtonAt(), (Vec2{0, 0}));
    EXPECT_TRUE(controller->isActive);
}

}  // namespace
