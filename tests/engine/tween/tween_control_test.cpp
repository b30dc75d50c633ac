// Controlling tweens: loops, cancelling, callback order, the time scale and dying targets.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace {

using tween_test::kFrame;
using tween_test::Tint;
using tween_test::TweenFixture;

// ----- Loops --------------------------------------------------------------------------------

struct LoopCase {
    // Passed to SetLoops together with the count. Restart plays every round from 0 to 1, while
    // Yoyo turns round on each second play.
    eng::LoopType type;
    int loops;
    // Each play lasts 0.5 s, which is 30 frames, so the expected frame is 30 times loops: 2 plays
    // end on frame 60 and 3 on frame 90.
    uint64_t completeFrame;
    // Restart ends on 1 whatever the count. Yoyo ends where its last play was heading: back on 0
    // after 2 plays, on 1 after 3.
    float finalValue;
    float valueAtFrame39;  // 0.3 of the way into the second play
};

class LoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// Samples the value once inside the second play, then runs far past the end. Frame 39 is 9 frames
// into that play, 9 / 30 = 0.3, so Restart reads 0.3 and Yoyo, on its way back, 1 - 0.3 = 0.7.
TEST_P(LoopTest, PlaysItsCountAndEndsWhereTheLastPlayEnds) {
    const LoopCase& c = GetParam();
    // Starts outside the tweened range, so a callback that never ran can't pass for a valid value.
    float value = -1.0f;
    uint64_t completedAt = 0;
    tweens.Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completedAt = frame(); });
    RunFrames(39);
    EXPECT_NEAR(value, c.valueAtFrame39, 1e-4f);
    // Goes on to frame 239, well beyond the longest case at 90. A loop that played once too often
    // would move completedAt or the final value.
    RunFrames(200);
    EXPECT_EQ(completedAt, c.completeFrame);
    EXPECT_EQ(value, c.finalValue);
}

INSTANTIATE_TEST_SUITE_P(Counts, LoopTest,
                         ::testing::Values(LoopCase{eng::LoopType::Restart, 2, 60, 1.0f, 0.3f},
                                           LoopCase{eng::LoopType::Restart, 3, 90, 1.0f, 0.3f},
                                           LoopCase{eng::LoopType::Yoyo, 2, 60, 0.0f, 0.7f},
                                           LoopCase{eng::LoopType::Yoyo, 3, 90, 1.0f, 0.7f}));

// A count of -1 never finishes by itself, so OnComplete may fire only through Cancel(true). That
// call must put the value on the tween's end, 1, and not on 0 where a yoyo play may also stop.
TEST_F(TweenFixture, EndlessLoopRunsUntilCancelledAndCompletesOnTarget) {
    float value = -1.0f;
    int completions = 0;
    eng::Tween loop = tweens.Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                          .SetLoops(-1, eng::LoopType::Yoyo)
                          .OnComplete([&] { ++completions; });
    // 600 frames are 20 whole plays of 30 frames. An even number of plays leaves the yoyo heading
    // forward again, and 15 more frames take it to 15 / 30 = 0.5.
    RunFrames(600 + 15);  // ten seconds and a quarter of a play
    EXPECT_TRUE(loop.IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    loop.Cancel(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loop.IsActive());
}

// ----- Cancelling ---------------------------------------------------------------------------

class CancelTest : public TweenFixture, public ::testing::WithParamInterface<bool> {};

// The parameter is the complete flag of Cancel. Half way through a one second move from 0 to 10, a
// plain cancel leaves x at 5 with no callback, and a completing one jumps to 10 and calls
// OnComplete once.
TEST_P(CancelTest, CancelByTargetStopsOrCompletesOnlyItsTweens) {
    const bool complete = GetParam();
    auto* other = world.CreateObject("other");
    int completions = 0;
    tweens.MoveXTo(*object, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    tweens.MoveXTo(*other, 10.0f, 1.0f);
    RunFrames(30);
    tweens.Cancel(*object, complete);
    EXPECT_FALSE(tweens.IsTweening(*object));
    EXPECT_TRUE(tweens.IsTweening(*other));
    EXPECT_EQ(completions, complete ? 1 : 0);
    // Kept so that the check after the next 60 frames compares with the very position the cancel
    // left behind.
    float x = object->transform().position().x;
    EXPECT_EQ(x, complete ? 10.0f : 5.0f);
    // The other object's tween needs only 30 more frames, so this both lets it land on 10 and
    // gives a cancelled tween time to move again if it were still running.
    RunFrames(60);
    EXPECT_EQ(object->transform().position().x, x) << "went on after being cancelled";
    EXPECT_EQ(completions, complete ? 1 : 0);
    EXPECT_EQ(other->transform().position().x, 10.0f);
}

TEST_P(CancelTest, AnObjectMatchesTheTweensOfItsComponents) {
    auto* tint = object->AddComponent<Tint>();
    tweens.AlphaTo(*tint, 0.0f, 1.0f);
    tweens.ScaleTo(*object, 2.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(*tint));
    EXPECT_TRUE(tweens.IsTweening(*object));
    RunFrames(30);
    tweens.Cancel(*object, GetParam());
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_EQ(tint->color.a, GetParam() ? 0.0f : 0.5f);
}

// Mixes three kinds of tween: a move, a delayed call and an endless loop. The loop has no
// callback, so completing gives 2 calls and not 3, but it must still leave the running list.
TEST_P(CancelTest, CancelAllEndsEveryTween) {
    int completions = 0;
    tweens.MoveXTo(*object, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    tweens.DelayedCall(5.0f, [&] { ++completions; });
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) {}).SetLoops(-1);
    RunFrames(3);
    tweens.CancelAll(GetParam());
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_EQ(completions, GetParam() ? 2 : 0);
    // The delayed call was due after 5 s, or 300 frames. Waiting 400 shows that it neither fires
    // late after a stop nor a second time after completing.
    RunFrames(400);
    EXPECT_EQ(completions, GetParam() ? 2 : 0);
}

// The cancel comes before a single frame has run, while the delay still holds the tween.
// Completing has to work without any earlier step: x goes straight to 4, or stays on 0 when only
// stopped.
TEST_P(CancelTest, CompletingATweenThatHasNotStartedYetStillLandsOnItsTarget) {
    tweens.MoveXTo(*object, 4.0f, 1.0f).SetDelay(1.0f);
    tweens.Cancel(*object, GetParam());
    EXPECT_EQ(object->transform().position().x, GetParam() ? 4.0f : 0.0f);
}

// Bool() runs each CancelTest twice, with false and true. The lambda turns the flag into a
// readable suffix for the test name.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutCompleting, CancelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Complete" : "Stop"; });

// Guards against re-entry: the callback runs as the tween ends and asks for the same target to be
// completed again. If the ending tween still counted as running at that point, its callback would
// be called from within itself.
TEST_F(TweenFixture, OnCompleteThatCancelsItsOwnTargetDoesNotRunTwice) {
    int completions = 0;
    tweens.MoveXTo(*object, 1.0f, 0.1f).OnComplete([&] {
        ++completions;
        tweens.Cancel(*object, true);
    });
    RunFrames(10);
    EXPECT_EQ(completions, 1);
}

// ----- Order and timing ---------------------------------------------------------------------

TEST_F(TweenFixture, CompletionsFireInOrderAfterTheFinalValueIsSet) {
    // Collects names in the order the callbacks run. The scale ends on frame 15; the move and the
    // delayed call both end on frame 30 and must come in the order they were started.
    std::vector<std::string> order;
    tweens.MoveXTo(*object, 3.0f, 0.5f).OnComplete([&] {
        // Reads the position inside the callback, so the text is "move at 3.000000" only if the
        // final value was written first. std::to_string prints six decimals.
        order.push_back("move at " + std::to_string(object->transform().position().x));
    });
    tweens.DelayedCall(0.5f, [&] { order.push_back("call"); });
    tweens.ScaleTo(*object, 0.0f, 0.25f).OnComplete([&] { order.push_back("scale"); });
    RunFrames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"scale", "move at 3.000000", "call"}));
}

// The first tween ends on frame 30 and starts the second from its callback. The second must not
// advance in that same frame, and its 30 frames count from there, so it ends on frame 60.
TEST_F(TweenFixture, TweenChainedFromOnCompleteStartsOnTheNextFrameFromTheEnd) {
    uint64_t secondDoneAt = 0;
    tweens.ScaleTo(*object, 1.2f, 0.5f).OnComplete([&] {
        EXPECT_EQ(object->transform().localScale().x, 1.2f);
        tweens.ScaleTo(*object, 1.0f, 0.5f).OnComplete([&] { secondDoneAt = frame(); });
    });
    // Frame 31 is the first step of the second tween: 1.2 - 0.2 / 30 is about 1.193, which lies
    // between the two bounds below. A tween that began from any other scale would fall outside
    // them.
    RunFrames(31);
    EXPECT_LT(object->transform().localScale().x, 1.2f);
    EXPECT_GT(object->transform().localScale().x, 1.19f);
    RunFrames(30);
    EXPECT_EQ(secondDoneAt, 60u);
    EXPECT_EQ(object->transform().localScale().x, 1.0f);
}

// Starts a tween and a wait of the same length together, from Update.
class Mover : public eng::Component {
  public:
    // Both frame numbers stay 0 until their callback or coroutine gets there, so a tween or wait
    // that never ends fails the comparison with 35.
    uint64_t tweenDoneAt = 0;
    uint64_t waitDoneAt = 0;
    float xWhenWaitEnded = 0.0f;

  protected:
    void Update() override {
        // The equality test lets the pair start just once, although Update runs again on later
        // frames. Without it a new tween and a new wait would begin on each frame.
        if (world().time().frameCount != 5) return;
        eng::Tweens(world()).MoveXTo(gameObject(), 1.0f, 0.5f).OnComplete([this] {
            tweenDoneAt = world().time().frameCount;
        });
        StartSequence(WaitThenNote());
    }

  private:
    // A coroutine: it is suspended at co_await and goes on to the next line when the wait is over,
    // noting the frame on which that happens.
    eng::Sequence WaitThenNote() {
        co_await eng::Wait(0.5f);
        waitDoneAt = world().time().frameCount;
    }
};

// Both start on frame 5 and last 0.5 s, or 30 frames, so both must report 35. A difference of one
// frame would make tweens and waits drift apart when game code uses them side by side.
TEST_F(TweenFixture, TweenLandsOnTheFrameAWaitOfTheSameLengthEnds) {
    auto* mover = object->AddComponent<Mover>();
    RunFrames(40);
    EXPECT_EQ(mover->waitDoneAt, 35u);
    EXPECT_EQ(mover->tweenDoneAt, 35u);
}

// Time stands still for 40 frames. The realtime tween ignores this and ends on frame 30, while the
// scaled one stays on 0 and needs its full 30 frames afterwards: 40 + 30 = 70.
TEST_F(TweenFixture, ZeroTimeScaleHoldsScaledTweensButNotRealtimeOnes) {
    auto* realtime = world.CreateObject("realtime");
    uint64_t realtimeDoneAt = 0, scaledDoneAt = 0;
    tweens.MoveXTo(*object, 1.0f, 0.5f).OnComplete([&] { scaledDoneAt = frame(); });
    tweens.MoveXTo(*realtime, 1.0f, 0.5f).SetRealtime().OnComplete([&] {
        realtimeDoneAt = frame();
    });
    world.SetTimeScale(0.0f);
    RunFrames(40);
    EXPECT_EQ(object->transform().position().x, 0.0f);
    EXPECT_EQ(realtimeDoneAt, 30u);
    EXPECT_EQ(realtime->transform().position().x, 1.0f);
    world.SetTimeScale(1.0f);
    RunFrames(30);
    EXPECT_EQ(scaledDoneAt, 70u);
}

// At half speed each frame adds half as much scaled time, so the 0.5 s call takes 1 s of real
// frames, 60 instead of 30.
TEST_F(TweenFixture, HalfTimeScaleTakesTwiceAsManyFrames) {
    uint64_t doneAt = 0;
    world.SetTimeScale(0.5f);
    tweens.DelayedCall(0.5f, [&] { doneAt = frame(); });
    RunFrames(70);
    EXPECT_EQ(doneAt, 60u);
}

// ----- Dead targets and stale handles -------------------------------------------------------

TEST_F(TweenFixture, TweenOfADestroyedObjectIsDroppedSilently) {
    int calls = 0;
    // OnComplete and OnUpdate share one counter, so any callback after the object's death shows
    // up, not just the final one.
    tweens.MoveXTo(*object, 1.0f, 0.5f).OnComplete([&] { ++calls; }).OnUpdate([&](float) {
        ++calls;
    });
    // The last argument ties the delayed call to the object. Without an owner it would have
    // nothing to do with the object's death and would still fire.
    tweens.DelayedCall(
        0.5f, [&] { ++calls; }, object);
    RunFrames(10);
    world.Destroy(object);
    world.Frame(kFrame);  // the object goes at the end of this frame
    // OnUpdate has been counting while the object was alive. Resetting here leaves just the calls
    // made after its death, which must be none.
    calls = 0;
    RunFrames(40);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// Only the component dies here and its object lives on. The tween has to follow the component, and
// 10 + 40 frames run well past its 30, so a completion would have been seen.
TEST_F(TweenFixture, TweenOfADestroyedComponentIsDroppedSilently) {
    auto* tint = object->AddComponent<Tint>();
    bool completed = false;
    tweens.ColorTo(*tint, eng::Color::Black(), 0.5f).OnComplete([&] { completed = true; });
    RunFrames(10);
    world.Destroy(tint);
    RunFrames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, ObjectDestroyedByAnEarlierTweenInTheSameFrameIsNotTouched) {
    // The first tween's callback destroys the second tween's object outright, mid-pass.
    eng::GameObject* victim = world.CreateObject("victim");
    // The value stays above 0.2 for the rest of the tween. This flag keeps later calls from
    // passing the dangling victim pointer to DestroyImmediate again.
    bool destroyed = false;
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) {
        if (v > 0.2f && !destroyed) {
            destroyed = true;
            world.DestroyImmediate(victim);
        }
    });
    // Started second on purpose, so that the callback above destroys the victim before this tween
    // gets its turn in the same pass.
    tweens.MoveXTo(*victim, 5.0f, 1.0f);
    RunFrames(60);  // ASan would see the second tween write into the freed object
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// Covers two handles without a live tween: one whose tween finished on frame 6 and one that never
// had any. The setters must still chain, and neither they nor Cancel may revive the tween, move
// the object or run the new callback.
TEST_F(TweenFixture, StaleHandleIsHarmless) {
    eng::Tween done = tweens.MoveXTo(*object, 1.0f, 0.1f);
    RunFrames(10);
    EXPECT_FALSE(done.IsActive());
    done.SetEase(eng::Ease::InBack).SetLoops(3).SetDelay(1.0f).OnComplete([] { FAIL(); });
    done.Cancel(true);
    EXPECT_EQ(object->transform().position().x, 1.0f);
    eng::Tween empty;
    empty.SetEase(eng::Ease::OutQuad).Cancel(true);
    EXPECT_FALSE(empty.IsActive());
}

// Uses a plain TEST and its own World, since the handle has to be declared outside the block to
// outlive it. After the block the handle must report inactive, and calling through it must not
// reach into the destroyed world.
TEST(TweenWorldGone, HandleOutlivingItsWorldIsHarmless) {
    eng::Tween handle;
    {
        eng::World world;
        handle = eng::Tweens(world).DelayedCall(1.0f, [] {});
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.SetDelay(2.0f).Cancel(true);
}

// ----- Refused targets ----------------------------------------------------------------------

class LooseTint : public eng::IColorTarget {  // not a component: nothing tells when it dies
  public:
    eng::Color GetColor() const override { return {}; }
    void SetColor(eng::Color) override {}
};

TEST_F(TweenFixture, TintTargetsMustBeComponents) {
    std::vector<std::string> errors;
    // Gathers error lines in place of the usual output. The old sink is kept so that it can be put
    // back.
    auto previous = eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    LooseTint loose;
    eng::Tween a = tweens.ColorTo(loose, eng::Color::Black(), 0.5f);
    eng::Tween b = tweens.AlphaTo(*object, 0.0f, 0.5f);  // nothing tinted on it
    // Restored before any check: ASSERT_EQ below can leave the test early, and the sink's lambda
    // refers to the local errors vector, which would then be gone.
    eng::Log::SetSink(previous);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // An assertion and not an expectation, because the next line indexes errors[1]. That second
    // message comes from AlphaTo and has to name the object at fault.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("object"), std::string::npos) << errors[1];
    EXPECT_EQ(tweens.runningCount(), 0u);
}

}  // namespace
