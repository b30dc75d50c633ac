// The frame's input state: button edges, touches, keys, focus loss, acceleration and the
// services the queries lean on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/replay_builder.h"
#include "input_fakes.h"

namespace {

using eng::InputEvent;
using input_test::Down;
using input_test::InputFixture;
using input_test::Move;
using input_test::Up;

// ----- Primary pointer edges --------------------------------------------------------

struct ButtonFrame {
    // Pushed in this order before the frame runs, so one frame can hold a press and its release.
    std::vector<InputEvent> events;
    // Expected for button 0: pressed during the frame, still held at its end, released during the
    // frame. More than one can be true at once.
    bool down, held, up;
};
struct ButtonCase {
    const char* name;
    // Played in the same world one after another, so a press carries over into the next entry.
    std::vector<ButtonFrame> frames;
    // Makes a failure show the case's name instead of a dump of its bytes.
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonEdges : public InputFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonEdges, EachFrameShowsWhatHappenedInIt) {
    int index = 0;
    for (const ButtonFrame& f : GetParam().frames) {
        for (const InputEvent& e : f.events) system.Push(e);
        // The pushed events take effect here, so the queries below must come after it.
        world.Frame(1.0f / 60.0f);
        SCOPED_TRACE("frame " + std::to_string(index++));
        EXPECT_EQ(input().GetMouseButtonDown(0), f.down);
        EXPECT_EQ(input().GetMouseButton(0), f.held);
        EXPECT_EQ(input().GetMouseButtonUp(0), f.up);
    }
}

// The edges record what happened and the held state records how the frame ended. Down then up in
// one frame gives down and up without held; up then down on a held button gives all three. The
// button follows the finger that pressed first: finger 1 coming and going changes nothing, and a
// lift for a finger that is not down is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonEdges,
    ::testing::Values(
        ButtonCase{"PressHoldRelease",
                   {{{Down(1, 1)}, true, true, false},
                    {{}, false, true, false},
                    {{Up(1, 1)}, false, false, true},
                    {{}, false, false, false}}},
        ButtonCase{"DownAndUpInOneFrame",
                   {{{Down(1, 1), Up(1, 1)}, true, false, true}, {{}, false, false, false}}},
        ButtonCase{"UpAndDownAgainInOneFrame",
                   {{{Down(1, 1)}, true, true, false}, {{Up(1, 1), Down(2, 2)}, true, true, true}}},
        ButtonCase{"UpWithoutDownIsIgnored", {{{Up(1, 1)}, false, false, false}}},
        ButtonCase{"SecondFingerDoesNotDriveTheButton",
                   {{{Down(1, 1, 0)}, true, true, false},
                    {{Down(2, 2, 1)}, false, true, false},
                    {{Up(2, 2, 1)}, false, true, false},
                    {{Up(1, 1, 0)}, false, false, true},
                    {{Up(1, 1, 1)}, false, false, false}}},
        ButtonCase{"RepeatedDownIsAMoveNotANewPress",
                   {{{Down(1, 1)}, true, true, false}, {{Down(5, 5)}, false, true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, MousePositionFollowsThePrimaryPointerAndHoverWhenNothingIsHeld) {
    Frame({Move(10, 20)});
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{10, 20}));
    // Finger 3 is pressed first and becomes the primary pointer, so the move of finger 4 does not
    // reach the mouse position.
    Frame({Down(100, 200, 3), Down(500, 600, 4), Move(700, 800, 4)});
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{100, 200}));
    Frame({Move(110, 210, 3), Move(30, 40, 9)});  // a hovering mouse while a finger is down
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{110, 210}));
    // The lift carries its own position, which stays as the mouse position afterwards.
    Frame({Up(120, 220, 3)});
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{120, 220}));
    // Finger 4 is still down, but only a new press makes a new primary pointer.
    Frame({Move(900, 900, 4)});
    EXPECT_FALSE(input().GetMouseButton(0));
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{120, 220}));
}

// ----- Touches ----------------------------------------------------------------------

TEST_F(InputFixture, TouchPhasesAndDeltas) {
    Frame({Down(100, 100, 7)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 7);
    EXPECT_EQ(input().GetTouch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (eng::Vec2{}));

    // The delta covers the whole frame, not the last event: from (100, 100) to (110, 96) gives
    // (10, -4).
    Frame({Move(105, 100, 7), Move(110, 96, 7)});
    EXPECT_EQ(input().GetTouch(0).phase, eng::TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (eng::Vec2{10, -4}));

    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, eng::TouchPhase::Stationary);

    // A lifted touch stays in the list for the frame of the lift, so its end can be read, and is
    // gone in the next.
    Frame({Up(112, 96, 7)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(input().GetTouch(0).position, (eng::Vec2{112, 96}));

    Frame();
    EXPECT_EQ(input().touchCount(), 0);
    // An index past the end gives a touch with finger id -1 instead of failing.
    EXPECT_EQ(input().GetTouch(0).fingerId, -1);
}

TEST_F(InputFixture, TwoFingerPinchFromAReplay) {
    eng::Replay replay;
    // Four steps from 200 to 600 add 100 a frame: 200, 300, 400, 500, 600. The sixth frame holds
    // the lift, where both touches are still listed.
    eng::AppendPinch(replay, 0, {540, 960}, 200.0f, 600.0f, 4);
    system.Play(replay);
    std::vector<float> gaps;
    for (int i = 0; i < 6; ++i) {
        Frame();
        if (input().touchCount() != 2) continue;
        eng::Vec2 a = input().GetTouch(0).position, b = input().GetTouch(1).position;
        gaps.push_back(eng::Vec2::Distance(a, b));
    }
    ASSERT_EQ(gaps.size(), 6u);  // both fingers are seen from the first frame to the lift
    EXPECT_FLOAT_EQ(gaps.front(), 200.0f);
    EXPECT_FLOAT_EQ(gaps[2], 400.0f);
    EXPECT_FLOAT_EQ(gaps[4], 600.0f);
    // No frame has run since the loop, so the input still shows the frame of the lift.
    EXPECT_EQ(input().GetTouch(1).phase, eng::TouchPhase::Ended);
    EXPECT_TRUE(system.player()->finished());
}

// ----- Keys -------------------------------------------------------------------------

TEST_F(InputFixture, KeysByNameWithoutRegardToCaseAndRepeats) {
    // Spaces inside a name do not count either: "Left Shift" is found as "LeftShift".
    Frame({InputEvent::KeyDown("Space"), InputEvent::KeyDown("Left Shift")});
    EXPECT_TRUE(input().GetKeyDown("space"));
    EXPECT_TRUE(input().GetKey("SPACE"));
    EXPECT_TRUE(input().GetKey("LeftShift"));
    Frame({InputEvent::KeyDown("Space")});  // the host's key repeat
    EXPECT_FALSE(input().GetKeyDown("Space"));
    EXPECT_TRUE(input().GetKey("Space"));
    // F5 was not down, so its release is dropped and gives no edge.
    Frame({InputEvent::KeyUp("Space"), InputEvent::KeyUp("F5")});
    EXPECT_TRUE(input().GetKeyUp("Space"));
    EXPECT_FALSE(input().GetKey("Space"));
    EXPECT_FALSE(input().GetKeyUp("F5"));
}

TEST_F(InputFixture, BackIsPressedOnlyOnTheFrameEscapeGoesDown) {
    Frame({InputEvent::KeyDown("Escape")});
    EXPECT_TRUE(input().backPressed());
    Frame();
    EXPECT_FALSE(input().backPressed());
    Frame({InputEvent::KeyUp("Escape"), InputEvent::KeyDown("Space")});
    EXPECT_FALSE(input().backPressed());
    // A press and release within one frame must still be reported, or a quick tap would be lost.
    Frame({InputEvent::KeyDown("Escape"), InputEvent::KeyUp("Escape")});
    EXPECT_TRUE(input().backPressed());
}

// ----- Focus ------------------------------------------------------------------------

class FocusProbe : public eng::Component {
  public:
    std::vector<bool> seen;
    void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
};

TEST_F(InputFixture, LosingFocusReleasesEverythingHeldAndTellsComponents) {
    auto* probe = world.CreateObject("probe")->AddComponent<FocusProbe>();
    Frame({Down(10, 10), InputEvent::KeyDown("Left")});
    // Losing focus acts as a release of the button and the key, but the touch ends as Canceled, so
    // that code can tell it from a real lift.
    Frame({InputEvent::Focus(false)});
    EXPECT_EQ(probe->seen, std::vector<bool>{false});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetMouseButton(0));
    EXPECT_TRUE(input().GetKeyUp("Left"));
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, eng::TouchPhase::Canceled);
    // The lifts the host never sent are not needed any more, and are ignored.
    Frame({InputEvent::Focus(true), Up(10, 10), InputEvent::KeyUp("Left")});
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetKeyUp("Left"));
}

TEST_F(InputFixture, FocusLostOutsideAFrameReleasesOnTheNextFrame) {
    Frame({Down(10, 10)});
    // Called between frames, so the release edge has to wait and appear in the frame that follows.
    world.SetApplicationFocus(false);
    Frame();
    EXPECT_TRUE(input().GetMouseButtonUp(0));
}

// ----- Acceleration -----------------------------------------------------------------

TEST_F(InputFixture, AccelerationRestsUprightIsSettableAndShakes) {
    Frame();
    EXPECT_EQ(input().acceleration(), eng::Input::kRestingAcceleration);
    system.SetAcceleration({0.3f, -0.9f, 0.1f});
    Frame();
    EXPECT_EQ(input().acceleration(), (eng::Vec3{0.3f, -0.9f, 0.1f}));

    // For four frames x swings between 1.5 and -1.5, starting positive; from the fifth on the
    // value set before returns, so a shake does not overwrite it.
    system.Shake(4, 1.5f);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        Frame();
        xs.push_back(input().acceleration().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1.5f, -1.5f, 1.5f, -1.5f, 0.3f, 0.3f}));
    EXPECT_EQ(input().acceleration(), (eng::Vec3{0.3f, -0.9f, 0.1f}));
}

TEST_F(InputFixture, InvalidEventsAreDropped) {
    // One bad value each: a coordinate that is not a number, a negative finger id, an infinite
    // acceleration and a blank key name. Dropping them whole leaves the state as it was at rest.
    Frame({Down(NAN, 10), Down(5, 5, -2), InputEvent::Acceleration({INFINITY, 0, 0}),
           InputEvent::KeyDown(" ")});
    EXPECT_FALSE(input().GetMouseButtonDown(0));
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().acceleration(), eng::Input::kRestingAcceleration);
    EXPECT_FALSE(input().GetKeyDown(""));
}

// ----- Services ---------------------------------------------------------------------

TEST_F(InputFixture, WorldPositionAndInterfaceTestUseTheServicesWhenPresent) {
    Frame({Down(740, 700)});
    EXPECT_EQ(input().MouseWorldPosition(), (eng::Vec2{740, 700}));  // no camera: identity
    EXPECT_FALSE(input().IsPointerOverInterface());

    input_test::FakeCamera camera;
    input_test::FakeInterface canvas;
    world.ProvideService<eng::IMainCamera>(&camera);
    world.ProvideService<eng::IInterfaceHitTest>(&canvas);
    // No frame has run since the camera was provided, so the service is looked up at the time of
    // the query. (740 - 540) / 100 gives 2 and (960 - 700) / 100 gives 2.6.
    EXPECT_EQ(input().MouseWorldPosition(), (eng::Vec2{2.0f, 2.6f}));
    EXPECT_FALSE(input().IsPointerOverInterface());
    // The bar covers y below 200, so 150 is over it where 700 was not.
    Frame({Move(740, 150)});
    EXPECT_TRUE(input().IsPointerOverInterface());
    // The world belongs to the fixture and outlives these locals, so both are withdrawn before
    // they go out of scope.
    world.WithdrawService<eng::IInterfaceHitTest>(&canvas);
    world.WithdrawService<eng::IMainCamera>(&camera);
}

TEST_F(InputFixture, OverTheInterfaceMeansTheFirstFingerNotTheSecond) {
    input_test::FakeInterface canvas;  // the top 200 pixels
    world.ProvideService<eng::IInterfaceHitTest>(&canvas);
    Frame({Down(540, 1000, 0), Down(540, 100, 1)});
    EXPECT_FALSE(input().IsPointerOverInterface());
    // Passing a position asks about that point instead of the primary pointer.
    EXPECT_TRUE(input().IsPointerOverInterface(input().GetTouch(1).position));
    Frame({Up(540, 100, 1), Up(540, 1000, 0)});
    // With both fingers lifted, the next press picks a new primary pointer: finger 2, which is
    // over the bar.
    Frame({Down(540, 100, 2), Down(540, 1000, 3)});
    EXPECT_TRUE(input().IsPointerOverInterface());
    // The first finger gone, the second does not take over: no jump to where it is.
    Frame({Up(540, 100, 2)});
    Frame({Move(540, 1100, 3)});
    // The mouse position stays at (540, 100), where finger 2 was lifted, although finger 3 is
    // still down and moving outside the bar.
    EXPECT_TRUE(input().IsPointerOverInterface());
    EXPECT_FALSE(input().GetMouseButton(0));
    world.WithdrawService<eng::IInterfaceHitTest>(&canvas);
}

// A plain test, because the fixture would install an input system. The query still returns a
// usable input at rest.
TEST(InputWithoutSystem, AWorldWithoutInputReadsIdle) {
    eng::World world;
    world.Frame(1.0f / 60.0f);
    const eng::Input& input = eng::Input::Of(world);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.IsPointerOverInterface());
    EXPECT_EQ(input.acceleration(), eng::Input::kRestingAcceleration);
}

}  // namespace
