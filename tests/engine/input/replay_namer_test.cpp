// A recording becomes named lines where its presses land on objects, and stays in pixels
// where they do not (nothing there, two fingers at once, a press cut short).
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/replay_namer.h"

namespace {

using eng::Rect;
using eng::Replay;
using eng::Vec2;

/// Named screen boxes, the first listed on top; `skip` passes one over as a carried piece.
class BoxTargets : public eng::IReplayTargets {
  public:
    struct Box {
        std::string name;
        Rect area;  // screen pixels
    };
    std::vector<Box> boxes;
    bool Locate(std::string_view, Vec2&, std::string&) const override { return false; }
    std::string NameAt(Vec2 at, std::string_view skip) const override {
        for (const Box& b : boxes)
            if (b.name != skip && b.area.Contains(at)) return b.name;
        return {};
    }
};

Replay Recording(const std::string& lines) {
    Replay replay;
    std::vector<std::string> errors;
    EXPECT_TRUE(
        eng::ParseReplay("pondra-replay/1\nscreen 540 960\n# recorded\n" + lines, replay, errors))
        << errors.front();
    return replay;
}

/// Plays the recording's frames past the namer the way a level run does.
std::string Named(const Replay& recorded, const BoxTargets& targets, bool waypoints = true,
                  size_t* kept = nullptr) {
    // The recording was made on half the play screen: places are looked up at twice the size.
    eng::ReplayNamer namer(recorded, {1080, 1920});
    for (int64_t frame = 0; frame <= recorded.LastFrame(); ++frame) namer.Observe(frame, targets);
    if (kept) *kept = namer.keptCount();
    return eng::WriteReplay(namer.Result(waypoints));
}

class ReplayNamerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        targets.boxes = {{"Dynamic/Key", {100, 100, 100, 100}},
                         {"Dynamic/Door", {500, 100, 100, 100}},
                         {"Dynamic/Lock", {900, 100, 100, 100}},
                         {"Dynamic/Egg", {100, 1000, 200, 200}}};
    }
    BoxTargets targets;
};

TEST_F(ReplayNamerTest, PressesOnObjectsBecomeTapsHoldsAndDrags) {
    Replay recorded = Recording(
        "30 down 0 75 75\n32 up 0 76 75\n"        // a quick press on the key
        "60 down 0 100 550\n150 up 0 101 551\n"   // a long one on the egg
        "200 down 0 75 75\n201 move 0 275 75\n"   // the key carried over the door
        "202 move 0 475 75\n210 up 0 475 75\n"    // to the lock
        "300 down 0 75 75\n301 move 0 300 700\n"  // the key put down on nothing
        "305 up 0 300 700\n"
        "400 end\n");
    size_t kept = 99;
    EXPECT_EQ(Named(recorded, targets, true, &kept),
              "pondra-replay/1\n"
              "screen 540 960\n"
              "# recorded\n"
              "wait 0.5\n"
              "tap Dynamic/Key\n"
              "wait 0.47\n"
              "hold Dynamic/Egg 1.5\n"
              "wait 0.82\n"
              "drag Dynamic/Key -> Dynamic/Door -> Dynamic/Lock in 0.17\n"
              "wait 1.48\n"
              "drag Dynamic/Key -> 300,700 in 0.08\n"
              "400 end\n");
    EXPECT_EQ(kept, 0u);
    // Without the places passed on the way, a drag is named by its ends.
    EXPECT_NE(Named(recorded, targets, false).find("drag Dynamic/Key -> Dynamic/Lock in 0.17\n"),
              std::string::npos);
}

TEST_F(ReplayNamerTest, PressesThatCannotBeNamedKeepTheirPixels) {
    Replay recorded = Recording(
        "10 move 0 300 300\n"                   // a mouse hovering
        "20 down 0 300 300\n22 up 0 300 300\n"  // a press on nothing
        "40 down 0 75 75\n41 down 1 275 75\n"   // two fingers at once
        "45 up 1 275 75\n46 up 0 75 75\n"
        "60 down 0 75 75\n61 focus lost\n"  // cut short by a lost focus
        "70 end\n");
    size_t kept = 0;
    const std::string named = Named(recorded, targets, true, &kept);
    EXPECT_EQ(kept, 4u);
    Replay back;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(named, back, errors)) << errors.front();
    EXPECT_TRUE(back.gestures.empty()) << named;
    EXPECT_EQ(back.events, recorded.events);
}

TEST_F(ReplayNamerTest, ADragThatEndsOnNothingElseKeepsThePlaceItEnded) {
    // Round inside the dial: naming its end after its start would lose the turn.
    targets.boxes = {{"Dynamic/Dial", {0, 0, 1080, 1920}}};
    Replay recorded = Recording(
        "5 down 0 270 380\n6 move 0 300 480\n7 move 0 240 480\n"
        "8 up 0 240 480\n");
    EXPECT_NE(Named(recorded, targets).find("drag Dynamic/Dial -> 240,480 in 0.05\n"),
              std::string::npos);
}

TEST_F(ReplayNamerTest, APressStillHeldWhenTheRecordingEndsIsHeldPastIt) {
    // The run stopped at the win while the finger was still on the egg: the named hold goes
    // on for half a second more, so the win still comes before the lift.
    Replay recorded = Recording("30 down 0 100 550\n150 end\n");
    EXPECT_EQ(Named(recorded, targets),
              "pondra-replay/1\nscreen 540 960\n# recorded\nwait 0.5\nhold Dynamic/Egg 2.5\n"
              "180 end\n");
}

}  // namespace
