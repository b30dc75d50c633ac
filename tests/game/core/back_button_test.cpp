// The back-key stack: one press closes the top screen, with pauses between presses and
// after a screen opens.
#include "game/core/back_button_controller.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"

namespace {

using pondra::BackButtonController;

// Sends Escape presses to a back-button controller and counts how often each of two screens is
// told to go back. Time passes only when the fixture steps the world, so pauses are whole numbers
// of these frames. A screen registered with true takes no press until SetBack is called, which
// also lets most tests do without the pause after opening.
constexpr float kFrame = 1.0f / 60.0f;

class Screen : public eng::Component, public pondra::IBack {
  public:
    int closed = 0;
    void OnBack() override { ++closed; }
};

class BackButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input = &eng::InputSystem::Install(world);
        controller = world.CreateObject("Back")->AddComponent<BackButtonController>();
        a = world.CreateObject("A")->AddComponent<Screen>();
        b = world.CreateObject("B")->AddComponent<Screen>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.4 seconds is 24 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Both events go into the same frame, so a press costs one frame of time.
    void Press() {
        input->Push(eng::InputEvent::KeyDown("Escape"));
        input->Push(eng::InputEvent::KeyUp("Escape"));
        Frames(1);
    }

    eng::World world;
    eng::InputSystem* input = nullptr;
    BackButtonController* controller = nullptr;
    Screen* a = nullptr;
    Screen* b = nullptr;
};

TEST_F(BackButtonTest, APressClosesTheTopScreenOnly) {
    controller->Register(a, true);
    controller->Register(b, true);
    controller->SetBack();
    Press();
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(a->closed, 0);
    // OnBack only counts here, so it is the controller that takes the closed screen off the stack.
    EXPECT_EQ(controller->top(), a);
}

TEST_F(BackButtonTest, NothingBeneathAFullScreenOverlayCloses) {
    controller->Register(a, true);
    controller->SetBack();
    controller->heldByOverlay = true;
    Press();
    EXPECT_EQ(a->closed, 0);
    controller->heldByOverlay = false;
    // Comes one frame after the held press and still counts, so a press held back by the overlay
    // neither starts the half-second pause nor is saved for later.
    Press();
    EXPECT_EQ(a->closed, 1);
}

TEST_F(BackButtonTest, APressWithinHalfASecondOfTheLastIsIgnored) {
    controller->Register(a, true);
    controller->Register(b, true);
    controller->SetBack();
    Press();
    Seconds(0.4f);
    Press();
    EXPECT_EQ(a->closed, 0);
    Seconds(0.2f);
    // This is 38 frames (0.63 seconds) after the press that counted but only 13 after the ignored
    // one, so an ignored press does not restart the pause.
    Press();
    EXPECT_EQ(a->closed, 1);
}

TEST_F(BackButtonTest, ThePressesOfTheFirstSecondAfterAScreenOpensAreIgnored) {
    controller->Register(a);
    Seconds(0.9f);
    Press();
    EXPECT_EQ(a->closed, 0);
    Seconds(0.2f);
    Press();
    EXPECT_EQ(a->closed, 1);
}

TEST_F(BackButtonTest, AScreenThatSetsBackItselfWaitsForIt) {
    controller->Register(a, true);
    Seconds(2.0f);
    Press();
    EXPECT_EQ(a->closed, 0);
    controller->SetBack();
    Press();
    EXPECT_EQ(a->closed, 1);
}

TEST_F(BackButtonTest, ThePauseAfterOpeningRunsWhileTheGameIsPaused) {
    world.SetTimeScale(0.0f);
    controller->Register(a);
    Seconds(1.1f);
    Press();
    EXPECT_EQ(a->closed, 1);
}

TEST_F(BackButtonTest, TheStackKeepsOneEntryPerScreenAndPopsOnlyItsTop) {
    controller->Register(a, true);
    controller->Register(a, true);
    EXPECT_EQ(controller->stackSize(), 1u);
    controller->Register(b, true);
    // Has no effect, because b lies above a.
    controller->UnRegister(a);
    EXPECT_EQ(controller->stackSize(), 2u);
    controller->UnRegister(b);
    EXPECT_EQ(controller->stackSize(), 1u);
    EXPECT_EQ(controller->top(), a);
}

TEST_F(BackButtonTest, ADestroyedScreenLeavesTheStack) {
    controller->Register(a, true);
    controller->Register(b, true);
    world.Destroy(&b->gameObject());
    // Lets the destruction take effect before the key is pressed.
    Frames(1);
    controller->SetBack();
    Press();
    EXPECT_EQ(a->closed, 1);
    EXPECT_EQ(controller->stackSize(), 0u);
}

}  // namespace
