// Tracks over the arm skeleton: poses at times, loops and single passes, queues with
// delays, events once per pass, completion, time scale and refused requests.
#include <cmath>
#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/anim/animation_state.h"
#include "engine/core/log.h"

namespace {

using eng::Vec2;

// Each test starts animations on a fresh state, moves time on with Update and then checks poses,
// track fields or the log. Two listeners write completions and events into that one log in the
// order they arrive, so tests can compare whole sequences. Poses are not kept up to date by
// Update: Pose or Hand must be called to apply the tracks first. Tests that play several
// animations clear the log between them when they count entries.
class AnimationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data);
        state.AddCompleteListener(
            [this](int, const std::string& name) { log.push_back("complete:" + name); });
        state.AddEventListener([this](int, const std::string&, const eng::AnimationEvent& e) {
            log.push_back(e.name);
        });
    }

    // Starting from the set-up pose removes what an earlier Apply left behind, so only channels
    // keyed by the current tracks differ from it. The world transforms are worked out last, from
    // the finished local ones.
    void Pose() {
        pose.SetToSetupPose();
        state.Apply(pose);
        pose.UpdateWorld();
    }
    // Poses first, then maps the hand bone's own origin into skeleton space, so callers need no
    // separate Pose call.
    Vec2 Hand() {
        Pose();
        return pose.BoneToSkeleton(data->FindBone("hand")).Apply({0, 0});
    }
    float Time() const { return state.GetCurrent(0)->time; }

    // Must stay declared before state and pose: members are initialised in declaration order, and
    // both are built from it.
    std::shared_ptr<const eng::SkeletonData> data = anim_test::ArmSkeleton();
    eng::AnimationState state{data};
    eng::SkeletonPose pose{data};
    std::vector<std::string> log;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The hand circles the arm's base at (1, 0) with radius one: 0 degrees gives (2, 0) and 90 degrees
// gives (1, 1).
Vec2 HandAtAngle(float degrees) {
    float r = degrees * eng::kDeg2Rad;
    return {1.0f + std::cos(r), std::sin(r)};
}

struct PoseCase {
    const char* animation;
    bool loop;
    float time;
    float armDegrees;
};

TEST_F(AnimationStateTest, PoseFollowsTheKeysAtEachTime) {
    const PoseCase cases[] = {
        {"swing", false, 0.0f, 0.0f},  {"swing", false, 0.5f, 45.0f},
        {"swing", false, 1.0f, 90.0f}, {"swing", false, 3.0f, 90.0f},  // held at the end
        {"swing", true, 1.0f, 0.0f},   {"swing", true, 1.25f, 22.5f},  // wrapped round
        {"eased", false, 0.5f, 22.5f},  // InQuad: a quarter of the way at half time
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + (c.loop ? " looping" : " once") + " at " +
                     std::to_string(c.time));
        ASSERT_TRUE(state.SetAnimation(0, c.animation, c.loop));
        state.Update(c.time);
        ExpectNear(Hand(), HandAtAngle(c.armDegrees));
    }
}

// At 0.3 the look has changed at its 0.25 key, alpha has run from 1 down to 0.7, and the stepped
// position still holds its first key. At 0.6 both keys at 0.5 have passed. Position keys add to
// the set-up position, so [0, 1] puts the arm at (1, 1).
TEST_F(AnimationStateTest, VisibilityLooksAndSteppedKeysJumpAndAlphaBlends) {
    int hand = data->FindPart("hand"), body = data->FindPart("body");
    state.SetAnimation(0, "blink", false);
    state.Update(0.3f);
    Pose();
    EXPECT_TRUE(pose.part(hand).visible);
    EXPECT_EQ(pose.part(hand).look, data->parts[hand].FindLook("green"));
    ExpectNear(pose.BoneToSkeleton(data->FindBone("arm")).Apply({0, 0}), {1, 0});  // not yet
    EXPECT_NEAR(pose.part(body).color.a, 0.7f, 1e-4f);

    state.Update(0.3f);
    Pose();
    EXPECT_FALSE(pose.part(hand).visible);
    ExpectNear(pose.BoneToSkeleton(data->FindBone("arm")).Apply({0, 0}), {1, 1});
}

TEST_F(AnimationStateTest, ChannelsNotKeyedKeepTheSetUpPose) {
    state.SetAnimation(0, "short", false);
    state.Update(0.25f);
    Pose();
    // Scaling acts about the hand's own origin, which is the point measured, so it stays at the
    // arm's tip.
    ExpectNear(Hand(), {2, 0});  // "short" only scales the hand
    EXPECT_NEAR(pose.bone(data->FindBone("hand")).scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(pose.bone(data->FindBone("arm")).rotation, 0.0f, 1e-5f);
}

// The loop runs 2.25 seconds in all, which ends two passes and leaves 0.25 of the third. The
// single pass ends within its first update, and the five seconds after that must not complete it
// again.
TEST_F(AnimationStateTest, LoopCompletesEveryPassWhileOnceCompletesOnceAndHolds) {
    state.SetAnimation(0, "swing", true);
    state.Update(1.25f);
    EXPECT_NEAR(Time(), 0.25f, 1e-5f);
    EXPECT_EQ(state.GetCurrent(0)->passes, 1);
    state.Update(1.0f);
    EXPECT_EQ(state.GetCurrent(0)->passes, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete:swing"), 2);

    log.clear();
    state.SetAnimation(0, "swing", false);
    state.Update(1.25f);
    state.Update(5.0f);
    EXPECT_TRUE(state.GetCurrent(0)->finished);
    EXPECT_FLOAT_EQ(Time(), 1.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete:swing"), 1);
    EXPECT_EQ(state.CurrentName(0), "swing");  // a finished animation is still the current one
}

// 2.6 seconds cover two full passes and 0.6 of a third, so the list ends with a third "half" but
// no third completion. At each wrap the completion comes before the next pass's "start". Stopping
// well past 0.5 keeps the summed rounding of 26 small steps from changing the result.
TEST_F(AnimationStateTest, EventsFireOncePerPassWhateverTheFrameSize) {
    const std::vector<std::string> expected = {"start", "half",           "complete:swing", "start",
                                               "half",  "complete:swing", "start",          "half"};
    state.SetAnimation(0, "swing", true);
    for (int i = 0; i < 26; ++i) state.Update(0.1f);  // 2.6 s in small frames
    EXPECT_EQ(log, expected);

    log.clear();
    state.SetAnimation(0, "swing", true);
    state.Update(2.6f);  // the same in one long frame
    EXPECT_EQ(log, expected);
}

// The event sits exactly on the 0.25 duration, where it could be missed or fired twice. One
// looping second holds four passes, and the last of them ends right at the update's end and still
// counts.
TEST_F(AnimationStateTest, EventAtTheEndFiresOnceForASinglePassAndEachLoop) {
    state.SetAnimation(0, "short", false);
    for (int i = 0; i < 10; ++i) state.Update(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1);

    log.clear();
    state.SetAnimation(0, "short", true);
    state.Update(1.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 4);
}

TEST_F(AnimationStateTest, EventCarriesItsValue) {
    std::string value;
    state.AddEventListener(
        [&](int track, const std::string& animation, const eng::AnimationEvent& e) {
            if (e.name == "half") value = std::to_string(track) + " " + animation + " " + e.value;
        });
    state.SetAnimation(0, "swing", false);
    state.Update(0.6f);
    EXPECT_EQ(value, "0 swing mid");
}

// A loop has no end of its own, so the queued animation takes over when the current pass ends. At
// 0.8 it still waits; at 1.1 the 0.1 left over is already played into "short".
TEST_F(AnimationStateTest, QueuedAnimationWaitsForTheEndOfTheLoopInProgress) {
    state.SetAnimation(0, "swing", true);
    state.Update(0.3f);
    ASSERT_TRUE(state.AddAnimation(0, "short", false));
    state.Update(0.5f);
    EXPECT_EQ(state.CurrentName(0), "swing");
    EXPECT_EQ(state.QueuedCount(0), 1u);
    state.Update(0.3f);  // the pass ends at 1.0, 0.1 s into "short"
    EXPECT_EQ(state.CurrentName(0), "short");
    EXPECT_NEAR(Time(), 0.1f, 1e-5f);
    EXPECT_EQ(state.QueuedCount(0), 0u);
}

TEST_F(AnimationStateTest, QueuedDelayCountsFromTheEndAndTheLastPoseHolds) {
    state.SetAnimation(0, "swing", false);
    state.AddAnimation(0, "eased", true, 0.5f);
    state.Update(1.2f);
    EXPECT_EQ(state.CurrentName(0), "swing");
    ExpectNear(Hand(), HandAtAngle(90));  // holding the end while the delay runs
    state.Update(0.4f);                   // 0.6 s after the end
    EXPECT_EQ(state.CurrentName(0), "eased");
    EXPECT_NEAR(Time(), 0.1f, 1e-5f);
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST_F(AnimationStateTest, QueueAfterAFinishedOrEmptyTrack) {
    state.AddAnimation(0, "swing", false);
    EXPECT_EQ(state.CurrentName(0), "swing");  // an empty track starts it at once

    state.Update(2.0f);
    ASSERT_TRUE(state.GetCurrent(0)->finished);
    // The track finished a second ago, so a delay counted from that end would be over already. It
    // runs from the request instead: 0.1 is too early, 0.25 is enough.
    state.AddAnimation(0, "short", false, 0.2f);
    state.Update(0.1f);
    EXPECT_EQ(state.CurrentName(0), "swing");
    state.Update(0.15f);
    EXPECT_EQ(state.CurrentName(0), "short");
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndRestarts) {
    state.SetAnimation(0, "swing", true);
    state.AddAnimation(0, "short", false);
    state.AddAnimation(0, "eased", false);
    state.Update(0.4f);
    state.SetAnimation(0, "swing", false);
    EXPECT_EQ(state.QueuedCount(0), 0u);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    // Long enough for either dropped animation to have taken over had it still been queued.
    state.Update(3.0f);
    EXPECT_EQ(state.CurrentName(0), "swing");
}

TEST_F(AnimationStateTest, TimeScaleMultipliesAndZeroHolds) {
    state.SetAnimation(0, "swing", false);
    state.SetTimeScale(2.0f);
    state.Update(0.2f);
    EXPECT_NEAR(Time(), 0.4f, 1e-5f);
    state.SetTimeScale(0.0f);
    state.Update(0.5f);
    EXPECT_NEAR(Time(), 0.4f, 1e-5f);
    // A negative scale is stored as zero, so time cannot run backwards.
    state.SetTimeScale(-3.0f);
    EXPECT_EQ(state.timeScale(), 0.0f);
}

// Both tracks key the arm's rotation at 0.5 seconds: 45 degrees from "swing", 22.5 from "eased".
// Clearing track 1 shows the lower track again without another Update, because Hand applies the
// tracks anew.
TEST_F(AnimationStateTest, HigherTrackOverridesWhatItKeys) {
    state.SetAnimation(0, "swing", false);
    state.SetAnimation(1, "eased", false);
    state.Update(0.5f);
    ExpectNear(Hand(), HandAtAngle(22.5f));  // track 1's rotation wins
    state.ClearTrack(1);
    ExpectNear(Hand(), HandAtAngle(45.0f));
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreRefusedAndTheTrackGoesOn) {
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    state.SetAnimation(0, "swing", true);
    EXPECT_FALSE(state.SetAnimation(0, "nope", true));
    EXPECT_FALSE(state.AddAnimation(0, "nope", true));
    EXPECT_FALSE(state.SetAnimation(eng::AnimationState::kMaxTracks, "swing", true));
    EXPECT_FALSE(state.SetAnimation(-1, "swing", true));
    eng::AnimationState empty;
    EXPECT_FALSE(empty.SetAnimation(0, "swing", true));
    // The sink writes to the local lines vector, so the previous one is put back before the fatal
    // assertion below could leave the test.
    eng::Log::SetSink(previous);

    EXPECT_EQ(state.CurrentName(0), "swing");
    EXPECT_EQ(state.QueuedCount(0), 0u);
    // One line for each refused call, in call order: index 0 is the unknown name and index 2 the
    // track number just past the last valid one.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("no animation \"nope\""), std::string::npos);
    EXPECT_NE(lines[2].find("track 8"), std::string::npos);
}

// The completion listener replaces the track while Update is still reporting it, and the new
// animation must survive that call. After removal, another second brings "swing" to its end, yet
// calls stays at 1.
TEST_F(AnimationStateTest, ListenersMayChangeTracksAndUnsubscribe) {
    int calls = 0;
    int id = state.AddCompleteListener([&](int track, const std::string& name) {
        ++calls;
        if (name == "short") state.SetAnimation(track, "swing", true);
    });
    state.SetAnimation(0, "short", false);
    state.Update(0.3f);
    EXPECT_EQ(state.CurrentName(0), "swing");
    EXPECT_FALSE(state.GetCurrent(0)->finished);
    state.RemoveListener(id);
    state.Update(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
