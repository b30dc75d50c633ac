// AudioSource: a component that plays a clip (once, looping, delayed) and one-shots on top,
// with its own volume, pitch and mute, on the effect or the music channel.
//
// A level's ambient loop is a source with `loop` and `playOnAwake`; a sound manager keeps
// one source for effects and one for music. Setting the pitch to 0 freezes
// everything the source plays and 1 lets it go on from where it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_bus.h"
#include "engine/audio/voice.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
  public:
    /// Starts the clip from its beginning (a clip already playing starts over).
    void Play();
    /// Plays after `delay` seconds of game time; isPlaying reads true while it waits.
    void PlayDelayed(float delay);
    /// Stops the clip, the one-shots and any delayed play.
    void Stop();
    void Pause();
    void UnPause();
    /// The clip or a one-shot is sounding (or a delayed play waits); false while paused.
    bool isPlaying() const;
    /// Plays `clip` once over whatever plays, at volume × `volumeScale`.
    void PlayOneShot(const std::string& clip) { PlayOneShot(clip, 1.0f); }
    void PlayOneShot(const std::string& clip, float volumeScale);

    const std::string& clip() const { return clip_; }
    /// Changing the clip stops the one that plays.
    void SetClip(std::string clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioChannel output() const { return output_; }
    /// Takes effect at the next Play.
    void SetOutput(AudioChannel output) { output_ = output; }
    /// Seconds into the clip (0 when nothing plays); setting it moves the playing clip.
    float time() const;
    void SetTime(float seconds);

    static void Reflect(TypeBuilder<AudioSource>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioSystem* system() const;
    void StartClip();
    void ApplyGain();
    float GainFor(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void DropFinishedOneShots();

    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    AudioChannel output_ = AudioChannel::Effects;

    bool paused_ = false;
    double pendingTime_ = 0.0;  // SetTime before the clip starts
    std::shared_ptr<Voice> voice_;
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float scale = 1.0f;
    };
    std::vector<OneShot> oneShots_;
};

/// Registers the audio module's components (idempotent).
void RegisterAudioComponents();

}  // namespace eng
