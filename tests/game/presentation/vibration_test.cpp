// The vibration facade: the player's setting gates every vibration, the chosen vibrator gets it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/presentation/fake_vibrator.h"
#include "game/presentation/vibration.h"

namespace {

using pondra::Vibration;

// Both the settings binding and the chosen vibrator are static, so they outlive a test unless
// TearDown undoes them. The fake is shared, which lets the test read its calls after handing it
// over.
class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pondra::PrefInfo::Bind(&store, &clock);
        Vibration::SetVibrator(fake);
    }
    void TearDown() override {
        Vibration::SetVibrator(nullptr);
        pondra::PrefInfo::Bind(nullptr, nullptr);
    }
    // Goes through all three overloads, so a setting check missing from one of them would show in
    // the recorded calls.
    void VibrateEveryWay() {
        Vibration::Vibrate();
        Vibration::Vibrate(200);
        Vibration::Vibrate({0, 100, 50}, -1);
    }
    eng::MemoryStore store;
    eng::ManualClock clock;
    std::shared_ptr<pondra::FakeVibrator> fake = std::make_shared<pondra::FakeVibrator>();
};

struct SettingCase {
    const char* label;
    int stored;  // -1: never stored (a first run)
    bool vibrates;
};

// Adds a parameter to the existing fixture, so plain and parameterised tests share one setup.
class VibrationSetting : public VibrationTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(VibrationSetting, GatesEveryVibration) {
    // For -1 nothing is written, which leaves the key absent and tests the default: vibration is
    // on.
    if (GetParam().stored >= 0) store.SetInt("Vibration", GetParam().stored);
    VibrateEveryWay();
    if (GetParam().vibrates)
        EXPECT_EQ(fake->calls, (std::vector<std::string>{"Vibrate()", "Vibrate(200)",
                                                         "Vibrate([0,100,50],-1)"}));
    else
        EXPECT_TRUE(fake->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Vibration, VibrationSetting,
                         ::testing::Values(SettingCase{"off", 0, false}, SettingCase{"on", 1, true},
                                           SettingCase{"firstRun", -1, true},
                                           SettingCase{"anyNonZero", 2, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Only starting a vibration depends on the setting. Cancel must get through even when it is off,
// and HasVibrator passes on the vibrator's own answer.
TEST_F(VibrationTest, CancelAndQueriesReachTheVibratorWhateverTheSetting) {
    store.SetInt("Vibration", 0);
    Vibration::Cancel();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"Cancel()"}));
    fake->hasVibrator = false;
    EXPECT_FALSE(Vibration::HasVibrator());
}

TEST_F(VibrationTest, WithoutAChosenVibratorTheDesktopOneLogs) {
    // Null replaces the fake with the desktop vibrator, which writes log lines. No setting is
    // stored, so the default lets all three calls pass.
    Vibration::SetVibrator(nullptr);
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    VibrateEveryWay();
    // Restored before the checks, because the sink refers to the local vector.
    eng::Log::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Vibrate", "Vibrate 200 ms",
                                               "Vibrate pattern [0 100 50] repeat -1"}));
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
