// The clocks a frame sees: game time (scaled), real time, the fixed step and the frame counter.
#pragma once

#include <cstdint>

namespace eng {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr int kMaximumFixedStepsPerFrame = 16;

    float deltaTime = 0.0f;          // scaled frame time (0 while timeScale is 0)
    float unscaledDeltaTime = 0.0f;  // real frame time
    double time = 0.0;               // game time since start
    double unscaledTime = 0.0;       // real time since start
    double fixedTime = 0.0;          // game time at the current fixed step
    float fixedDeltaTime = kFixedDeltaTime;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;

    /// The frame time of the current phase: the fixed step inside FixedUpdate.
    float Delta() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace eng
