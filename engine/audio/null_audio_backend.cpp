// The null backend: voices advance with the frames, their loudness is measured, nothing is heard.
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Frames mixed per pass. It fixes both the size of mix_ and the distance between the two channels'
// blocks in it, so a long Update needs more passes, not more memory.
constexpr int kChunkFrames = 4096;
}

std::shared_ptr<const AudioClip> NullAudioBackend::Load(const std::string& path, std::string name,
                                                        std::string& error) {
    return AudioClip::LoadWav(path, std::move(name), error);
}

bool NullAudioBackend::Start(std::shared_ptr<Voice> voice) {
    if (!voice || voices_.size() >= voiceLimit_) return false;
    plays_.push_back({voice->clip().name(), voice->channel(), voice->gain(), voice->pitch(),
                      voice->loop(), clock_});
    voices_.push_back(std::move(voice));
    return true;
}

void NullAudioBackend::Update(double realSeconds) {
    if (realSeconds < 0.0) realSeconds = 0.0;
    clock_ += realSeconds;
    // The fraction of a frame is carried to the next call so voices do not drift from the clock:
    // 0.0167 s at 44100 Hz owes 736.47 frames, of which 736 are rendered and 0.47 stays owed.
    framesOwed_ += realSeconds * outputRate_;
    auto frames = static_cast<int64_t>(std::floor(framesOwed_));
    framesOwed_ -= static_cast<double>(frames);

    peaks_ = {0.0f, 0.0f};
    mix_.resize(static_cast<size_t>(kChunkFrames) * 2 * 2);
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<int64_t>(frames, kChunkFrames));
        std::fill(mix_.begin(), mix_.end(), 0.0f);
        for (auto& voice : voices_) {
            float* channelMix =
                mix_.data() + static_cast<size_t>(voice->channel()) * kChunkFrames * 2;
            voice->Render(channelMix, chunk, outputRate_);
        }
        for (size_t c = 0; c < 2; ++c) {
            const float* channelMix = mix_.data() + c * kChunkFrames * 2;
            for (int i = 0; i < 2 * chunk; ++i)
                peaks_[c] = std::max(peaks_[c], std::fabs(channelMix[i]));
        }
        frames -= chunk;
    }

    std::erase_if(voices_, [](const std::shared_ptr<Voice>& v) { return v->finished(); });
    // Once the finished voices are gone, a count of 1 means this list is the sole owner. A loop
    // nobody holds would never end, so it is told to fade out and a later Update erases it.
    for (auto& voice : voices_)
        if (voice.use_count() == 1 && voice->loop()) voice->Stop();
}

}  // namespace eng
