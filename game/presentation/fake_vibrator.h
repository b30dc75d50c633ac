// A vibrator for tests: it remembers every call, in order, as readable text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/presentation/vibration.h"

namespace pondra {

class FakeVibrator final : public IVibrator {
  public:
    /// "Vibrate()", "Vibrate(200)", "Vibrate([0,100,50],-1)", "Cancel()".
    std::vector<std::string> calls;
    bool hasVibrator = true;

    void Vibrate() override { calls.push_back("Vibrate()"); }
    void Vibrate(int64_t milliseconds) override {
        calls.push_back("Vibrate(" + std::to_string(milliseconds) + ")");
    }
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override {
        std::string text = "Vibrate([";
        for (size_t i = 0; i < pattern.size(); ++i)
            text += (i ? "," : "") + std::to_string(pattern[i]);
        calls.push_back(text + "]," + std::to_string(repeat) + ")");
    }
    void Cancel() override { calls.push_back("Cancel()"); }
    bool HasVibrator() const override { return hasVibrator; }
};

}  // namespace pondra
