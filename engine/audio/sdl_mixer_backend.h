// The SDL_mixer backend: one mixer channel per voice, each fed by the voice's own renderer.
//
// Every channel plays a looping silent chunk and carries an effect that overwrites that
// silence with the voice's output. SDL_mixer then does what it is good at (the device, the
// mixing of channels, the audio thread) while the voice keeps control of position, loops and
// pitch, which SDL_mixer's chunks cannot change once playing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
  public:
    static constexpr int kOutputRate = 44100;
    static constexpr int kChannels = 32;

    /// Opens the default audio device; null with `error` set when it cannot (only one
    /// backend may hold the device at a time).
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view name() const override { return "sdl_mixer"; }
    int outputRate() const override { return kOutputRate; }
    /// WAV through our own reader (keeps the file's rate); anything else (OGG, FLAC) through
    /// SDL_mixer's decoders.
    std::shared_ptr<const AudioClip> Load(const std::string& path, std::string name,
                                          std::string& error) override;
    bool Start(std::shared_ptr<Voice> voice) override;
    void Update(double realSeconds) override;
    size_t voiceCount() const override;

  private:
    SdlMixerBackend() = default;

    std::vector<std::shared_ptr<Voice>> slots_;  // index = mixer channel
    std::vector<uint8_t> silence_;
    ::Mix_Chunk* carrier_ = nullptr;
};

}  // namespace eng
