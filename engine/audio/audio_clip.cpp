// Decoding WAV files into clips with SDL's loader and converter (no audio device needed).
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

// Holds decoded 16-bit samples and fills them from WAV files. LoadWav copies samples that already
// have the right layout, sends others through SDL's converter, and hands the result to this
// constructor. The constructor forces the rate to at least 1 and the channel count to 1 or 2, so
// frames() and length() never divide by zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    // A stereo clip with an odd sample count would read past its end on the last frame.
    if (channels_ == 2 && samples_.size() % 2 != 0) samples_.pop_back();
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path, std::string name,
                                                    std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // From here SDL owns the buffer behind `data`, so each later exit has to release it with
    // SDL_FreeWAV.
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const int outChannels = wav.channels >= 2 ? 2 : 1;
    std::vector<int16_t> samples;
    if (wav.format == AUDIO_S16SYS && wav.channels == outChannels) {
        // The division drops an incomplete last sample: 7 bytes give 3 samples, and 6 bytes are
        // copied.
        samples.resize(length / sizeof(int16_t));
        std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
    } else {
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                              static_cast<Uint8>(outChannels), wav.freq) < 0) {
            error = SDL_GetError();
            SDL_FreeWAV(data);
            return nullptr;
        }
        // SDL converts in place, so the buffer needs room for the largest intermediate step, not
        // just for the input.
        std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            SDL_FreeWAV(data);
            return nullptr;
        }
        // len_cvt is the final size in bytes: 1000 bytes of 8-bit mono become 2000 bytes, thus
        // 1000 samples.
        samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
        std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    }
    SDL_FreeWAV(data);
    return std::make_shared<AudioClip>(std::move(name), wav.freq, outChannels, std::move(samples));
}

}  // namespace eng
