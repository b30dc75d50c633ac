// The desktop's fingers: the mouse buttons, the Ctrl mirror and touch-screen fingers as
// pointers, and a pinch made with the mouse recorded, saved, read back and replayed.
#include "engine/platform/desktop_pointers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/replay.h"
#include "engine/input/replay_validator.h"

namespace {

using eng::DesktopPointers;
using eng::InputEvent;
using Button = DesktopPointers::Button;
using Events = std::vector<InputEvent>;
using Step = std::function<void(DesktopPointers&, Events&)>;

// Drives DesktopPointers with scripted mouse, Ctrl and touch steps and compares the pointer events
// that come out. The step helpers return closures that hold their coordinates and act only when
// run, in order, against one DesktopPointers and one event list; the shorter helpers with an id
// build the expected events. The last test sends such steps through an InputSystem frame by frame,
// records them, writes and parses the recording, and replays it in a second world to compare the
// touches of each frame.
Step LeftDown(float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.MouseDown(Button::Left, {x, y}, out); };
}
Step LeftUp(float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.MouseUp(Button::Left, {x, y}, out); };
}
Step RightDown(float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.MouseDown(Button::Right, {x, y}, out); };
}
// The position given here does not move the finger: a right finger pressed at (300, 100) and let
// go with the mouse at (520, 100) is expected to lift at (300, 100).
Step RightUp(float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.MouseUp(Button::Right, {x, y}, out); };
}
// Names no button, because the state decides which pointer moves: the left button's while it is
// down, pointer 0 as a hover when no finger is.
Step MoveTo(float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.MouseMove({x, y}, out); };
}
// Pressing fixes the mirror centre at the mouse's place at that moment. The second finger is then
// the mouse reflected through it: centre (500, 500) and mouse (540, 500) give (460, 500).
Step Ctrl(bool held) {
    return [=](DesktopPointers& p, Events& out) { p.MirrorKey(held, out); };
}
// `finger` is the touch screen's own id, not the pointer id in the events: finger 77 comes out as
// pointer 0.
Step TouchDown(int64_t finger, float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.TouchDown(finger, {x, y}, out); };
}
Step TouchUp(int64_t finger, float x, float y) {
    return [=](DesktopPointers& p, Events& out) { p.TouchUp(finger, {x, y}, out); };
}
// Writes no events, hence the unused list. Button releases that arrive afterwards must give no
// events either.
Step Release() {
    return [](DesktopPointers& p, Events&) { p.ReleaseAll(); };
}

// `id` is the pointer id, handed out by order of arrival, so the left button is 0 when pressed
// first but 1 when the right button is already down.
InputEvent Down(int id, float x, float y) {
    return InputEvent::PointerDown(id, {x, y});
}
InputEvent Move(int id, float x, float y) {
    return InputEvent::PointerMove(id, {x, y});
}
InputEvent Up(int id, float x, float y) {
    return InputEvent::PointerUp(id, {x, y});
}

struct PointerCase {
    const char* name;
    std::vector<Step> steps;
    Events expected;
    friend void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }
};

class DesktopFingers : public ::testing::TestWithParam<PointerCase> {};

TEST_P(DesktopFingers, BecomeThesePointerEvents) {
    DesktopPointers pointers;
    Events out;
    // The steps share one list, so the comparison covers the order and the number of events across
    // the whole gesture, including events that should not be there.
    for (const Step& step : GetParam().steps) step(pointers, out);
    EXPECT_EQ(out, GetParam().expected);
}

// A release away from the last position gives a move first: up at (25, 20) after (20, 20) is Move,
// then Up. The mirrored finger waits for distance: around (500, 500), a mouse at (505, 500) would
// put the fingers 10 apart and adds nothing, while (520, 500) puts them 40 apart and sets the
// second one down at (480, 500). It also lifts before the first finger. A touch finger that goes
// down again without lifting, like 79, gives a Move, not a second Down.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopFingers,
    ::testing::Values(
        PointerCase{
            "TheLeftButtonIsFingerZeroAndHoversWhenUp",
            {MoveTo(5, 5), LeftDown(10, 10), MoveTo(20, 20), LeftUp(25, 20)},
            {Move(0, 5, 5), Down(0, 10, 10), Move(0, 20, 20), Move(0, 25, 20), Up(0, 25, 20)}},
        PointerCase{"TheRightButtonIsASecondFingerThatStaysWhereItWasPressed",
                    {LeftDown(100, 100), MoveTo(300, 100), RightDown(300, 100), MoveTo(500, 100),
                     RightUp(520, 100), LeftUp(520, 100)},
                    {Down(0, 100, 100), Move(0, 300, 100), Down(1, 300, 100), Move(0, 500, 100),
                     Up(1, 300, 100), Move(0, 520, 100), Up(0, 520, 100)}},
        PointerCase{"RightFirstThenLeftIsAPinchAgainstAFixedFinger",
                    {RightDown(540, 960), MoveTo(640, 960), LeftDown(640, 960), MoveTo(840, 960),
                     LeftUp(840, 960), RightUp(840, 960)},
                    // No hover while a finger is down: pointer 0 belongs to the right button.
                    {Down(0, 540, 960), Down(1, 640, 960), Move(1, 840, 960), Up(1, 840, 960),
                     Up(0, 540, 960)}},
        PointerCase{"CtrlMirrorsASecondFingerAroundWhereItWentDown",
                    {MoveTo(500, 500), Ctrl(true), MoveTo(540, 500), LeftDown(540, 500),
                     MoveTo(600, 520), LeftUp(600, 520), Ctrl(false)},
                    {Move(0, 500, 500), Move(0, 540, 500), Down(0, 540, 500), Down(1, 460, 500),
                     Move(0, 600, 520), Move(1, 400, 480), Up(1, 400, 480), Up(0, 600, 520)}},
        PointerCase{
            "TheMirroredFingerWaitsUntilTheFingersAreApart",
            {MoveTo(500, 500), Ctrl(true), LeftDown(500, 500), MoveTo(505, 500), MoveTo(520, 500)},
            {Move(0, 500, 500), Down(0, 500, 500), Move(0, 505, 500), Move(0, 520, 500),
             Down(1, 480, 500)}},
        PointerCase{"LettingGoOfCtrlLiftsTheSecondFingerFirst",
                    {LeftDown(500, 500), Ctrl(true), MoveTo(550, 500), Ctrl(false),
                     MoveTo(560, 500), LeftUp(560, 500)},
                    {Down(0, 500, 500), Move(0, 550, 500), Down(1, 450, 500), Up(1, 450, 500),
                     Move(0, 560, 500), Up(0, 560, 500)}},
        PointerCase{"NoRightFingerWhileTheMirrorHoldsTheSecondPlace",
                    {MoveTo(500, 500), Ctrl(true), MoveTo(600, 500), LeftDown(600, 500),
                     RightDown(600, 500), RightUp(600, 500), LeftUp(600, 500)},
                    {Move(0, 500, 500), Move(0, 600, 500), Down(0, 600, 500), Down(1, 400, 500),
                     Up(1, 400, 500), Up(0, 600, 500)}},
        PointerCase{"TouchFingersTakeTheLowestFreeIds",
                    {TouchDown(77, 10, 10), TouchDown(78, 20, 20), TouchUp(77, 11, 11),
                     TouchDown(79, 30, 30), LeftDown(40, 40), TouchDown(79, 31, 31)},
                    {Down(0, 10, 10), Down(1, 20, 20), Up(0, 11, 11), Down(0, 30, 30),
                     Down(2, 40, 40), Move(0, 31, 31)}},
        PointerCase{"AfterALostFocusNothingIsLiftedThatTheInputAlreadyLetGo",
                    {LeftDown(10, 10), RightDown(10, 10), Ctrl(true), Release(), LeftUp(10, 10),
                     RightUp(10, 10), LeftDown(50, 50), MoveTo(90, 50)},
                    {Down(0, 10, 10), Down(1, 10, 10), Down(0, 50, 50), Move(0, 90, 50)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopFingers, TheMirrorCentreIsKnownWhileCtrlIsHeld) {
    DesktopPointers pointers;
    Events out;
    // The mouse has to move first, since the centre is taken from its last known place when Ctrl
    // goes down.
    pointers.MouseMove({300, 400}, out);
    EXPECT_FALSE(pointers.mirrorCenter());
    pointers.MirrorKey(true, out);
    EXPECT_EQ(pointers.mirrorCenter(), (eng::Vec2{300, 400}));
    pointers.MirrorKey(false, out);
    EXPECT_FALSE(pointers.mirrorCenter());
}

// What a pinch mechanic reads each frame: the touches, their phases and places.
std::string Touches(const eng::World& world) {
    // Each touch becomes "id:phase@x,y " with six decimals from to_string, so two frames are equal
    // only if the touches also come in the same order.
    std::string s;
    for (const eng::Touch& t : eng::Input::Of(world).touches())
        s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
             std::to_string(t.position.x) + "," + std::to_string(t.position.y) + " ";
    return s;
}

TEST(DesktopFingers, AMousePinchRecordedAndReplayedGivesTheSameTwoFingerEvents) {
    // Ctrl over the point to pinch about, the left button spreads the fingers, Ctrl is let
    // go first (the second finger lifts first), then the button.
    std::vector<std::vector<Step>> frames{
        {MoveTo(540, 960), Ctrl(true)},
        {MoveTo(600, 960)},
        {LeftDown(600, 960)},
        {MoveTo(650, 940)},
        {MoveTo(720, 930)},
        {Ctrl(false)},
        {MoveTo(730, 930)},
        {LeftUp(730, 930)},
        {},
    };
    eng::World live;
    eng::InputSystem& liveInput = eng::InputSystem::Install(live);
    liveInput.SetScreenSize({1080, 1920});
    // Started before the first frame, so the recording covers the same frames as `seen`.
    liveInput.StartRecording(9);
    DesktopPointers pointers;
    std::vector<std::string> seen;
    for (const auto& steps : frames) {
        // A new list for each frame keeps earlier events from being pushed again, while `pointers`
        // lives on and carries the gesture across frames.
        Events out;
        for (const Step& step : steps) step(pointers, out);
        // Pushed before Frame, so the touches read after it already include this frame's events.
        for (InputEvent& e : out) liveInput.Push(std::move(e));
        live.Frame(1.0f / 60.0f);
        seen.push_back(Touches(live));
    }
    // The second finger is the first one reflected: 2 * 540 - 650 = 430 and 2 * 960 - 940 = 980.
    EXPECT_EQ(seen[3], "0:1@650.000000,940.000000 1:1@430.000000,980.000000 ");
    // Letting go of Ctrl lifts finger 1 where it last was, while finger 0, which got no event in
    // this frame, is still listed with another phase.
    EXPECT_EQ(seen[5], "0:2@720.000000,930.000000 1:3@360.000000,990.000000 ");

    // Saved as the desktop does on F5, read back as a solution is.
    std::string text = eng::WriteReplay(liveInput.StopRecording());
    eng::Replay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(text, replay, errors)) << errors.front();
    EXPECT_TRUE(eng::CheckReplayInput(replay, errors)) << errors.front();

    eng::World played;
    eng::InputSystem& playedInput = eng::InputSystem::Install(played);
    // Same screen size and, below, the same frame time as the live run, so that only the source of
    // the input differs.
    playedInput.SetScreenSize({1080, 1920});
    playedInput.Play(replay);
    std::vector<std::string> replayed;
    // The player decides when to stop, so the comparison also checks that the replay lasts as many
    // frames as the live run, including the empty last one.
    while (!playedInput.player()->finished()) {
        played.Frame(1.0f / 60.0f);
        replayed.push_back(Touches(played));
    }
    EXPECT_EQ(replayed, seen);
}

}  // namespace
