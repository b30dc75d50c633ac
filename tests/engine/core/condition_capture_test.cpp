// Condition waits whose condition reaches something owned (a Ref, a shared_ptr): the forms a
// wait accepts release every copy exactly once, and the form GCC 12 miscompiles is refused.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public eng::Component {};

class Panel : public eng::Component {
  public:
    bool open = true;
};

// A closure temporary holding a Ref or a shared_ptr by value is what GCC 12 destroys twice
// inside a co_await; the waits refuse it at compile time.
using RefByValue = decltype([panel = eng::Ref<Panel>()] { return !panel; });
using SharedByValue = decltype([flag = std::shared_ptr<bool>()] { return *flag; });
auto PanelGone(const eng::Ref<Panel>& panel) {
    return [&panel] { return !panel; };
}
using ByReference = decltype(PanelGone(std::declval<const eng::Ref<Panel>&>()));

static_assert(!std::is_constructible_v<eng::WaitUntil, RefByValue>);
static_assert(!std::is_constructible_v<eng::WaitWhile, SharedByValue>);
static_assert(std::is_constructible_v<eng::WaitUntil, RefByValue&>, "a named condition is copied");
static_assert(std::is_constructible_v<eng::WaitWhile, SharedByValue&>);
static_assert(std::is_constructible_v<eng::WaitUntil, ByReference>);
static_assert(std::is_constructible_v<eng::WaitWhile, bool (*)()>);
static_assert(!std::is_constructible_v<eng::WaitUntil, int>, "not a condition");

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
    int stage = 0;  // 1 once past the wait, 2 at the end
    int liveAfterWait = -1;
    long useCountAfterWait = -1;
};

enum class Form { ReferenceToLocal, NamedCopy };

// The shared_ptr is a local of the sequence; the condition reaches it by reference or holds
// a copy through a named closure.
eng::Sequence AwaitSharedFlag(std::shared_ptr<Probe> probe, bool until, Form form) {
    if (form == Form::ReferenceToLocal) {
        if (until)
            co_await eng::WaitUntil([&probe] { return probe->flag; });
        else
            co_await eng::WaitWhile([&probe] { return !probe->flag; });
        probe->useCountAfterWait = probe.use_count();
    } else {
        auto flagSet = [probe, count = LiveCount(&probe->live)] { return probe->flag; };
        auto flagClear = [probe, count = LiveCount(&probe->live)] { return !probe->flag; };
        if (until)
            co_await eng::WaitUntil(flagSet);
        else
            co_await eng::WaitWhile(flagClear);
        probe->liveAfterWait = probe->live;
        probe->useCountAfterWait = probe.use_count();
    }
    probe->stage = 1;
    co_await eng::NextFrame();
    probe->stage = 2;
}

struct SharedCase {
    bool until;
    Form form;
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
    host->StartSequence(AwaitSharedFlag(probe, c.until, c.form));
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_EQ(probe->stage, c.metAtOnce ? 2 : 0);
    probe->flag = true;
    world.Frame(kFrame);
    EXPECT_GE(probe->stage, 1);
    // Past the wait only the sequence's own copies remain: the argument, plus the two
    // named closures' copies in the named form.
    EXPECT_EQ(probe->useCountAfterWait, c.form == Form::NamedCopy ? 4 : 2);
    if (c.form == Form::NamedCopy) {
        EXPECT_EQ(probe->liveAfterWait, 2);
    }
    world.Frame(kFrame);
    EXPECT_EQ(probe->stage, 2);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
    EXPECT_EQ(probe->live, 0) << "a copy of the condition was destroyed twice or leaked";
    EXPECT_EQ(probe.use_count(), 1) << "the condition's shared_ptr was released twice or leaked";
}

INSTANTIATE_TEST_SUITE_P(Waits, SharedCaptureTest,
                         ::testing::Values(SharedCase{true, Form::ReferenceToLocal, false},
                                           SharedCase{true, Form::ReferenceToLocal, true},
                                           SharedCase{false, Form::ReferenceToLocal, false},
                                           SharedCase{false, Form::ReferenceToLocal, true},
                                           SharedCase{true, Form::NamedCopy, false},
                                           SharedCase{true, Form::NamedCopy, true},
                                           SharedCase{false, Form::NamedCopy, false},
                                           SharedCase{false, Form::NamedCopy, true}));

// A panel's "still open" check through a Ref held by the sequence, as the game writes it.
eng::Sequence AwaitPanel(Panel* target, bool until, bool* resumed) {
    const eng::Ref<Panel> panel = target;
    if (until)
        co_await eng::WaitUntil([&panel] { return !panel || !panel->open; });
    else
        co_await eng::WaitWhile([&panel] { return panel && panel->open; });
    *resumed = true;
}

class RefCaptureTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        host = world.CreateObject("host")->AddComponent<Host>();
        panel = world.CreateObject("panel")->AddComponent<Panel>();
        id = host->StartSequence(AwaitPanel(panel, GetParam(), &resumed));
        world.Frame(kFrame);
    }
    eng::World world;
    Host* host = nullptr;
    Panel* panel = nullptr;
    eng::SequenceId id = 0;
    bool resumed = false;
};

TEST_P(RefCaptureTest, ResumesWhenThePanelCloses) {
    EXPECT_FALSE(resumed);
    panel->open = false;
    world.Frame(kFrame);
    EXPECT_TRUE(resumed);
}

TEST_P(RefCaptureTest, ResumesWhenThePanelIsDestroyed) {
    world.Destroy(&panel->gameObject());
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_P(RefCaptureTest, StoppedWhileWaitingNeverResumes) {
    host->StopSequence(id);
    panel->open = false;
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UntilAndWhile, RefCaptureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Until" : "While"; });

}  // namespace
