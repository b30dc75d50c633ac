// The vibration facade and the desktop vibrator.
#include "game/presentation/vibration.h"

#include <sstream>

#include "engine/core/log.h"
#include "game/core/pref_info.h"

namespace pondra {
namespace {

// Keeps one process-wide vibrator and forwards the facade's calls to it. The local static creates
// the desktop one on first use, so calls work before SetVibrator has run.
std::shared_ptr<IVibrator>& Current() {
    static std::shared_ptr<IVibrator> vibrator = std::make_shared<DesktopVibrator>();
    return vibrator;
}

}  // namespace

void DesktopVibrator::Vibrate() {
    eng::LogInfo("Vibrate");
}

void DesktopVibrator::Vibrate(int64_t milliseconds) {
    eng::LogInfo("Vibrate ", milliseconds, " ms");
}

void DesktopVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    std::ostringstream text;
    // Puts a space before each element but the first: {0, 200, 100} logs as "0 200 100".
    for (size_t i = 0; i < pattern.size(); ++i) text << (i ? " " : "") << pattern[i];
    eng::LogInfo("Vibrate pattern [", text.str(), "] repeat ", repeat);
}

void DesktopVibrator::Cancel() {
    eng::LogInfo("Vibrate cancel");
}

void Vibration::SetVibrator(std::shared_ptr<IVibrator> vibrator) {
    // Drops this holder's share of the old vibrator, so fetch Vibrator() again instead of keeping
    // an earlier reference.
    Current() = vibrator ? std::move(vibrator) : std::make_shared<DesktopVibrator>();
}

IVibrator& Vibration::Vibrator() {
    return *Current();
}

bool Vibration::Enabled() {
    // Read on each request, so a changed setting counts from the next one; with nothing stored,
    // vibration is on.
    return PrefInfo::Store().GetInt("Vibration", 1) != 0;
}

void Vibration::Vibrate() {
    if (Enabled()) Vibrator().Vibrate();
}

void Vibration::Vibrate(int64_t milliseconds) {
    if (Enabled()) Vibrator().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (Enabled()) Vibrator().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    // Skips the setting, so a running pattern can be stopped after the player turns vibration off.
    Vibrator().Cancel();
}

bool Vibration::HasVibrator() {
    return Vibrator().HasVibrator();
}

}  // namespace pondra
