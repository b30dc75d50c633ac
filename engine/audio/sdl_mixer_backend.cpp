// The SDL_mixer backend: device, channels and the effect through which each voice is heard.
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cctype>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a button's click
constexpr size_t kCarrierBytes = 4096;
bool gDeviceHeld = false;

// Runs on the audio thread for each block of a channel's chunk; the voice replaces it.
void RenderVoiceEffect(int /*channel*/, void* stream, int length, void* voice) {
    const int frames = length / static_cast<int>(2 * sizeof(int16_t));
    static_cast<Voice*>(voice)->RenderS16(static_cast<int16_t*>(stream), frames,
                                          SdlMixerBackend::kOutputRate);
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (gDeviceHeld) {
        error = "the audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // optional: without it .ogg clips are refused, WAV still works
    // No format changes allowed: SDL converts to the device, and the voices can always write
    // 16-bit stereo at 44.1 kHz.
    if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    Mix_AllocateChannels(kChannels);
    backend->slots_.resize(kChannels);
    backend->silence_.assign(kCarrierBytes, 0);
    backend->carrier_ = Mix_QuickLoad_RAW(backend->silence_.data(), kCarrierBytes);
    if (!backend->carrier_) {
        error = Mix_GetError();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    gDeviceHeld = true;
    LogInfo("Audio: ", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?",
            " device open at ", kOutputRate, " Hz");
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Halting waits for the audio thread, so no effect runs on a voice released after it.
    Mix_HaltChannel(-1);
    slots_.clear();
    Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceHeld = false;
}

std::shared_ptr<const AudioClip> SdlMixerBackend::Load(const std::string& path, std::string name,
                                                       std::string& error) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".wav") return AudioClip::LoadWav(path, std::move(name), error);

    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // SDL_mixer decodes to the device format, which is fixed: 16-bit stereo.
    std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(std::move(name), kOutputRate, 2, std::move(samples));
}

bool SdlMixerBackend::Start(std::shared_ptr<Voice> voice) {
    if (!voice) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
        auto& slot = slots_[static_cast<size_t>(channel)];
        if (slot) continue;
        // The effect goes on before the channel plays, so the first block already has sound.
        Mix_HaltChannel(channel);
        if (!Mix_RegisterEffect(channel, RenderVoiceEffect, nullptr, voice.get())) {
            LogError("Audio: cannot attach to channel ", channel, ": ", Mix_GetError());
            return false;
        }
        if (Mix_PlayChannel(channel, carrier_, -1) < 0) {
            LogError("Audio: cannot play on channel ", channel, ": ", Mix_GetError());
            Mix_UnregisterAllEffects(channel);
            return false;
        }
        slot = std::move(voice);
        return true;
    }
    return false;
}

void SdlMixerBackend::Update(double /*realSeconds*/) {
    for (int channel = 0; channel < kChannels; ++channel) {
        auto& slot = slots_[static_cast<size_t>(channel)];
        if (!slot) continue;
        if (slot->finished()) {
            Mix_HaltChannel(channel);  // also removes the effect, under the audio lock
            slot.reset();
        } else if (slot.use_count() == 1 && slot->loop()) {
            slot->Stop();
        }
    }
}

size_t SdlMixerBackend::voiceCount() const {
    size_t count = 0;
    for (const auto& slot : slots_) count += slot ? 1 : 0;
    return count;
}

}  // namespace eng
