// Buttons and toggles driven by scripted pointer input through the input and event systems.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

// Puts one button of 300 by 120 around (540, 960) and counts its clicks. The coordinates in the
// tests are chosen against that box.
class ButtonTest : public uitest::UiWorld {
  protected:
    void SetUp() override {
        // Has to run first, since the base class prepares the world that Box builds in.
        UiWorld::SetUp();
        buttonObject = Box("Play", {540, 960}, {300, 120});
        button = buttonObject->AddComponent<eng::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Lets the new objects pass through a frame before a test sends them input.
        Frames(1);
    }
    eng::GameObject* buttonObject = nullptr;
    eng::Button* button = nullptr;
    int clicks = 0;
};

// The release is 20 by 10 away from the press but still inside the box. A click needs the same
// button under both, not the same point, and later frames must not repeat it.
TEST_F(ButtonTest, PressAndReleaseOverTheButtonClicksOnce) {
    Down({540, 960});
    EXPECT_EQ(clicks, 0);  // not on the press
    Up({560, 970});
    EXPECT_EQ(clicks, 1);
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

// 1300 is 340 away from the centre, far beyond the half height of 60. What counts is where the
// pointer is on release, not whether it ever left.
TEST_F(ButtonTest, APressThatLeavesTheButtonDoesNotClick) {
    Down({540, 960});
    Move({540, 1300});
    Up({540, 1300});
    EXPECT_EQ(clicks, 0);
    // Leaving and coming back before the release still clicks.
    Down({540, 960});
    Move({540, 1300});
    Move({500, 950});
    Up({500, 950});
    EXPECT_EQ(clicks, 1);
}

// Pushes both events before a single frame, so the press is never seen as held at the end of a
// frame. Code that only looked at the current pointer state would miss it.
TEST_F(ButtonTest, ATapWithinOneFrameClicks) {
    input->Push(eng::InputEvent::PointerDown(0, {540, 960}));
    input->Push(eng::InputEvent::PointerUp(0, {540, 960}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnlyTheFirstFingerDownPressesButtons) {
    // Runs a frame after each event, so the fingers go down and up in a definite order.
    auto finger = [this](bool down, int id, Vec2 at) {
        input->Push(down ? eng::InputEvent::PointerDown(id, at)
                         : eng::InputEvent::PointerUp(id, at));
        Frames(1);
    };
    // A finger rests in the scene while a second one taps the button: no click, and the
    // pointer is not over the interface.
    finger(true, 0, {540, 1600});
    finger(true, 1, {540, 960});
    // The second finger is on the button, yet the answer is false, because the first finger,
    // resting in the scene, is the one that counts.
    EXPECT_FALSE(eng::Input::Of(world).IsPointerOverInterface());
    finger(false, 1, {540, 960});
    finger(false, 0, {540, 1600});
    EXPECT_EQ(clicks, 0);
    // The button's finger first, then another one elsewhere that lifts first: one click.
    finger(true, 0, {540, 960});
    finger(true, 1, {540, 1600});
    EXPECT_TRUE(eng::Input::Of(world).IsPointerOverInterface());
    // Lifting the other finger must neither click nor end the first finger's press, which gives
    // its click on its own release.
    finger(false, 1, {540, 1600});
    EXPECT_EQ(clicks, 0);
    finger(false, 0, {540, 960});
    EXPECT_EQ(clicks, 1);
}

// Tries three separate blocks and lifts each one before the next, so every failed tap has a single
// cause. The last tap shows that nothing stayed blocked.
TEST_F(ButtonTest, NoClickWhenNotInteractableInactiveOrInANonInteractableGroup) {
    button->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);

    // The group sits on the canvas object and not on the button, so its flag has to act on what
    // lies below it.
    auto* group = canvasObject->AddComponent<eng::CanvasGroup>();
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    buttonObject->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    buttonObject->SetActive(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// The press is held throughout while the pointer leaves and returns, so the tint has to follow the
// pointer and not just the press. Disabling the button must change the tint at once, with no frame
// in between.
TEST_F(ButtonTest, PressedTintShowsOnlyWhileThePressIsOverTheButton) {
    auto* image = buttonObject->GetComponent<eng::Image>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    Down({540, 960});
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    Move({540, 1500});
    EXPECT_EQ(image->stateTint(), button->normalColor);
    Move({540, 960});
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    Up({540, 960});
    EXPECT_EQ(image->stateTint(), button->normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(image->stateTint(), button->disabledColor);
}

// The two sprites are separate objects, so the comparison tells which one is shown. After the
// release the image falls back to its own sprite, which the swap must leave unchanged.
TEST_F(ButtonTest, SpriteSwapShowsThePressedSprite) {
    auto* image = buttonObject->GetComponent<eng::Image>();
    image->sprite = eng::Sprite::FromPixels(eng::PixelImage::Filled(4, 4, eng::Color::White()));
    button->transition = eng::SelectableTransition::SpriteSwap;
    button->pressedSprite =
        eng::Sprite::FromPixels(eng::PixelImage::Filled(4, 4, eng::Color::Black()));
    Down({540, 960});
    EXPECT_EQ(image->activeSprite(), button->pressedSprite);
    Up({540, 960});
    EXPECT_EQ(image->activeSprite(), image->sprite);
}

// The cover is added later and lies on top. At (540, 960) both boxes are hit and only the cover
// may click; x = 660 is 120 from the centre, beyond the cover's 50 but within the button's 150.
TEST_F(ButtonTest, TheTopmostOfOverlappingButtonsTakesTheClick) {
    auto* cover = Box("Cover", {540, 960}, {100, 100});
    int coverClicks = 0;
    cover->AddComponent<eng::Button>()->onClick.AddListener([&] { ++coverClicks; });
    Tap({540, 960});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);
    Tap({660, 960});  // outside the cover, still on the button
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickOnALabelReachesTheButtonBehindIt) {
    Box("Label", {0, 0}, {100, 40}, buttonObject);  // an image child inside the button
    auto* label = buttonObject->transform().GetChild(0);
    // Centres the label in the button, so that the tap at (540, 960) lands on the label's image.
    // The label has no button of its own, and the click must pass up to its parent.
    label->gameObject().GetComponent<eng::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label->gameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, 0});
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// Adds nothing to UiWorld, but gives the toggle tests their own suite name.
class ToggleTest : public uitest::UiWorld {};

TEST_F(ToggleTest, ClickFlipsTheValueShowsTheCheckmarkAndNotifies) {
    auto* go = Box("Sound", {300, 300}, {200, 100});
    auto* check = Box("Check", {0, 0}, {50, 50}, go);
    auto* toggle = go->AddComponent<eng::Toggle>();
    // Assigned before the first frame, so that the checkmark already shows the toggle's state when
    // it is first checked.
    toggle->graphic = check->GetComponent<eng::Image>();
    std::vector<bool> values;
    int authored = 0;
    // Two kinds of listener are attached: this one receives the new value, the one on
    // onValueChanged takes no argument. Both must hear of each change once.
    toggle->AddValueListener([&](bool on) { values.push_back(on); });
    toggle->onValueChanged.AddListener([&] { ++authored; });
    Frames(1);
    ASSERT_TRUE(toggle->isOn);
    // The checkmark is shown and hidden through the alpha of its state tint, 1 for on and 0 for
    // off; its object is not switched off.
    EXPECT_EQ(check->GetComponent<eng::Image>()->stateTint().a, 1.0f);

    Tap({300, 300});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(check->GetComponent<eng::Image>()->stateTint().a, 0.0f);
    Tap({300, 300});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_EQ(authored, 2);

    // Drawing from saved settings tells no one; setting the same value changes nothing.
    toggle->SetIsOnWithoutNotify(false);
    // The toggle is already off after the silent set, so this is no change and must not notify.
    // The count stays at 2, yet the checkmark has followed the silent change.
    toggle->SetIsOn(false);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(check->GetComponent<eng::Image>()->stateTint().a, 0.0f);
}

}  // namespace
