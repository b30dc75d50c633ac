// The two output channels every voice belongs to (effects and music) and the state they
// share with the mixing thread: master volume, mute, pitch and pause.
#pragma once

#include <atomic>

#include "engine/core/enum_names.h"

namespace eng {

enum class AudioChannel { Effects, Music };

/// Written on the main thread, read by the mixer while it renders.
struct AudioBus {
    std::atomic<float> volume{1.0f};
    std::atomic<float> pitch{1.0f};
    std::atomic<bool> muted{false};
    std::atomic<bool> paused{false};
};

}  // namespace eng

ENG_ENUM_NAMES(eng::AudioChannel, "Effects", "Music");
