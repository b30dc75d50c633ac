// The component lifecycle: order of calls, start before the first update, deferred destroy.
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace {

// Follows components from creation to destruction by logging their lifecycle calls. Probe writes
// its label and the call's name to the vector this pointer names, which the fixture sets before a
// test body and clears after it, and the tests compare that log after steps such as adding,
// enabling, destroying or running a frame. Refs show when an object is really gone. A second
// component starts a sequence from Awake to check how that early start meets activation.
std::vector<std::string>* gLog = nullptr;

class Probe : public eng::Component {
  public:
    std::string label = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    static void Reflect(eng::TypeBuilder<Probe>& t) { t.Field("label", &Probe::label); }

  private:
    void Note(const char* what) {
        // TearDown clears the pointer before the fixture's world is destroyed, so calls made
        // during that teardown are dropped here.
        if (gLog) gLog->push_back(label + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs again before each test on the one global registry, which keeps the existing entry
        // when the same type is registered twice.
        eng::Registry::Global().Register<Probe>();
        gLog = &log;
    }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
    eng::World world;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = world.CreateObject("a");
    go->AddComponent<Probe>();
    // Both calls happen inside AddComponent; Start waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    world.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                             "p.LateUpdate"}));
    log.clear();
    world.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwakenedOnlyWhenActivated) {
    auto* parent = world.CreateObject("parent");
    // Must come before the component is added, or Awake would run at once.
    parent->SetActive(false);
    auto* child = world.CreateObject("child", &parent->transform());
    child->AddComponent<Probe>();
    world.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());
    // A parent's state does not change the child's own flag, only whether the child is active in
    // the hierarchy.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "p.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButStartsOnceWhenEnabled) {
    auto* go = world.CreateObject("a");
    auto* p = go->AddComponent<Probe>();
    // No frame has run yet, so Start is still pending when the component is disabled.
    p->SetEnabled(false);
    world.Frame(1.0f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.Update"), 0);
    p->SetEnabled(true);
    world.Frame(1.0f / 60);
    p->SetEnabled(false);
    p->SetEnabled(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.Start"), 1);
    // Three frames ran, the first of them while the component was disabled, which leaves two
    // updates.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.Update"), 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = world.CreateObject("a");
    auto* p = go->AddComponent<Probe>();
    eng::Ref<eng::GameObject> ref(go);
    eng::Ref<Probe> compRef(p);
    world.Frame(1.0f / 60);
    log.clear();
    world.Destroy(go);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    EXPECT_TRUE(log.empty());
    // The destroyed object goes within this frame, and OnDestroy is the last call its component
    // gets.
    world.Frame(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(log.back(), "p.OnDestroy");
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsGameTime) {
    auto* go = world.CreateObject("a");
    eng::Ref<eng::GameObject> ref(go);
    world.Destroy(go, 0.1f);
    // Five frames make about 0.083 s, short of the delay. The sixth lands on 0.1 s itself, where
    // rounding could decide either way, so the check waits for the seventh.
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) world.Frame(1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InstanceRefClearsWhenWorldDies) {
    // Declared outside the block so that it outlives the world it points into.
    eng::Ref<Probe> instance;
    {
        eng::World w;
        instance = w.CreateObject("m")->AddComponent<Probe>();
        EXPECT_TRUE(instance);
    }
    EXPECT_FALSE(instance);
}

}  // namespace

namespace {

class StartsInAwake : public eng::Component {
  public:
    int ticks = 0;
    bool deactivateInAwake = false;
    void Awake() override {
        // The sequence runs up to its first wait inside this call, so ticks is already 1 before
        // the next line.
        StartSequence(Count());
        if (deactivateInAwake) gameObject().SetActive(false);
    }

  private:
    eng::Sequence Count() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
};

TEST(SequenceInAwakeTest, RunsFromAwakeAndStopsWhenDeactivatedBeforeEnable) {
    eng::World world;
    auto* running = world.CreateObject("a")->AddComponent<StartsInAwake>();
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    EXPECT_EQ(running->ticks, 3);  // once at start, then once a frame

    auto* go = world.CreateObject("b");
    go->SetActive(false);
    auto* stopped = go->AddComponent<StartsInAwake>();
    // Awake reads this flag, so it must be set while the object is still inactive and Awake has
    // not run.
    stopped->deactivateInAwake = true;
    go->SetActive(true);  // Awake starts the sequence, then deactivates before OnEnable
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    EXPECT_EQ(stopped->ticks, 1);
}

}  // namespace
