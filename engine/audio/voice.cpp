// Rendering a voice: cubic resampling at the voice's pitch, loudness ramps, loops and ends.
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Long enough to hide a click, short enough that a stop still sounds immediate.
constexpr float kRampSeconds = 0.008f;
constexpr int kScratchFrames = 1024;
constexpr float kFromS16 = 1.0f / 32768.0f;

// Catmull-Rom through four neighbouring samples, t in [0, 1) between b and c.
float Hermite(float a, float b, float c, float d, float t) {
    const float c1 = 0.5f * (c - a);
    const float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
    const float c3 = 0.5f * (d - a) + 1.5f * (b - c);
    return ((c3 * t + c2) * t + c1) * t + b;
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const AudioBus> bus,
             AudioChannel channel, const VoiceSettings& settings)
    : clip_(std::move(clip)), bus_(std::move(bus)), channel_(channel) {
    SetGain(settings.gain);
    SetPitch(settings.pitch);
    loop_.store(settings.loop);
    // The cursor counts clip frames, not output frames: 0.5 s into a 22050 Hz clip is 11025.
    cursor_ = std::clamp(settings.startSeconds, 0.0, clip_->length()) * clip_->sampleRate();
    cursorPublished_.store(cursor_);
    currentGain_ = AudibleGain();  // a new voice starts at full loudness: its attack is its own
    scratch_.resize(static_cast<size_t>(kScratchFrames) * 2);
}

void Voice::Seek(double seconds) {
    // The clamp also keeps a request from being negative, since -1 in seekTo_ means that no seek
    // is waiting.
    seekTo_.store(std::clamp(seconds, 0.0, clip_->length()));
}

double Voice::position() const {
    // A seek the mixer has not taken yet is reported as the position already, so a caller reads
    // back what it just set. Otherwise the answer is as fresh as the last Render.
    const double pending = seekTo_.load();
    if (pending >= 0.0) return pending;
    return cursorPublished_.load() / clip_->sampleRate();
}

float Voice::AudibleGain() const {
    if (stopRequested_.load() || paused_.load() || bus_->paused.load() || bus_->muted.load())
        return 0.0f;
    if (pitch_.load() * bus_->pitch.load() <= 0.0f) return 0.0f;
    return gain_.load() * std::max(0.0f, bus_->volume.load());
}

// The interpolation reads one frame before the cursor and two after it, so this settles what lies
// past the edges. A loop wraps (frame -1 of 1000 is 999), which keeps its seam smooth; otherwise
// the first frame is repeated before the start and silence follows the end. The clip must not be
// empty when looping, because of the modulo; Render returns early for that.
float Voice::SampleAt(int64_t frame, int channel, bool loop) const {
    const auto count = static_cast<int64_t>(clip_->frames());
    if (loop) {
        frame %= count;
        if (frame < 0) frame += count;
    } else if (frame < 0) {
        frame = 0;
    } else if (frame >= count) {
        return 0.0f;
    }
    const size_t index = static_cast<size_t>(frame) * static_cast<size_t>(clip_->channels()) +
                         static_cast<size_t>(channel);
    return clip_->samples()[index] * kFromS16;
}

void Voice::Render(float* mix, int frames, int outputRate) {
    if (finished_.load() || frames <= 0 || outputRate <= 0) return;
    const auto count = static_cast<int64_t>(clip_->frames());
    if (count == 0) {
        finished_.store(true);
        return;
    }
    // Taking and clearing the request in one atomic step means a Seek made meanwhile is kept for
    // the next call.
    const double seek = seekTo_.exchange(-1.0);
    if (seek >= 0.0) cursor_ = seek * clip_->sampleRate();

    const bool stopping = stopRequested_.load();
    const float pitch = pitch_.load() * bus_->pitch.load();
    const bool frozen = paused_.load() || bus_->paused.load() || pitch <= 0.0f;
    const float target = AudibleGain();
    // While fading out into a pause the cursor keeps its last speed, so the fade is of the
    // sound itself and not of one held sample.
    const double step =
        frozen ? lastStep_ : static_cast<double>(pitch) * clip_->sampleRate() / outputRate;
    if (!frozen) lastStep_ = step;
    // Largest gain change per output frame. At 44100 Hz it is 1 / 352.8, about 0.0028, so a fade
    // from full gain takes about 353 frames and may span several calls.
    const float maxDelta = 1.0f / (kRampSeconds * static_cast<float>(outputRate));
    const bool loop = loop_.load();
    const bool stereo = clip_->channels() == 2;

    for (int i = 0; i < frames; ++i) {
        currentGain_ += std::clamp(target - currentGain_, -maxDelta, maxDelta);
        // A stopped voice finishes only after its ramp reaches zero, because the backend may
        // release it as soon as finished_ is set.
        if (stopping && currentGain_ <= 0.0f) {
            finished_.store(true);
            break;
        }
        if (frozen && currentGain_ <= 0.0f) break;  // silent and held in place
        if (!loop && cursor_ >= static_cast<double>(count)) {
            finished_.store(true);
            break;
        }
        if (mix) {
            const auto base = static_cast<int64_t>(std::floor(cursor_));
            const auto t = static_cast<float>(cursor_ - static_cast<double>(base));
            const float left = Hermite(SampleAt(base - 1, 0, loop), SampleAt(base, 0, loop),
                                       SampleAt(base + 1, 0, loop), SampleAt(base + 2, 0, loop), t);
            const float right =
                stereo ? Hermite(SampleAt(base - 1, 1, loop), SampleAt(base, 1, loop),
                                 SampleAt(base + 1, 1, loop), SampleAt(base + 2, 1, loop), t)
                       : left;
            mix[2 * i] += left * currentGain_;
            mix[2 * i + 1] += right * currentGain_;
        }
        cursor_ += step;
        // The remainder is kept rather than reset to 0, so the pitch stays even across the seam:
        // 1000.4 in a clip of 1000 frames becomes 0.4. It also copes with a step longer than the
        // clip.
        if (loop && cursor_ >= static_cast<double>(count))
            cursor_ = std::fmod(cursor_, static_cast<double>(count));
    }
    cursorPublished_.store(cursor_);
}

void Voice::RenderS16(int16_t* out, int frames, int outputRate) {
    while (frames > 0) {
        const int chunk = std::min(frames, kScratchFrames);
        // Render adds to its buffer and may return or break early, so the zeros laid here become
        // the silence after a voice's end or during a pause.
        std::fill(scratch_.begin(), scratch_.begin() + 2 * chunk, 0.0f);
        Render(scratch_.data(), chunk, outputRate);
        // Clamping comes before the conversion because a cubic curve can overshoot its samples:
        // 1.2 becomes 32767 instead of a value that does not fit 16 bits.
        for (int i = 0; i < 2 * chunk; ++i)
            out[i] = static_cast<int16_t>(
                std::lround(std::clamp(scratch_[static_cast<size_t>(i)], -1.0f, 1.0f) * 32767.0f));
        out += 2 * chunk;
        frames -= chunk;
    }
}

}  // namespace eng
