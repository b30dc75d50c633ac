// Leaving the window (focus lost, minimised) pauses the application and coming back resumes
// it: what the components hear for each sequence of window changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/host.h"
#include "tests/engine/platform/headless_host.h"

namespace {

using eng::WindowChange;

// Feeds sequences of window changes to a headless host and checks which focus and pause callbacks
// a component receives, and in what order. AppStateLog sits in the host's world and appends a word
// for each callback. Each ChangeCase pairs the changes with the exact list of words and the final
// paused state, and the one parameterised test plays them a frame at a time.
class AppStateLog : public eng::Component {
  public:
    std::vector<std::string> calls;

  protected:
    void OnApplicationFocus(bool hasFocus) override {
        calls.push_back(hasFocus ? "focus" : "unfocus");
    }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

struct ChangeCase {
    const char* name;
    std::vector<WindowChange> changes;
    std::vector<std::string> calls;
    bool pausedAtTheEnd;
};

class WindowPauseTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    // The log is not cleared after this first frame, so the expected lists also require that
    // starting up reports no focus or pause call.
    void SetUp() override {
        std::string error;
        host = platform_test::StartHeadlessHost(error);
        ASSERT_TRUE(host) << error;
        log = host->world().CreateObject("log")->AddComponent<AppStateLog>();
        host->RunHeadless(1);
    }
    std::unique_ptr<eng::Host> host;
    // Owned by the host's world, so it is valid only while host lives.
    AppStateLog* log = nullptr;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(WindowPauseTest, ComponentsHearEachChangeOnce) {
    const ChangeCase& c = GetParam();
    for (WindowChange change : c.changes) {
        host->HandleWindowChange(change);
        host->RunHeadless(1);  // a focus change arrives through the next frame's input
    }
    // The whole list is compared, so an extra, missing or reordered call fails. In
    // MinimisedWithoutFocus the loss of focus logs "pause" and "unfocus", minimising adds nothing,
    // and restoring does not resume because the focus is still away.
    EXPECT_EQ(log->calls, c.calls);
    EXPECT_EQ(host->applicationPaused(), c.pausedAtTheEnd);
}

// The last argument names each test after its case, so the names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, WindowPauseTest,
    ::testing::Values(
        ChangeCase{"FocusLostAndBack",
                   {WindowChange::FocusLost, WindowChange::FocusGained},
                   {"pause", "unfocus", "resume", "focus"},
                   false},
        ChangeCase{"MinimisedAndRestored",
                   {WindowChange::Minimized, WindowChange::Restored},
                   {"pause", "resume"},
                   false},
        // Minimising usually takes the focus too: one pause, and the resume waits for both.
        ChangeCase{"MinimisedWithoutFocus",
                   {WindowChange::FocusLost, WindowChange::Minimized, WindowChange::Restored},
                   {"pause", "unfocus"},
                   true},
        ChangeCase{"BackInOtherOrder",
                   {WindowChange::Minimized, WindowChange::FocusLost, WindowChange::FocusGained,
                    WindowChange::Restored},
                   {"pause", "unfocus", "focus", "resume"},
                   false},
        ChangeCase{"RepeatsChangeNothing",
                   {WindowChange::FocusLost, WindowChange::FocusLost, WindowChange::Minimized,
                    WindowChange::Minimized},
                   {"pause", "unfocus"},
                   true},
        ChangeCase{"RestoredWhileShowingIsNoResume",
                   {WindowChange::Restored, WindowChange::FocusGained},
                   {},
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
