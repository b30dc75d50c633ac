// Condition waits whose condition owns something (a Ref, a shared_ptr): every copy the wait
// makes is destroyed exactly once, whether the wait suspends or is met at once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public eng::Component {};

// Counts the copies alive: a copy destroyed twice drives the count below zero.
struct LiveCount {
    int* live = nullptr;
    explicit LiveCount(int* counter) : live(counter) { ++*live; }
    LiveCount(const LiveCount& other) : live(other.live) { ++*live; }
    LiveCount(LiveCount&& other) noexcept : live(other.live) { ++*live; }
    LiveCount& operator=(const LiveCount&) = delete;
    ~LiveCount() { --*live; }
};

struct Probe {
    bool flag = false;
    int live = 0;
    bool resumed = false;
};

// The awaiters are temporaries in the co_await expression, as the game writes them.
eng::Sequence UntilSharedFlag(std::shared_ptr<Probe> probe) {
    co_await eng::WaitUntil([probe, count = LiveCount(&probe->live)] { return probe->flag; });
    probe->resumed = true;
}

eng::Sequence WhileSharedFlag(std::shared_ptr<Probe> probe) {
    co_await eng::WaitWhile([probe, count = LiveCount(&probe->live)] { return !probe->flag; });
    probe->resumed = true;
}

// A condition on another object through a Ref, as a panel's "still open" check.
class Panel : public eng::Component {
  public:
    bool open = true;
};

eng::Sequence WhilePanelOpen(eng::Ref<Panel> panel, Probe* probe) {
    co_await eng::WaitWhile(
        [panel, count = LiveCount(&probe->live)] { return panel && panel->open; });
    probe->resumed = true;
}

eng::Sequence UntilPanelClosed(eng::Ref<Panel> panel, Probe* probe) {
    co_await eng::WaitUntil(
        [panel, count = LiveCount(&probe->live)] { return !panel || !panel->open; });
    probe->resumed = true;
}

enum class Capture { SharedUntil, SharedWhile };

struct SharedCase {
    Capture capture;
    bool metAtOnce;
};

class SharedCaptureTest : public ::testing::TestWithParam<SharedCase> {
  protected:
    void SetUp() override { host = world.CreateObject("host")->AddComponent<Host>(); }
    eng::World world;
    Host* host = nullptr;
};

TEST_P(SharedCaptureTest, EveryCopyOfTheConditionIsReleasedOnce) {
    const SharedCase& c = GetParam();
    auto probe = std::make_shared<Probe>();
    probe->flag = c.metAtOnce;
    host->StartSequence(c.capture == Capture::SharedUntil ? UntilSharedFlag(probe)
                                                          : WhileSharedFlag(probe));
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_EQ(probe->resumed, c.metAtOnce);
    probe->flag = true;
    world.Frame(kFrame);
    EXPECT_TRUE(probe->resumed);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
    EXPECT_EQ(probe->live, 0) << "a copy of the condition was destroyed twice or leaked";
    EXPECT_EQ(probe.use_count(), 1) << "the condition's shared_ptr was released twice or leaked";
}

INSTANTIATE_TEST_SUITE_P(Waits, SharedCaptureTest,
                         ::testing::Values(SharedCase{Capture::SharedUntil, false},
                                           SharedCase{Capture::SharedUntil, true},
                                           SharedCase{Capture::SharedWhile, false},
                                           SharedCase{Capture::SharedWhile, true}));

class RefCaptureTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        host = world.CreateObject("host")->AddComponent<Host>();
        panel = world.CreateObject("panel")->AddComponent<Panel>();
    }
    eng::Sequence Start(Probe* probe) {
        return GetParam() ? UntilPanelClosed(panel, probe) : WhilePanelOpen(panel, probe);
    }
    eng::World world;
    Host* host = nullptr;
    Panel* panel = nullptr;
};

TEST_P(RefCaptureTest, ResumesWhenThePanelCloses) {
    Probe probe;
    host->StartSequence(Start(&probe));
    world.Frame(kFrame);
    EXPECT_FALSE(probe.resumed);
    panel->open = false;
    world.Frame(kFrame);
    EXPECT_TRUE(probe.resumed);
    EXPECT_EQ(probe.live, 0);
}

TEST_P(RefCaptureTest, ResumesWhenThePanelIsDestroyed) {
    Probe probe;
    host->StartSequence(Start(&probe));
    world.Destroy(&panel->gameObject());
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_TRUE(probe.resumed);
    EXPECT_EQ(probe.live, 0);
}

TEST_P(RefCaptureTest, StoppingTheWaitReleasesTheCondition) {
    Probe probe;
    eng::SequenceId id = host->StartSequence(Start(&probe));
    world.Frame(kFrame);
    host->StopSequence(id);
    world.Frame(kFrame);
    EXPECT_FALSE(probe.resumed);
    EXPECT_EQ(probe.live, 0);
}

INSTANTIATE_TEST_SUITE_P(UntilAndWhile, RefCaptureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Until" : "While"; });

}  // namespace
