// Delayed calls by name: when they fire, repeating, cancelling, pausing and the owner's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Caller : public eng::Component {
  public:
    int pings = 0;
    void Ping() { ++pings; }
    // Invoke with a name and no callback finds Ping through this registration.
    static void Reflect(eng::TypeBuilder<Caller>& t) { t.Method("Ping", &Caller::Ping); }
};

class DelayedCallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Registry::Global().RegisterAs<Caller>("DelayedCallCaller");
        caller = world.CreateObject("caller")->AddComponent<Caller>();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    /// A callback that notes the frame it ran in.
    std::function<void()> NoteFrame() {
        // The frame number is read when the call fires, not when it is scheduled. Two calls in one
        // frame leave the same number twice.
        return [this] { firedAt.push_back(world.time().frameCount); };
    }

    eng::World world;
    Caller* caller = nullptr;
    std::vector<uint64_t> firedAt;
};

struct DelayCase {
    float delay;
    uint64_t frame;
};

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class InvokeDelayTest : public DelayedCallTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeDelayTest, FiresOnceOnTheFrameItIsDue) {
    caller->Invoke("note", GetParam().delay, NoteFrame());
    EXPECT_TRUE(caller->IsInvoking("note"));
    // Runs past the longest delay, 60 frames, so a call that fired a second time soon after would
    // show up.
    RunFrames(70);
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{GetParam().frame}));
    EXPECT_FALSE(caller->IsInvoking());
}

// The frame is the delay times 60: 0.5 s gives 30. Zero and negative delays are both due in the
// first frame.
INSTANTIATE_TEST_SUITE_P(AtSixtyFramesASecond, InvokeDelayTest,
                         ::testing::Values(DelayCase{0.0f, 1}, DelayCase{-1.0f, 1},
                                           DelayCase{0.1f, 6}, DelayCase{0.5f, 30},
                                           DelayCase{1.0f, 60}));

TEST_F(DelayedCallTest, InvokeByNameCallsTheRegisteredMethod) {
    caller->Invoke("Ping", 0.1f);
    // Five frames make about 0.083 s, short of the 0.1 s delay; the sixth reaches it.
    RunFrames(5);
    EXPECT_EQ(caller->pings, 0);
    world.Frame(kFrame);
    EXPECT_EQ(caller->pings, 1);
}

TEST_F(DelayedCallTest, InvokeOfAnUnknownMethodIsAnErrorAndSchedulesNothing) {
    std::vector<std::string> errors;
    auto previous = eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    caller->Invoke("NoSuchMethod", 0.1f);
    // Restored before the assertions, since a failing ASSERT_EQ returns early and would leave a
    // sink that refers to the local errors.
    eng::Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, RepeatingCallFiresAfterTheDelayThenAtItsRate) {
    caller->InvokeRepeating("note", 0.1f, 0.5f, NoteFrame());
    RunFrames(70);
    // The delay ends in frame 6 and each 0.5 s adds 30 frames: 36, then 66. The next would be 96,
    // beyond the run.
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{6, 36, 66}));
    EXPECT_TRUE(caller->IsInvoking("note"));
}

TEST_F(DelayedCallTest, ZeroTimeScaleHoldsDelayedAndRepeatingCalls) {
    caller->Invoke("once", 0.1f, NoteFrame());
    caller->InvokeRepeating("again", 0.0f, 0.1f, NoteFrame());
    world.Frame(kFrame);  // the repeating call fires at once
    world.SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{1}));
    world.SetTimeScale(1.0f);
    RunFrames(5);  // 0.1 s of game time has passed: both are due
    // The frame count goes on while time stands still: 1 + 30 + 5 = 36. Game time covers only 1 +
    // 5 = 6 frames, which is the 0.1 s both calls wait for.
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{1, 36, 36}));
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    caller->Invoke("a", 0.1f, NoteFrame());
    caller->InvokeRepeating("b", 0.1f, 0.1f, NoteFrame());
    caller->CancelInvoke("b");
    EXPECT_TRUE(caller->IsInvoking("a"));
    EXPECT_FALSE(caller->IsInvoking("b"));
    RunFrames(20);
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{6}));
}

TEST_F(DelayedCallTest, CancelAllStopsEveryCallOfThisComponentOnly) {
    auto* other = world.CreateObject("other")->AddComponent<Caller>();
    caller->Invoke("a", 0.1f, NoteFrame());
    caller->InvokeRepeating("b", 0.1f, 0.1f, NoteFrame());
    other->Invoke("Ping", 0.1f);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(other->IsInvoking());
    RunFrames(20);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(other->pings, 1);
}

TEST_F(DelayedCallTest, RepeatingCallCanCancelItself) {
    int calls = 0;
    // At a rate of one frame this would go on for all ten frames. The cancel comes from inside the
    // running callback, so the scheduler must cope with losing the call it is in the middle of.
    caller->InvokeRepeating("tick", 0.0f, kFrame, [&] {
        if (++calls == 3) caller->CancelInvoke("tick");
    });
    RunFrames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, ACallScheduledFromACallWaitsForALaterPass) {
    caller->Invoke("first", 0.0f, [&] {
        firedAt.push_back(world.time().frameCount);
        // Already due when scheduled, yet it runs in frame 2. If the same pass picked it up, a
        // call that rescheduled itself with no delay would never let the frame end.
        caller->Invoke("second", 0.0f, NoteFrame());
    });
    RunFrames(3);
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{1, 2}));
}

TEST_F(DelayedCallTest, CallsSurviveDisablingTheComponentAndTheObject) {
    caller->Invoke("a", 0.1f, NoteFrame());
    auto* inactive = world.CreateObject("inactive")->AddComponent<Caller>();
    inactive->Invoke("Ping", 0.1f);
    caller->SetEnabled(false);
    // Neither a disabled component nor an inactive object holds its delayed calls back; both still
    // fire on time in frame 6.
    inactive->gameObject().SetActive(false);
    RunFrames(6);
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{6}));
    EXPECT_EQ(inactive->pings, 1);
}

TEST_F(DelayedCallTest, DestroyingTheOwnerDropsItsCalls) {
    caller->InvokeRepeating("b", 0.1f, 0.1f, NoteFrame());
    eng::Ref<Caller> ref(caller);
    world.Destroy(&caller->gameObject());
    world.Frame(kFrame);
    // Confirms that the owner is gone after one frame, well before the first call is due in frame
    // 6, so an empty firedAt means the call was dropped.
    ASSERT_FALSE(ref);
    RunFrames(20);
    EXPECT_TRUE(firedAt.empty());
}

TEST_F(DelayedCallTest, DestroyingOnlyTheComponentDropsItsCalls) {
    caller->Invoke("a", 0.1f, NoteFrame());
    // Fetched while the component still exists; the object outlives it and is asked for the
    // component afterwards.
    eng::GameObject& owner = caller->gameObject();
    world.Destroy(caller);
    world.Frame(kFrame);
    EXPECT_EQ(owner.GetComponent<Caller>(), nullptr);
    RunFrames(20);
    EXPECT_TRUE(firedAt.empty());
}

}  // namespace
