// The screen base and the panel manager: opening joins the back-key stack, closing leaves
// it and waits for the close animation, and one broken screen does not stop the others.
#include "game/ui/panel/panel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/back_button_controller.h"
#include "game/ui/panel/panel_manager.h"

namespace {

using pondra::BackButtonController;
using pondra::Panel;

// Drives Panel and PanelManager in a small world that holds a back-key controller and test panels.
// The fixture builds one hidden panel, and the tests open and close it, step frames of a sixtieth
// of a second, and read the result from the back-key stack and the panel's active state. TestPanel
// counts its PostInit calls in a static counter and can be told to throw, which lets the manager
// test tell initialised screens from a broken one.
constexpr float kFrame = 1.0f / 60.0f;

class TestPanel : public Panel {
  public:
    static inline int published = 0;
    bool throwOnInit = false;
    void PostInit() override {
        // Throws before the counter moves, so a broken screen is not counted as initialised.
        if (throwOnInit) throw std::runtime_error("broken screen");
        ++published;
    }
};

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter is static and outlives a single test, so it starts again from zero here.
        TestPanel::published = 0;
        back = world.CreateObject("Back")->AddComponent<BackButtonController>();
        panel = MakePanel("Panel");
        Frames(1);
    }
    TestPanel* MakePanel(const char* name, eng::Transform* parent = nullptr) {
        eng::GameObject* object = world.CreateObject(name, parent);
        auto* p = object->AddComponent<TestPanel>();
        // The panel begins hidden, so a test that finds it active knows that Show did it.
        object->SetActive(false);
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    eng::World world;
    BackButtonController* back = nullptr;
    TestPanel* panel = nullptr;
};

TEST_F(PanelTest, ShowingJoinsTheBackStackAndHidingLeavesIt) {
    panel->Init();
    panel->Show();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(back->top(), panel);
    EXPECT_FALSE(back->canBack) << "the back key waits a moment after a screen opens";
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "no close animation: gone at once";
    EXPECT_EQ(back->stackSize(), 0u);
}

TEST_F(PanelTest, OverrideBackIsUsedForOneOpeningOnly) {
    panel->overrideBack = true;
    panel->Show();
    EXPECT_FALSE(panel->overrideBack);
    // 120 frames of 1/60 s are two seconds, so a back key that was merely late would have been
    // enabled by now.
    for (int i = 0; i < 120; ++i) Frames(1);
    EXPECT_FALSE(back->canBack) << "the screen enables the back key itself";
}

TEST_F(PanelTest, TheBackKeyClosesAnOpenScreen) {
    panel->Show();
    // Right after Show the back key is still held, and no frames pass here to end that wait, so
    // SetBack comes before the press.
    back->SetBack();
    back->Back();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(PanelTest, AClosingAnimationPlaysBeforeTheScreenGoes) {
    eng::Animator* animator = panel->gameObject().AddComponent<eng::Animator>();
    eng::AnimatorState open;
    open.name = "Open";
    eng::AnimatorState close;
    close.name = "Close";
    // A quarter of a second is 15 frames. After 5 frames (0.08 s) the screen must still be there;
    // after 20 more (25 frames, 0.42 s) it must be gone.
    close.clip.length = 0.25f;
    animator->states = {open, close};
    eng::AnimatorTransition toClose;
    toClose.to = "Close";
    toClose.trigger = "Close";
    animator->transitions = {toClose};
    panel->Init();
    panel->Show();
    Frames(1);
    panel->Hide();
    EXPECT_TRUE(panel->isClosing());
    Frames(5);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Frames(20);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(PanelTest, DeactivatingAScreenTakesItOffTheBackStack) {
    panel->Show();
    panel->Deactive();
    EXPECT_EQ(back->stackSize(), 0u);
}

TEST_F(PanelTest, TheManagerInitialisesItsListThenItsChildrenAndSkipsABrokenOne) {
    eng::GameObject* canvas = world.CreateObject("Canvas");
    // The canvas stays inactive while the manager, its list and the children are put together, so
    // activating it below starts the manager on a finished set-up.
    canvas->SetActive(false);
    auto* manager = canvas->AddComponent<pondra::PanelManager>();
    TestPanel* listed = MakePanel("Listed");
    TestPanel* broken = MakePanel("Broken", &canvas->transform());
    broken->throwOnInit = true;
    TestPanel* child = MakePanel("Child", &canvas->transform());
    world.CreateObject("Not a panel", &canvas->transform());
    manager->panels = {listed};
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors list, so the previous one is put back
    // straight after the activation, before an assertion can leave the test early.
    auto previous = eng::Log::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    canvas->SetActive(true);
    eng::Log::SetSink(previous);
    // Listed and Child make two; Broken threw before counting. The fixture's own panel is outside
    // the canvas and the list, so it adds nothing.
    EXPECT_EQ(TestPanel::published, 2);
    EXPECT_EQ(pondra::PanelManager::Instance.get(), manager);
    // The broken screen keeps its place: index 0 is Listed, 1 is Broken and 2 is Child. The object
    // without a panel gets no entry, and index 3, one past the end, gives null.
    ASSERT_EQ(manager->panels.size(), 3u);
    EXPECT_EQ(manager->GetPanel(2), child);
    EXPECT_EQ(manager->GetPanel(3), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken"), std::string::npos);
    EXPECT_EQ(child->_transform, &child->transform());
}

}  // namespace
