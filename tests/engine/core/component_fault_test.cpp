// A component whose step throws: the frame goes on for everyone else, the log names the
// object's path, the component and the error, and the faulty component is disabled.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace {

/// Throws from the step it is told to, on the frame it is told to.
class Faulty : public eng::Component {
  public:
    std::string step;
    // Counted from 1 over calls of the chosen step only: with 2, the first such call passes and
    // the second throws.
    int failOnCall = 1;
    int calls = 0;
    // Set by OnDisable, so a test can tell that the callback ran, apart from the enabled flag
    // having changed.
    bool disabled = false;
    static void Reflect(eng::TypeBuilder<Faulty>&) {}

  protected:
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override {
        Maybe("Update");
        // With this step chosen, the Maybe call above does not count, so calls stays 0 until the
        // first tick has run. After that, later updates schedule nothing more.
        if (step == "Invoke" && calls == 0)
            InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f, [this] { Maybe("Invoke"); });
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { disabled = true; }

  private:
    // Steps other than the chosen one neither count nor throw. The counter equals failOnCall just
    // once, so a call after the fault would not throw again but would still raise calls; that is
    // how the test can see that none came.
    void Maybe(const char* now) {
        if (step != now) return;
        if (++calls == failOnCall) {
            if (step == "LateUpdate") throw 42;  // not even a std::exception
            // The line break and the escape byte are there to be escaped: the expected log text
            // spells them out as backslash sequences, and the test searches for a raw escape byte.
            throw std::runtime_error("the " + step + " broke\n\x1b[31mred");
        }
    }
};

/// Counts its updates, to show the frame carried on.
class Counter : public eng::Component {
  public:
    int updates = 0;
    int lateUpdates = 0;
    static void Reflect(eng::TypeBuilder<Counter>&) {}

  protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// Pairs a step of Faulty with text its log line must contain. The step also names the test case,
// so each must be unique and a valid test name.
struct FaultCase {
    const char* step;
    const char* message;  // part of the logged line
};

// GoogleTest finds this through argument-dependent lookup and uses it to show the parameter by its
// step; otherwise it would print the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.step;
}

class ComponentFaultTest : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        eng::Registry::Global().Register<Faulty>();
        eng::Registry::Global().Register<Counter>();
        // The sink writes into this fixture, so TearDown has to put the previous one back before
        // the fixture is gone.
        previous = eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { eng::Log::SetSink(std::move(previous)); }
    eng::World world;
    std::vector<std::string> errors;
    eng::Log::Sink previous;
};

TEST_P(ComponentFaultTest, IsLoggedAndDisabledWhileTheFrameGoesOn) {
    const FaultCase& c = GetParam();
    eng::GameObject* level = world.CreateObject("Level 3");
    eng::GameObject* door = world.CreateObject("Door", &level->transform());
    // The counters sit on an earlier object, on the faulty object itself and on a later one, so a
    // frame cut short by the fault would leave at least one of them below 5.
    auto* before = world.CreateObject("Before")->AddComponent<Counter>();
    auto* faulty = door->AddComponent<Faulty>();
    faulty->step = c.step;
    // The first call passes, so the component faults after it has already worked. The remaining
    // frames then give it the chance to be called again.
    faulty->failOnCall = 2;
    auto* sameObject = door->AddComponent<Counter>();
    auto* after = world.CreateObject("After")->AddComponent<Counter>();

    for (int frame = 0; frame < 5; ++frame) world.Frame(1.0f / 30.0f);

    ASSERT_EQ(errors.size(), 1u) << "the fault is reported once";
    EXPECT_NE(errors[0].find("Level 3/Door: Faulty."), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("the component is disabled"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\x1b'), std::string::npos) << "the error text is escaped";
    EXPECT_FALSE(faulty->enabled());
    EXPECT_TRUE(faulty->disabled) << "disabling runs OnDisable";
    EXPECT_EQ(faulty->calls, 2) << "a disabled component is called no more";
    for (Counter* counter : {before, sameObject, after}) {
        EXPECT_EQ(counter->updates, 5);
        EXPECT_EQ(counter->lateUpdates, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ComponentFaultTest,
    ::testing::Values(FaultCase{"FixedUpdate", "FixedUpdate failed (the FixedUpdate broke\\n"},
                      FaultCase{"Update", "Update failed (the Update broke\\n\\x1b[31mred)"},
                      FaultCase{"LateUpdate", "LateUpdate failed (an exception of unknown type)"},
                      FaultCase{"Invoke", "Invoke(\"Tick\") failed (the Invoke broke"}),
    [](const auto& info) { return std::string(info.param.step); });

TEST_F(ComponentFaultTest, AFailedStartStopsTheComponentBeforeItsFirstUpdate) {
    eng::GameObject* object = world.CreateObject("Loader");
    auto* faulty = object->AddComponent<Faulty>();
    // Set after AddComponent, which works because Start waits for the first frame. failOnCall
    // keeps its default of 1, so the first Start throws.
    faulty->step = "Start";
    auto* counter = object->AddComponent<Counter>();
    world.Frame(1.0f / 60.0f);
    // A second frame would log a second error if the failed Start were tried again.
    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Loader: Faulty.Start failed (the Start broke"), std::string::npos)
        << errors[0];
    EXPECT_FALSE(faulty->enabled());
    EXPECT_EQ(counter->updates, 2);
}

}  // namespace
