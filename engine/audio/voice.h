// One playing instance of a clip: where it is, how loud, how fast, and the resampler that
// turns it into stereo frames at the output rate.
//
// Pitch is done here by resampling while mixing (a playback cursor that advances `pitch`
// clip frames per output frame, read with cubic interpolation) rather than with chunks
// resampled ahead of time: pitch may change every frame (a tween, the pause of an ad), a
// change keeps the playback position, and no clip is held in memory twice. Pitch 0 simply
// stops the cursor, which is how a source is frozen while an advertisement is open.
//
// The main thread sets the parameters; the mixer (another thread with SDL) renders. Every
// field the two share is atomic, and changes of loudness are ramped over a few milliseconds
// so that a stop, a pause or a mute never clicks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_clip.h"

namespace eng {

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double startSeconds = 0.0;
};

class Voice {
  public:
    Voice(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const AudioBus> bus,
          AudioChannel channel, const VoiceSettings& settings);

    const AudioClip& clip() const { return *clip_; }
    AudioChannel channel() const { return channel_; }

    // Main thread.
    /// 0..1: the clips are mastered just under full scale, so more would only clip.
    void SetGain(float gain) { gain_.store(gain < 0.0f ? 0.0f : (gain > 1.0f ? 1.0f : gain)); }
    void SetPitch(float pitch) { pitch_.store(pitch < 0.0f ? 0.0f : pitch); }
    void SetLoop(bool loop) { loop_.store(loop); }
    void SetPaused(bool paused) { paused_.store(paused); }
    /// Moves the cursor (seconds into the clip) at the next render.
    void Seek(double seconds);
    /// Fades out and ends; `active()` reads false at once.
    void Stop() { stopRequested_.store(true); }

    float gain() const { return gain_.load(); }
    float pitch() const { return pitch_.load(); }
    bool loop() const { return loop_.load(); }
    bool paused() const { return paused_.load(); }
    /// Neither stopped nor at its end (a paused voice is still active).
    bool active() const { return !stopRequested_.load() && !finished_.load(); }
    /// Done rendering: the backend may release it.
    bool finished() const { return finished_.load(); }
    /// Seconds into the clip.
    double position() const;
    /// The gain the voice is heading for, after its bus, mute, pause and pitch 0.
    float AudibleGain() const;

    // Mixer side.
    /// Adds `frames` stereo frames at `outputRate` into `mix` (null: advance only).
    void Render(float* mix, int frames, int outputRate);
    /// Writes (replaces) `frames` stereo 16-bit frames.
    void RenderS16(int16_t* out, int frames, int outputRate);

  private:
    float SampleAt(int64_t frame, int channel, bool loop) const;

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const AudioBus> bus_;
    AudioChannel channel_ = AudioChannel::Effects;

    std::atomic<float> gain_{1.0f};
    std::atomic<float> pitch_{1.0f};
    std::atomic<bool> loop_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> finished_{false};
    std::atomic<double> seekTo_{-1.0};
    std::atomic<double> cursorPublished_{0.0};

    // Owned by the mixer.
    double cursor_ = 0.0;  // in clip frames
    float currentGain_ = 0.0f;
    double lastStep_ = 0.0;
    std::vector<float> scratch_;
};

}  // namespace eng
