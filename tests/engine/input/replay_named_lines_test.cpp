// Named replay lines: how they read, where they start, how they are written back, and how
// they turn into the pointer and motion events of the same gesture in pixels when played.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/input/replay.h"
#include "engine/input/replay_builder.h"
#include "engine/input/replay_validator.h"
#include "input_fakes.h"

namespace {

using eng::InputEvent;
using eng::Replay;
using eng::ReplayEvent;
using eng::Vec2;

constexpr const char* kHeader = "pondra-replay/1\nscreen 1080 1920\n";

/// "<frame> <kind> <points> <frames>f" and what else the kind carries, one line a gesture.
std::vector<std::string> Describe(const Replay& replay) {
    std::vector<std::string> lines;
    for (const eng::ReplayGesture& g : replay.gestures) {
        std::ostringstream out;
        out << g.frame << ' ' << eng::GestureName(g.kind);
        // The direction is kept apart from the points because a swipe may have no point at all, as
        // in "swipe left".
        if (g.kind == eng::GestureKind::Swipe) out << ' ' << eng::SwipeDirectionName(g.direction);
        for (size_t i = 0; i < g.points.size(); ++i) {
            out << (i == 0 ? " " : " -> ");
            // Brackets set an object's name apart from a pixel position, so the tables can show
            // which of the two the parser took a place for.
            if (g.points[i].isObject())
                out << '[' << g.points[i].object << ']';
            else
                out << g.points[i].pixel.x << ',' << g.points[i].pixel.y;
        }
        // The same field holds a factor for a pinch (1.8) and signed degrees for a turn (-180).
        if (g.kind == eng::GestureKind::Pinch || g.kind == eng::GestureKind::Turn)
            out << " by " << g.amount;
        if (g.kind == eng::GestureKind::Tilt)
            out << " to " << g.tilt.x << ' ' << g.tilt.y << ' ' << g.tilt.z;
        out << ' ' << g.frames << 'f';
        lines.push_back(out.str());
    }
    return lines;
}

// The lines follow kHeader, and each gesture read from them must give one string in the form made
// by Describe. Waits and pixel events give none.
struct NamedCase {
    const char* lines;
    std::vector<std::string> expected;
    friend void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.lines; }
};

class NamedLines : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedLines, ReadWithTheirStartAndLength) {
    Replay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(std::string(kHeader) + GetParam().lines, replay, errors))
        << errors.front();
    EXPECT_EQ(Describe(replay), GetParam().expected);
}

// Seconds become frames at 60 a second: 0.5 is 30, 2 is 120, 0.75 is 45. A gesture with start s
// and length f has its last event on frame s + f, and the next line starts on s + f + 1: a tap at
// 30 lifts at 31, so the following one starts at 32. A tilt has length 0 and moves the start on by
// one. In the last row the drag ends at 29, later than the pixel lift at 12, so the next tap
// starts at 30: the latest end counts, not that of the line just above.
INSTANTIATE_TEST_SUITE_P(
    Table, NamedLines,
    ::testing::Values(
        NamedCase{"tap Dynamic/Answer2", {"0 tap [Dynamic/Answer2] 1f"}},
        // Each line starts where the one above left off; a wait moves that on.
        NamedCase{"wait 0.5\ntap A\ntap B", {"30 tap [A] 1f", "32 tap [B] 1f"}},
        NamedCase{"30 down 0 1 1\n31 up 0 1 1\ntap A", {"32 tap [A] 1f"}},
        NamedCase{"90 tap A\ntap B", {"90 tap [A] 1f", "92 tap [B] 1f"}},
        NamedCase{"hold Dynamic/Egg 2", {"0 hold [Dynamic/Egg] 120f"}},
        NamedCase{"drag Dynamic/Key -> Dynamic/Lock",
                  {"0 drag [Dynamic/Key] -> [Dynamic/Lock] 29f"}},
        NamedCase{"drag A -> 540,1200 -> B in 0.75", {"0 drag [A] -> 540,1200 -> [B] 45f"}},
        NamedCase{"swipe left\nswipe up Dynamic/Card in 0.5",
                  {"0 swipe left 12f", "13 swipe up [Dynamic/Card] 30f"}},
        NamedCase{"pinch Dynamic/Cat 1.8", {"0 pinch [Dynamic/Cat] by 1.8 42f"}},
        NamedCase{"turn Dynamic/Dial -180", {"0 turn [Dynamic/Dial] by -180 71f"}},
        NamedCase{"shake\nshake 0.5", {"0 shake 12f", "13 shake 30f"}},
        NamedCase{"tilt 0.5 -0.8 0\ntap A", {"0 tilt to 0.5 -0.8 0 0f", "1 tap [A] 1f"}},
        NamedCase{"tap \"/Canvas/Hud/Hint Button\"", {"0 tap [/Canvas/Hud/Hint Button] 1f"}},
        // A second finger while a drag goes on, then the next line after both.
        NamedCase{"drag A -> B\n10 down 1 5 5\n12 up 1 5 5\ntap C",
                  {"0 drag [A] -> [B] 29f", "30 tap [C] 1f"}}));

TEST(NamedLinesEnd, AnEndWithoutAFrameEndsWhereTheLinesAboveLeftOff) {
    Replay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(std::string(kHeader) + "tap A\nwait 1\nend", replay, errors));
    // The tap takes frames 0 and 1, so the wait counts from 2, and 2 + 60 gives 62.
    EXPECT_EQ(replay.endFrame, 62);
    Replay open;
    ASSERT_TRUE(eng::ParseReplay(std::string(kHeader) + "drag A -> B", open, errors));
    EXPECT_EQ(open.LastFrame(), 29);  // the frame of the drag's last event, the lift
}

struct BadNamedLine {
    const char* line;  // on line 3
    const char* expected;
    friend void PrintTo(const BadNamedLine& c, std::ostream* os) { *os << c.line; }
};

class NamedLineErrors : public ::testing::TestWithParam<BadNamedLine> {};

TEST_P(NamedLineErrors, NameTheLineAndTheReason) {
    Replay replay;
    std::vector<std::string> errors;
    EXPECT_FALSE(eng::ParseReplay(std::string(kHeader) + GetParam().line + "\n", replay, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("line 3: ") + GetParam().expected);
}

// The limits differ by kind: a hold needs more than 0 seconds, while a wait may be 0. A drag needs
// at least 2 frames, and 0.01 s is only 0.6 of one; the 0.034 in the message is 2 / 60 rounded up,
// so that typing it really gives enough. "wait" refuses a frame, while "down" must have one.
INSTANTIATE_TEST_SUITE_P(
    Table, NamedLineErrors,
    ::testing::Values(
        BadNamedLine{"tap", "expected tap <at> (<at> is an object's name or <x>,<y>)"},
        BadNamedLine{"tap ->", "expected an object's name or <x>,<y> where \"->\" is"},
        BadNamedLine{"hold A",
                     "expected hold <at> <seconds> (<at> is an object's name or <x>,<y>)"},
        BadNamedLine{"hold A 0", "\"0\" is not a number of seconds (above 0)"},
        BadNamedLine{"drag A B",
                     "expected drag <at> -> <at> [-> <at> ...] [in <seconds>] (<at> is "
                     "an object's name or <x>,<y>)"},
        BadNamedLine{"drag A -> B in 0.01", "\"in\" needs at least 2 frames (0.034 s)"},
        BadNamedLine{"swipe sideways",
                     "expected swipe left|right|up|down [<at>] [in <seconds>] "
                     "(<at> is an object's name or <x>,<y>)"},
        BadNamedLine{"pinch A 0", "\"0\" is not a factor above 0"},
        BadNamedLine{"turn A 0", "\"0\" is not a turn in degrees (not 0, at most 3600 either way)"},
        BadNamedLine{"tilt 1 2", "expected tilt <x> <y> <z>"},
        BadNamedLine{"tap \"Dynamic/Key", "a name in double quotes is not closed"},
        BadNamedLine{"wait -1", "\"-1\" is not a number of seconds (from 0)"},
        BadNamedLine{"30 wait 1", "\"wait\" counts from the line above and takes no frame"},
        BadNamedLine{"down 0 1 1", "\"down\" lines start with their frame: <frame> down ..."}));

TEST(NamedLinesOrder, ALineNeverStartsBeforeTheLineAbove) {
    Replay replay;
    std::vector<std::string> errors;
    EXPECT_FALSE(
        eng::ParseReplay(std::string(kHeader) + "wait 1\ntap A\n20 tap B\n", replay, errors));
    EXPECT_EQ(errors,
              std::vector<std::string>{
                  "line 5: frame 20 comes before frame 60 of line 4: frames never go back"});
}

TEST(NamedLinesWriting, ReadsBackTheSameAndAsAPersonWouldWriteIt) {
    Replay replay;
    replay.screen = Vec2{1080, 1920};
    // Fills in what all gestures share. A kind that carries more, such as the factor of a pinch,
    // has it set afterwards.
    auto gesture = [](int64_t frame, eng::GestureKind kind, std::vector<eng::ReplayPoint> points,
                      int64_t frames) {
        eng::ReplayGesture g;
        g.frame = frame;
        g.kind = kind;
        g.points = std::move(points);
        g.frames = frames;
        return g;
    };
    using eng::ReplayPoint;
    replay.Add(gesture(30, eng::GestureKind::Tap, {ReplayPoint::Object("Dynamic/Answer2")}, 1));
    // Starts on 32, right where the tap at 30 leaves off, so it is written with neither a frame
    // nor a wait. Its 29 frames are the usual length of such a drag, so "in" is left out as well.
    replay.Add(gesture(32, eng::GestureKind::Drag,
                       {ReplayPoint::Object("Dynamic/Key"), ReplayPoint::Object("Static/Big Lock")},
                       29));
    // The drag runs to frame 61, so the next line would start on 62. Getting to 100 takes 38
    // frames, or 0.633 s, written as "wait 0.63": 0.63 * 60 is 37.8, which rounds back to 38. In
    // the same way the hold of 7 frames becomes 0.12, since 7.2 rounds to 7.
    replay.Add(gesture(100, eng::GestureKind::Hold, {ReplayPoint::Pixel({540, 960.5f})}, 7));
    eng::ReplayGesture pinch =
        gesture(100, eng::GestureKind::Pinch, {ReplayPoint::Object("Dynamic/Cat")}, 50);
    pinch.amount = 1.8f;
    replay.Add(pinch);
    // Added after the gestures but played during the drag (32 to 61), so these lines are written
    // between the drag and the hold, with their frames.
    replay.Add(40, InputEvent::PointerDown(1, {10, 20}));
    replay.Add(41, InputEvent::PointerUp(1, {10, 20}));
    replay.endFrame = 200;

    const std::string text = eng::WriteReplay(replay);
    // The whole text is compared, so any change in how waits, lengths or quotes are chosen shows
    // here. The name with a space must be quoted, or it would be read as two words.
    EXPECT_EQ(text,
              "pondra-replay/1\n"
              "screen 1080 1920\n"
              "wait 0.5\n"
              "tap Dynamic/Answer2\n"
              "drag Dynamic/Key -> \"Static/Big Lock\"\n"
              "40 down 1 10 20\n"
              "41 up 1 10 20\n"
              "wait 0.63\n"
              "hold 540,960.5 0.12\n"
              "100 pinch Dynamic/Cat 1.8 in 0.83\n"
              "200 end\n");
    Replay back;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(text, back, errors)) << errors.front();
    // Covers start and length in frames, so rounding seconds to two decimals must not shift or
    // stretch a gesture.
    EXPECT_EQ(back.gestures, replay.gestures);
    EXPECT_EQ(back.events, replay.events);
    EXPECT_EQ(back.endFrame, replay.endFrame);
}

TEST(NamedLinesChecks, AGestureHoldingAFingerClashesWithAPixelPress) {
    Replay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(std::string(kHeader) + "drag A -> B\n5 down 0 1 1\n9 up 0 1 1\n",
                                 replay, errors));
    EXPECT_FALSE(eng::CheckReplayInput(replay, errors, "x.replay"));
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "x.replay:4: pointer 0 goes down again without going up (down since line 3)",
                  "x.replay:3: pointer 0 goes up but is not down"}));
}

// ----- Playing named lines ------------------------------------------------------------

/// Objects at fixed screen pixels; the tests move them between frames.
class FakeTargets : public eng::IReplayTargets {
  public:
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, Vec2, std::less<>> at;
    // On failure `screen` is left as it was and `reason` is filled in; the player puts that text
    // at the end of its own error message.
    bool Locate(std::string_view name, Vec2& screen, std::string& reason) const override {
        auto it = at.find(name);
        if (it == at.end()) {
            reason = "not in this test's scene";
            return false;
        }
        screen = it->second;
        return true;
    }
    std::string NameAt(Vec2, std::string_view) const override { return {}; }
};

class NamedPlayback : public input_test::InputFixture {
  protected:
    void SetUp() override {
        // Pixel positions are scaled from the replay's screen to this one. With the default
        // "screen 1080 1920" line the two are equal and positions stay as written.
        system.SetScreenSize({1080, 1920});
        world.ProvideService<eng::IReplayTargets>(&targets);
    }
    void TearDown() override { world.WithdrawService<eng::IReplayTargets>(&targets); }

    /// Plays `lines` to the end and returns what the input system took in.
    Replay PlayAndRecord(const std::string& lines, const char* screen = "screen 1080 1920\n") {
        Replay replay;
        std::vector<std::string> errors;
        // An EXPECT rather than an ASSERT, because GoogleTest's fatal checks return without a
        // value and cannot be used in a function that returns one.
        EXPECT_TRUE(eng::ParseReplay(std::string("pondra-replay/1\n") + screen + lines, replay,
                                     errors, "named.replay"))
            << errors.front();
        system.Play(replay);
        // Recording starts before the first frame is run, so events of frame 0 are taken in too
        // and the recorded frames match those of the replay.
        system.StartRecording();
        // The limit of 1000 frames keeps a replay that never finishes from hanging the test. A
        // longer one would be cut off there, so the lines under test must stay below it.
        for (int i = 0; i < 1000 && !system.player()->finished(); ++i) {
            Frame();
            // Runs after frame 0 and before frame 1, so a name looked up when playing starts and
            // one looked up when its line comes give different positions.
            if (i == 0 && moveLockAfterFirstFrame) targets.at["Lock"] = {700, 300};
        }
        return system.StopRecording();
    }

    FakeTargets targets;
    bool moveLockAfterFirstFrame = false;
};

TEST_F(NamedPlayback, NamedLinesGiveTheEventsOfTheSameGestureInPixels) {
    targets.at = {{"Key", {300, 400}}, {"Lock", {700, 1500}}};
    Replay played = PlayAndRecord("tap Key\ndrag Key -> Lock -> 100,100\nwait 0.1\nshake\n");

    Replay pixels;
    eng::AppendTap(pixels, 0, {300, 400});
    const Vec2 path[] = {{300, 400}, {700, 1500}, {100, 100}};
    // The tap takes frames 0 and 1, so the drag starts on 2. It lasts 47 frames and lifts on 49,
    // and the returned value is the next free frame, 50.
    EXPECT_EQ(eng::AppendPath(pixels, 2, path, 36, 10), 2 + 47 + 1);
    // The wait of 0.1 s is 6 frames, so the shake starts on 50 + 6 = 56.
    eng::AppendShake(pixels, 56, 12, 1.5f, {0, -1, 0});
    EXPECT_EQ(played.events, pixels.events);
}

TEST_F(NamedPlayback, AnObjectIsLookedUpWhenItsLineComesNotBefore) {
    targets.at = {{"Key", {300, 400}}, {"Lock", {700, 1500}}};
    moveLockAfterFirstFrame = true;
    Replay played = PlayAndRecord("tap Key\ntap Lock\n");
    ASSERT_EQ(played.events.size(), 4u);
    // The second tap starts on frame 2, after "Lock" has moved from (700, 1500) to (700, 300), so
    // it must press the new place. Index 2 is its press, since each tap gives a press and a lift.
    EXPECT_EQ(played.events[2], (ReplayEvent{2, InputEvent::PointerDown(0, {700, 300})}));
}

TEST_F(NamedPlayback, PixelPlacesAreScaledToThePlayScreenAndObjectsAreNot) {
    targets.at = {{"Key", {300, 400}}};
    Replay played = PlayAndRecord("tap 100,200\ntap Key\n", "screen 540 960\n");
    ASSERT_EQ(played.events.size(), 4u);
    // The replay was made for 540 by 960 and plays on 1080 by 1920, so (100, 200) doubles to (200,
    // 400). A located object is already in pixels of the play screen, and scaling it as well would
    // miss it.
    EXPECT_EQ(played.events[0].event, InputEvent::PointerDown(0, {200, 400}));
    EXPECT_EQ(played.events[2].event, InputEvent::PointerDown(0, {300, 400}));
}

TEST_F(NamedPlayback, GesturesAreSizedFromTheScreen) {
    targets.at = {{"Cat", {540, 960}}};
    // A swipe travels 30% of the shorter side, a pinch starts 15% of it wide, a turn circles
    // at 12% of it.
    Replay swipe = PlayAndRecord("swipe left\n");
    // The shorter side is 1080, so the swipe travels 324 px. Without a place given it starts in
    // the middle of the screen.
    EXPECT_EQ(swipe.events.back().event, InputEvent::PointerUp(0, {540 - 324, 960}));

    Replay pinch = PlayAndRecord("pinch Cat 2\n");
    // Guards the indexing below: the first two events are the presses of the two fingers, and the
    // last two are their lifts.
    ASSERT_GE(pinch.events.size(), 4u);
    // 15% of 1080 is 162 px between the fingers at the start, and the factor 2 makes it 324 at the
    // end.
    EXPECT_FLOAT_EQ(Vec2::Distance(pinch.events[0].event.position, pinch.events[1].event.position),
                    162.0f);
    const size_t n = pinch.events.size();
    EXPECT_FLOAT_EQ(
        Vec2::Distance(pinch.events[n - 2].event.position, pinch.events[n - 1].event.position),
        324.0f);

    Replay turn = PlayAndRecord("turn Cat 90\n");
    // The turn starts to the right of the object, at 12% of 1080 = 129.6 px. The checks allow a
    // small error because the points on the circle are computed in floating point.
    EXPECT_NEAR(turn.events.front().event.position.x, 540.0f + 129.6f, 0.01f);
    EXPECT_NEAR(turn.events.front().event.position.y, 960.0f, 0.01f);
    // Holds for the events between as well: a finger cutting across instead of following the
    // circle would come closer to the centre.
    for (const ReplayEvent& e : turn.events)
        EXPECT_NEAR(Vec2::Distance(e.event.position, {540, 960}), 129.6f, 0.01f);
    EXPECT_NEAR(turn.events.back().event.position.x, 540.0f, 0.01f);
    EXPECT_NEAR(turn.events.back().event.position.y, 960.0f - 129.6f, 0.01f);  // up the screen
}

TEST_F(NamedPlayback, ANameThatFindsNothingPlaysNothingAndSaysWhere) {
    targets.at = {{"Key", {300, 400}}};
    Replay played = PlayAndRecord("tap Ghost\ndrag Ghost -> Key\ntap Key\n");
    // Failed lines keep their time: the tap would take frames 0 and 1 and the drag 2 to 31, so
    // "tap Key" still starts on 32. The drag sends nothing at all, although its other end can be
    // found.
    EXPECT_EQ(played.events,
              (std::vector<ReplayEvent>{{32, InputEvent::PointerDown(0, {300, 400})},
                                        {33, InputEvent::PointerUp(0, {300, 400})}}));
    EXPECT_EQ(system.player()->errors(),
              (std::vector<std::string>{"named.replay:3: tap Ghost: not in this test's scene",
                                        "named.replay:4: drag Ghost: not in this test's scene"}));
}

TEST_F(NamedPlayback, WithoutAnythingToAimAtANamedLineIsAnError) {
    // TearDown withdraws the same service once more, so withdrawing one that is already gone has
    // to be accepted.
    world.WithdrawService<eng::IReplayTargets>(&targets);
    PlayAndRecord("tap Key\n");
    ASSERT_EQ(system.player()->errors().size(), 1u);
    EXPECT_EQ(system.player()->errors()[0],
              "named.replay:3: tap Key: nothing here looks names up (no scene to aim at)");
}

}  // namespace
