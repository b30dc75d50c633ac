// Choosing the backend: the real device when there is one, silence otherwise.
#include "engine/audio/audio_backend.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/core/log.h"

namespace eng {

std::unique_ptr<AudioBackend> OpenAudioBackend() {
    std::string error;
    if (auto device = SdlMixerBackend::Open(error)) return device;
    LogWarning("Audio: no sound device (", error, "); playing silently");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace eng
