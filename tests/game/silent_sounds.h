// The game's sound manager over a silent audio device, for tests that check which sounds a
// mechanic plays: the device records every play instead of making a noise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/sound_set.h"

namespace level_world {

/// Installs the sound manager in `world` knowing the effects `clips` (and `appearClip`,
/// when given); returns the device, which lists what was played.
inline eng::NullAudioBackend* InstallSilentSounds(
    eng::World& world, std::initializer_list<std::pair<pondra::SFX, const char*>> clips,
    const std::string& appearClip = "") {
    pondra::SoundManager::Instance.Reset();
    auto backendOwner = std::make_unique<eng::NullAudioBackend>();
    eng::NullAudioBackend* backend = backendOwner.get();
    auto& audio = world.AddSystem<eng::AudioSystem>(std::move(backendOwner), "no-such-folder");
    auto addClip = [&audio](const std::string& name) {
        std::vector<int16_t> samples(8000, 1000);
        audio.AddClip(std::make_shared<eng::AudioClip>(name, 8000, 1, std::move(samples)));
    };
    eng::GameObject* sounds = world.CreateObject("SoundManager");
    auto* set = sounds->AddComponent<pondra::SoundSet>();
    for (const auto& [id, name] : clips) {
        addClip(name);
        set->clips.push_back({id, name});
    }
    if (!appearClip.empty()) {
        addClip(appearClip);
        set->appearClip = appearClip;
    }
    auto* effects =
        world.CreateObject("Effects", &sounds->transform())->AddComponent<eng::AudioSource>();
    effects->SetPlayOnAwake(false);
    effects->SetOutput(eng::AudioChannel::Effects);
    auto* music =
        world.CreateObject("Music", &sounds->transform())->AddComponent<eng::AudioSource>();
    music->SetPlayOnAwake(false);
    music->SetOutput(eng::AudioChannel::Music);
    sounds->AddComponent<pondra::SoundManager>();
    return backend;
}

}  // namespace level_world
