// Where voices are heard: the SDL_mixer device, or the null backend that only keeps count.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace eng {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    /// Frames per second the voices are rendered at.
    virtual int outputRate() const = 0;
    /// Decodes a sound file. Null with `error` set when the file cannot be read.
    virtual std::shared_ptr<const AudioClip> Load(const std::string& path, std::string name,
                                                  std::string& error) = 0;
    /// Starts mixing `voice`. False when every output slot is taken.
    virtual bool Start(std::shared_ptr<Voice> voice) = 0;
    /// Once a frame on the main thread, with the real time since the last call: releases the
    /// voices that finished, and stops looping voices nobody holds any more (they would
    /// otherwise play for ever).
    virtual void Update(double realSeconds) = 0;
    /// Voices being mixed now.
    virtual size_t voiceCount() const = 0;
};

/// The SDL_mixer backend when the device opens, otherwise (no sound card, a headless run)
/// the null backend, with the reason in the log.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace eng
