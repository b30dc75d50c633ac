// The main loop calls only the per-frame methods a class overrides, found when the class is
// compiled (directly, through a base, or through the registry for objects made from data),
// and still in the order the components were enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace {

// Checks which frame methods are found for a component class, then records what World::Frame
// calls. The small component classes append their label and method name to the vector behind this
// pointer, and the fixture aims it at its own vector before a test body and clears it afterwards.
// The overrides write through the pointer without a check, so it must be set before a frame runs
// with one of those components enabled.
std::vector<std::string>* gCalls = nullptr;

class Quiet : public eng::Component {};

class Updates : public eng::Component {
  public:
    std::string label = "u";

  protected:
    void Update() override { gCalls->push_back(label + ".Update"); }
};

/// Adds LateUpdate to the Update it inherits, and declares it protected.
class UpdatesLate : public Updates {
  protected:
    void LateUpdate() override { gCalls->push_back(label + ".LateUpdate"); }
};

class Fixed : public eng::Component {
    // Private, as members of a class are by default, so finding this hook must not depend on
    // access to the method.
    void FixedUpdate() override { gCalls->push_back("f.FixedUpdate"); }
};

TEST(FrameHooksOf, AClassHasTheHooksItOrItsBasesOverride) {
    using eng::Component;
    EXPECT_EQ(Component::FrameHooksOf<Quiet>(), 0);
    EXPECT_EQ(Component::FrameHooksOf<Updates>(), Component::kUpdateHook);
    // The inherited Update and the class's own LateUpdate are joined as bits of one value.
    EXPECT_EQ(Component::FrameHooksOf<UpdatesLate>(),
              Component::kUpdateHook | Component::kLateUpdateHook);
    EXPECT_EQ(Component::FrameHooksOf<Fixed>(), Component::kFixedUpdateHook);
}

class FrameHooksTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    std::vector<std::string> calls;
    eng::World world;
};

TEST_F(FrameHooksTest, EachMethodRunsForItsComponentsInEnableOrder) {
    eng::GameObject* go = world.CreateObject("a");
    go->AddComponent<Quiet>();
    go->AddComponent<UpdatesLate>()->label = "first";
    go->AddComponent<Fixed>();
    go->AddComponent<Updates>()->label = "second";
    // One full fixed step makes FixedUpdate due exactly once. Phases come before enable order: the
    // Fixed component was added third but is logged first, and both Updates precede the
    // LateUpdate.
    world.Frame(eng::Time::kFixedDeltaTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"f.FixedUpdate", "first.Update", "second.Update",
                                               "first.LateUpdate"}));
}

TEST_F(FrameHooksTest, DisabledAndReenabledComponentsMoveToTheEnd) {
    eng::GameObject* go = world.CreateObject("a");
    auto* first = go->AddComponent<Updates>();
    first->label = "first";
    go->AddComponent<Updates>()->label = "second";
    world.Frame(0.01f);
    first->SetEnabled(false);
    world.Frame(0.01f);
    // Enabling puts the component behind those already enabled, so its original place before
    // "second" is lost.
    first->SetEnabled(true);
    calls.clear();
    world.Frame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second.Update", "first.Update"}));
}

TEST_F(FrameHooksTest, ComponentsMadeByTheRegistryKeepTheirHooks) {
    eng::Registry::Global().RegisterAs<UpdatesLate>("FrameHooksTest.UpdatesLate");
    const eng::ComponentType* type = eng::Registry::Global().Find("FrameHooksTest.UpdatesLate");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->frameHooks, eng::Component::kUpdateHook | eng::Component::kLateUpdateHook);
    // The component comes from the type entry's create function, so no class is named at this call
    // and the hooks must come with the registered type.
    world.CreateObject("a")->AddComponent(type->create());
    world.Frame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"u.Update", "u.LateUpdate"}));
}

}  // namespace
