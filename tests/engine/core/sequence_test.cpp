// Timed sequences: when each kind of wait resumes, nesting, stopping, and the owner's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace {

// Runs sequences on components and checks the frame, and the point within it, at which they resume
// or end. Tests start a coroutine on the host component, step the world by this frame length and
// compare frame numbers, logs and counters that the coroutine writes through pointers. A frame
// number of 0 means "not resumed yet", because the first frame counts as 1. A Guard local inside a
// coroutine shows when its state was destroyed and whether the owner still lived.
constexpr float kFrame = 1.0f / 60.0f;

// Writes the frame phases it sees into a log, so a test can tell where a sequence resumed.
class PhaseProbe : public eng::Component {
  public:
    // Null unless a test sets it, so the component can also serve as a plain owner that logs
    // nothing.
    std::vector<std::string>* log = nullptr;

  protected:
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(what);
    }
};

// A local of a sequence: counts its destruction and whether its owner still lived then.
struct Guard {
    int* destroyed = nullptr;
    // A Ref turns false once its component is gone, which a raw pointer could not show.
    eng::Ref<eng::Component> owner;
    bool* ownerAliveAtUnwind = nullptr;
    // Runs when the coroutine's state is destroyed, whether it reached its end or was stopped at a
    // wait. Both pointers are optional, and what they point to must outlive the sequence.
    ~Guard() {
        if (destroyed) ++*destroyed;
        if (ownerAliveAtUnwind) *ownerAliveAtUnwind = static_cast<bool>(owner);
    }
};

enum class Awaiting { GameTime, RealTime, NextFrame, EndOfFrame, FixedStep };

// Waits once in the chosen way and then records the current frame number. Seconds matter only to
// the two timed waits. The pointers are used after the wait, so their targets must live until the
// sequence resumes or is stopped.
eng::Sequence AwaitOnce(Awaiting what, float seconds, eng::World* world, uint64_t* resumedAt,
                        std::vector<std::string>* log) {
    switch (what) {
        case Awaiting::GameTime:
            co_await eng::Wait(seconds);
            break;
        case Awaiting::RealTime:
            co_await eng::WaitRealtime(seconds);
            break;
        case Awaiting::NextFrame:
            co_await eng::NextFrame();
            break;
        case Awaiting::EndOfFrame:
            co_await eng::EndOfFrame();
            break;
        case Awaiting::FixedStep:
            co_await eng::NextFixedStep();
            break;
    }
    *resumedAt = world->time().frameCount;
    if (log) log->push_back("seq");
}

// The guard is built inside: a Guard passed by value would be copied and count twice.
eng::Sequence TickForever(int* ticks, int* destroyed = nullptr, eng::Component* owner = nullptr,
                          bool* ownerAlive = nullptr) {
    Guard local{destroyed, owner, ownerAlive};
    for (;;) {
        // The wait comes before the count, so starting adds no tick and the total is the number of
        // times the sequence resumed.
        co_await eng::NextFrame();
        ++*ticks;
    }
}

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override { host = world.CreateObject("host")->AddComponent<PhaseProbe>(); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    /// Runs frames until `resumedAt` is set (at most `limit`); the log holds that frame only.
    void RunUntilResumed(const uint64_t& resumedAt, int limit) {
        // The number is taken by reference because the sequence changes it during Frame; a copy
        // would stay 0 and the loop would run to its limit.
        for (int i = 0; i < limit && resumedAt == 0; ++i) {
            log.clear();
            world.Frame(kFrame);
        }
    }

    eng::World world;
    PhaseProbe* host = nullptr;
    std::vector<std::string> log;
};

// ----- Game-time waits resume on an exact frame -------------------------------------------

struct WaitCase {
    int startAfterFrames;
    float seconds;
    // An absolute frame number, not a count of frames waited: starting after 10 frames and waiting
    // 0.5 s, which is 30 frames, gives 40.
    uint64_t resumeFrame;
};

class WaitFrameTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFrameTest, ResumesOnTheFrameWhereTheGameTimeIsReached) {
    const WaitCase& c = GetParam();
    RunFrames(c.startAfterFrames);
    uint64_t resumedAt = 0;
    host->StartSequence(AwaitOnce(Awaiting::GameTime, c.seconds, &world, &resumedAt, nullptr));
    // Stops one frame short of the expected one. For a start after 10 frames and a resume on 40
    // this runs 29 frames, so the count stands at 39 and the next call makes it 40.
    RunFrames(static_cast<int>(c.resumeFrame) - c.startAfterFrames - 1);
    EXPECT_EQ(resumedAt, 0u) << "resumed a frame early";
    world.Frame(kFrame);
    EXPECT_EQ(resumedAt, c.resumeFrame);
}

// A wait ends on the first frame at or past its time: 0.31 s is 18.6 frames, so 19, and 4.25 s is
// 255 frames, which after 30 gives 285. Zero seconds still waits for the next frame.
INSTANTIATE_TEST_SUITE_P(AtSixtyFramesASecond, WaitFrameTest,
                         ::testing::Values(WaitCase{0, 0.0f, 1}, WaitCase{0, kFrame, 1},
                                           WaitCase{0, 0.1f, 6}, WaitCase{0, 0.31f, 19},
                                           WaitCase{0, 0.5f, 30}, WaitCase{0, 1.0f, 60},
                                           WaitCase{10, 0.5f, 40}, WaitCase{0, 10.0f, 600},
                                           WaitCase{30, 4.25f, 285}));

// ----- Where in the frame each wait resumes -----------------------------------------------

struct PhaseCase {
    Awaiting what;
    uint64_t resumeFrame;
    std::vector<std::string> frameLog;
};

class ResumePhaseTest : public SequenceTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ResumePhaseTest, ResumesAtItsPointOfTheFrame) {
    const PhaseCase& c = GetParam();
    // The component and the sequence write to the same log, so the place of "seq" shows the phase
    // in which it resumed.
    host->log = &log;
    uint64_t resumedAt = 0;
    host->StartSequence(AwaitOnce(c.what, 0.0f, &world, &resumedAt, &log));
    RunUntilResumed(resumedAt, 10);
    EXPECT_EQ(resumedAt, c.resumeFrame);
    EXPECT_EQ(log, c.frameLog);
}

// At 1/60 s a frame the first 0.02 s fixed step falls in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ResumePhaseTest,
    ::testing::Values(PhaseCase{Awaiting::NextFrame, 1, {"update", "seq", "late"}},
                      PhaseCase{Awaiting::EndOfFrame, 1, {"update", "late", "seq"}},
                      PhaseCase{Awaiting::FixedStep, 2, {"fixed", "seq", "update", "late"}}));

TEST_F(SequenceTest, EndOfFrameStartedInsideAFrameResumesInThatFrame) {
    RunFrames(3);
    uint64_t resumedAt = 0;
    // Started from Update of frame 4 (through a delayed call, which runs after Update).
    host->Invoke("start", 0.0f, [&] {
        host->StartSequence(AwaitOnce(Awaiting::EndOfFrame, 0.0f, &world, &resumedAt, nullptr));
    });
    // Runs the delayed call and then the end of the same frame, while the locals captured by
    // reference are still alive. Frame 5 here would mean the wait had missed the frame it was
    // started in.
    world.Frame(kFrame);
    EXPECT_EQ(resumedAt, 4u);
}

// ----- Time scale 0 -----------------------------------------------------------------------

struct PauseCase {
    Awaiting what;
    // True for the waits that depend on game time, including fixed steps, which do not come due
    // while it stands still.
    bool heldWhilePaused;
};

class PausedTimeTest : public SequenceTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausedTimeTest, ZeroTimeScaleHoldsOnlyGameTimeWaits) {
    const PauseCase& c = GetParam();
    world.SetTimeScale(0.0f);
    uint64_t resumedAt = 0;
    host->StartSequence(AwaitOnce(c.what, 0.1f, &world, &resumedAt, nullptr));
    // Thirty frames are half a second of real time, well beyond the 0.1 s asked for, so a wait
    // that is still pending is held by the time scale and not by its length.
    RunFrames(30);
    EXPECT_EQ(resumedAt == 0, c.heldWhilePaused);
    world.SetTimeScale(1.0f);
    // Ten frames add about 0.167 s of game time, enough for the 0.1 s wait and for a fixed step.
    RunFrames(10);
    EXPECT_NE(resumedAt, 0u) << "never resumed after the pause";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PausedTimeTest,
                         ::testing::Values(PauseCase{Awaiting::GameTime, true},
                                           PauseCase{Awaiting::FixedStep, true},
                                           PauseCase{Awaiting::RealTime, false},
                                           PauseCase{Awaiting::NextFrame, false},
                                           PauseCase{Awaiting::EndOfFrame, false}));

TEST_F(SequenceTest, RealtimeWaitCountsRealSecondsWhilePaused) {
    world.SetTimeScale(0.0f);
    uint64_t resumedAt = 0;
    host->StartSequence(AwaitOnce(Awaiting::RealTime, 0.1f, &world, &resumedAt, nullptr));
    RunFrames(10);
    // Real time still advances by the frame length at time scale 0, and 0.1 s is six frames of
    // 1/60 s.
    EXPECT_EQ(resumedAt, 6u);
}

// ----- Conditions -------------------------------------------------------------------------

eng::Sequence AwaitCondition(bool until, const bool* flag, bool* resumed) {
    // Both lambdas capture the pointer, so they read the caller's current value at each check and
    // not the value at the start.
    if (until)
        co_await eng::WaitUntil([flag] { return *flag; });
    else
        co_await eng::WaitWhile([flag] { return *flag; });
    *resumed = true;
}

class ConditionTest : public SequenceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConditionTest, ResumesOnTheFirstFrameTheConditionAllows) {
    const bool until = GetParam();
    bool flag = !until;  // the condition holds the sequence back
    bool resumed = false;
    host->StartSequence(AwaitCondition(until, &flag, &resumed));
    RunFrames(5);
    EXPECT_FALSE(resumed);
    // Changed between frames, so the frame that follows is the first that can see it.
    flag = until;
    world.Frame(kFrame);
    EXPECT_TRUE(resumed);
}

TEST_P(ConditionTest, AConditionAlreadyMetDoesNotSuspend) {
    const bool until = GetParam();
    bool flag = until;
    bool resumed = false;
    eng::SequenceId id = host->StartSequence(AwaitCondition(until, &flag, &resumed));
    // Set without a frame having run: the sequence went to its end inside StartSequence, and the
    // id it returned is already finished.
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(host->IsSequenceRunning(id));
}

INSTANTIATE_TEST_SUITE_P(UntilAndWhile, ConditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Until" : "While"; });

// ----- Starting, nesting, stopping --------------------------------------------------------

eng::Sequence Steps(std::vector<std::string>* log) {
    log->push_back("first");
    co_await eng::NextFrame();
    log->push_back("second");
}

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWait) {
    eng::SequenceId id = host->StartSequence(Steps(&log));
    // Written during StartSequence itself; the rest needs a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(host->IsSequenceRunning(id));
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(host->IsSequenceRunning(id));
}

eng::Sequence Inner(std::vector<std::string>* log, eng::World* world, int* destroyed) {
    // Only the counter is given; the other members stay null, so the owner is not looked at.
    Guard local{destroyed};
    log->push_back("inner " + std::to_string(world->time().frameCount));
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    log->push_back("inner done " + std::to_string(world->time().frameCount));
}

eng::Sequence Outer(std::vector<std::string>* log, eng::World* world, int* destroyed) {
    Guard local{destroyed};
    log->push_back("outer");
    co_await Inner(log, world, destroyed);
    // Outer's own guard is still alive here, so a count of 1 proves that Inner's state was
    // destroyed before its caller went on.
    log->push_back("outer goes on, unwound " + std::to_string(*destroyed));
    co_await eng::NextFrame();
    log->push_back("outer done " + std::to_string(world->time().frameCount));
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    int destroyed = 0;
    eng::SequenceId id = host->StartSequence(Outer(&log, &world, &destroyed));
    RunFrames(4);
    // Inner starts before any frame has run, hence 0, and its two waits end on frame 2. Outer goes
    // on in that same frame, and its own wait ends on frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner 0", "inner done 2",
                                             "outer goes on, unwound 1", "outer done 3"}));
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(host->IsSequenceRunning(id));
}

TEST_F(SequenceTest, StoppingTheCallerUnwindsTheNestedSequenceToo) {
    int destroyed = 0;
    eng::SequenceId id = host->StartSequence(Outer(&log, &world, &destroyed));
    world.Frame(kFrame);
    // Outer is suspended inside Inner at this point, so stopping by Outer's id has to destroy two
    // coroutine states, one guard in each.
    host->StopSequence(id);
    EXPECT_EQ(destroyed, 2);
    RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner 0"}));
    EXPECT_FALSE(host->IsSequenceRunning(id));
}

TEST_F(SequenceTest, StopSequenceStopsOnlyThatOne) {
    int ticksA = 0, ticksB = 0, destroyed = 0;
    eng::SequenceId a = host->StartSequence(TickForever(&ticksA, &destroyed));
    eng::SequenceId b = host->StartSequence(TickForever(&ticksB));
    RunFrames(2);
    host->StopSequence(a);
    RunFrames(3);
    // A ran for the two frames before the stop, B for those and the three after it.
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 5);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(host->IsSequenceRunning(a));
    EXPECT_TRUE(host->IsSequenceRunning(b));
}

TEST_F(SequenceTest, StopAllSequencesLeavesOtherOwnersAlone) {
    auto* other = world.CreateObject("other")->AddComponent<PhaseProbe>();
    int mine = 0, theirs = 0;
    host->StartSequence(TickForever(&mine));
    host->StartSequence(TickForever(&mine));
    other->StartSequence(TickForever(&theirs));
    world.Frame(kFrame);
    host->StopAllSequences();
    RunFrames(3);
    // Two sequences share this counter and got one frame before the stop, which makes 2. The other
    // owner's sequence ran in that frame and the three that followed.
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 4);
    EXPECT_EQ(world.sequences().runningCount(), 1u);
}

eng::Sequence StopsItself(eng::Component* owner, const eng::SequenceId* self, bool stopAll,
                          std::vector<std::string>* log, int* destroyed) {
    Guard local{destroyed};
    // This wait lets StartSequence return and the caller store the id. That is why the id comes as
    // a pointer: it is not known yet when the arguments are passed, and it is read only after the
    // wait.
    co_await eng::NextFrame();
    if (stopAll)
        owner->StopAllSequences();
    else
        owner->StopSequence(*self);
    // Stopping does not cut off code that is running. It takes effect at the next wait, so this
    // line is still reached and the one after the wait is not.
    log->push_back("runs on to its next wait");
    co_await eng::NextFrame();
    log->push_back("resumed after stopping");
}

class SelfStopTest : public SequenceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfStopTest, StoppedFromInsideItEndsAtItsNextWait) {
    int destroyed = 0;
    eng::SequenceId id = 0;
    id = host->StartSequence(StopsItself(host, &id, GetParam(), &log, &destroyed));
    world.Frame(kFrame);
    // The state is already gone when the frame in which it stopped itself ends.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(host->IsSequenceRunning(id));
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"runs on to its next wait"}));
}

INSTANTIATE_TEST_SUITE_P(ByIdAndAll, SelfStopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StopAll" : "StopById"; });

TEST_F(SequenceTest, DisabledComponentCannotStartOne) {
    host->SetEnabled(false);
    // SetSink hands back the sink it replaces. The empty one is in place just for the refused
    // start, and the old one is restored before the checks so that later tests log as usual.
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    eng::SequenceId id = host->StartSequence(Steps(&log));
    eng::Log::SetSink(previous);
    // Zero is the id of a sequence that was not started. The empty log shows that not even the
    // part before the first wait ran.
    EXPECT_EQ(id, 0u);
    EXPECT_TRUE(log.empty());
}

// ----- The owner's life ends its sequences -------------------------------------------------

enum class OwnerChange { Disable, Deactivate, Destroy };

// Ends the owner's activity in three ways while its sequence is suspended. In each case the
// sequence must be destroyed once, and while the owner still exists.
class OwnerChangeTest : public SequenceTest, public ::testing::WithParamInterface<OwnerChange> {};

TEST_P(OwnerChangeTest, StopsTheSequenceAndUnwindsItWhileTheOwnerLives) {
    int ticks = 0, destroyed = 0;
    bool ownerAlive = false;
    host->StartSequence(TickForever(&ticks, &destroyed, host, &ownerAlive));
    RunFrames(3);
    switch (GetParam()) {
        case OwnerChange::Disable:
            host->SetEnabled(false);
            break;
        case OwnerChange::Deactivate:
            host->gameObject().SetActive(false);
            break;
        case OwnerChange::Destroy:
            world.Destroy(&host->gameObject());
            break;
    }
    // Destroy is deferred, so the object goes during this frame. The other two changes have
    // already stopped the sequence.
    world.Frame(kFrame);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(ownerAlive) << "the sequence was unwound after its owner was gone";
    // After Destroy the host pointer no longer leads to a live component, so it may be used only
    // in the other two cases. One of the two calls repeats a state already set, which lets both
    // cases share the code.
    if (GetParam() != OwnerChange::Destroy) {
        host->SetEnabled(true);
        host->gameObject().SetActive(true);
    }
    RunFrames(3);
    // A destroyed owner still gets the frame at whose end it goes, hence a fourth tick. Disabling
    // or deactivating stops at once, so it stays at 3, and making the owner active again does not
    // revive the sequence.
    EXPECT_EQ(ticks, GetParam() == OwnerChange::Destroy ? 4 : 3);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Changes, OwnerChangeTest,
                         ::testing::Values(OwnerChange::Disable, OwnerChange::Deactivate,
                                           OwnerChange::Destroy));

eng::Sequence DestroysItsOwner(eng::World* world, eng::GameObject* owner, int* destroyed,
                               int* resumed) {
    Guard local{destroyed};
    co_await eng::NextFrame();
    // Destroys the owner at once, while its sequence is on the call stack. The code runs on to the
    // next wait, where it ends, so nothing after this line may use the owner.
    world->DestroyImmediate(owner);
    co_await eng::NextFrame();
    ++*resumed;
}

TEST_F(SequenceTest, OwnerDestroyedFromInsideTheSequenceEndsIt) {
    int destroyed = 0, resumed = 0;
    host->StartSequence(DestroysItsOwner(&world, &host->gameObject(), &destroyed, &resumed));
    RunFrames(3);
    // The guard is destroyed exactly once, although the owner went while the sequence was running.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, WorldTeardownUnwindsSequencesBeforeTheirOwnersGo) {
    // This counter and the flag below are declared outside the block because the guard writes to
    // them while the world is being destroyed.
    int destroyed = 0;
    bool ownerAlive = false;
    {
        eng::World local;
        auto* owner = local.CreateObject("owner")->AddComponent<PhaseProbe>();
        int ticks = 0;
        owner->StartSequence(TickForever(&ticks, &destroyed, owner, &ownerAlive));
        local.Frame(kFrame);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(ownerAlive);
}

// ----- Order within a frame -----------------------------------------------------------------

eng::Sequence WaitThenNote(float seconds, std::string name, std::vector<std::string>* log) {
    // The name is taken by value, so the coroutine keeps its own copy. The string made from the
    // literal at the call is gone by the time the wait ends.
    co_await eng::Wait(seconds);
    log->push_back(name);
}

eng::Sequence UntilThenNote(const bool* flag, std::string name, std::vector<std::string>* log) {
    co_await eng::WaitUntil([flag] { return *flag; });
    log->push_back(name);
}

eng::Sequence WaitSetAndNote(float seconds, bool* flag, std::string name,
                             std::vector<std::string>* log) {
    co_await eng::Wait(seconds);
    *flag = true;
    log->push_back(name);
}

TEST_F(SequenceTest, SequencesDueInOneFrameResumeInTheOrderTheyStarted) {
    // All are due on frame 16; the one that waits least started last. A condition sees what
    // the sequences resumed before it in that frame did, and only those.
    bool flag = false;
    host->StartSequence(UntilThenNote(&flag, "until before", &log));
    host->StartSequence(WaitSetAndNote(0.26f, &flag, "sets", &log));
    host->StartSequence(WaitThenNote(0.26f, "same time", &log));
    host->StartSequence(UntilThenNote(&flag, "until after", &log));
    // At 60 frames a second 0.255 s is 15.3 frames and 0.26 s is 15.6, so both come due on frame
    // 16. The shorter time gives no precedence over sequences started earlier.
    host->StartSequence(WaitThenNote(0.255f, "shorter", &log));
    RunFrames(15);
    EXPECT_TRUE(log.empty());
    world.Frame(kFrame);
    // "until before" was checked ahead of the sequence that sets the flag, so it found the flag
    // still false. "until after" comes later in the same frame and sees it set.
    EXPECT_EQ(log, (std::vector<std::string>{"sets", "same time", "until after", "shorter"}));
    log.clear();
    world.Frame(kFrame);
    // The flag is still set on frame 17, so the earlier condition is met one frame late.
    EXPECT_EQ(log, (std::vector<std::string>{"until before"}));
}

TEST_F(SequenceTest, ManySequencesWithMixedWaitsEachResumeOnTheirOwnFrame) {
    // Waits from a frame to beyond the timer wheel's turn, started over several frames.
    struct Expect {
        uint64_t resumedAt = 0;
        uint64_t wanted = 0;
    };
    // Sized once and not resized, because the sequences keep pointers to its elements.
    std::vector<Expect> expects(200);
    for (size_t i = 0; i < expects.size(); ++i) {
        // Since 37 and 400 share no factor, the 200 waits all differ. They lie between 1 and 400
        // frames and do not come in order of length.
        int frames = 1 + static_cast<int>((i * 37) % 400);
        expects[i].wanted = world.time().frameCount + static_cast<uint64_t>(frames);
        // Half a frame short of the wanted frame, so that rounding cannot move it.
        float seconds = (static_cast<float>(frames) - 0.5f) * kFrame;
        host->StartSequence(
            AwaitOnce(Awaiting::GameTime, seconds, &world, &expects[i].resumedAt, nullptr));
        // Batches of 50 start at frames 0, 7, 14 and 21, so waits begun at different times are
        // pending together.
        if (i % 50 == 49) RunFrames(7);
    }
    // The count stands at 28 here and ends at 448. The latest frame possible is 21 + 400 = 421, so
    // no wait is left pending at the checks.
    RunFrames(420);
    for (size_t i = 0; i < expects.size(); ++i)
        EXPECT_EQ(expects[i].resumedAt, expects[i].wanted) << "sequence " << i;
}

}  // namespace
