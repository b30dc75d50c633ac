// The game's one audio service: effects on the first child's audio source, music on the
// second's, both honouring the player's "SoundOn" and "MusicOn" settings.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/presentation/sfx.h"
#include "game/presentation/sound_set.h"

namespace pondra {

class SoundManager : public eng::Component {
  public:
    /// The first SoundManager created; a later copy leaves it in place.
    static inline eng::Ref<SoundManager> Instance;

    /// Extra loudness of an effect played after a delay, so it stands out of what plays by then.
    static constexpr float kDelayedVolumeBoost = 0.15f;
    /// The music volume left while a level starts or the win presentation ends.
    static constexpr float kQuietMusicVolume = 0.1f;
    /// ContinueMusic's volume when the music already plays.
    static constexpr float kContinueVolume = 0.5f;

    /// The sound set; its own object's SoundSet when the template leaves it empty.
    eng::Ref<SoundSet> soundSet;
    eng::Ref<eng::AudioSource> sfxPlayer;
    eng::Ref<eng::AudioSource> musicPlayer;
    /// A music cross-fade runs; the next one waits for it.
    bool isChanging = false;

    // Effects.
    void PlaySFX(SFX name, float vol = 1.0f, float time = 0.0f);
    /// Nothing when the clip is empty or "SoundOn" is not 1 at the time of the request.
    /// With a time of 0 it plays at once (one-shots overlap); otherwise `time` seconds of game
    /// time later at `vol` + 0.15.
    void PlaySFX(const std::string& clip, float vol = 1.0f, float time = 0.0f);
    void StopSFX();

    // Music.
    void PlayMusic(SFX name, float vol = 1.0f);
    /// Starts the clip when nothing plays; with "MusicOn" off it is loaded and paused at once,
    /// ready for when the player turns music on.
    void PlayMusic(const std::string& clip, float vol = 1.0f);
    /// Switches to another piece (cross-fading unless `noFade`; `useTime` keeps the playback
    /// position when switching directly). The piece already playing only changes volume.
    void ChangeMusic(SFX name, float vol, bool noFade, bool useTime);
    /// Fades the current piece out over 0.5 s, switches, fades the new one in over 0.5 s.
    eng::Sequence FadeChangeMusic(std::string clip, float vol);
    void StopMusic();
    void PauseMusic();
    void ContinueMusic();
    /// Sets the music volume and returns the one before.
    float ChangeVolumn(float vol);
    /// Both channels; 0 freezes everything they play (while a full-screen ad is open).
    void ChangePitch(float value);
    bool IsMusicPlaying() const;

    static void Reflect(eng::TypeBuilder<SoundManager>& t);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    /// The players and the set, found again if the children were added after this component.
    void ResolveParts();
    eng::AudioSource* Effects();
    eng::AudioSource* Music();
    SoundSet* Set();
    eng::Sequence PlayDelayed(std::string clip, float vol, float time);
};

/// Reads the player's settings the way the sound service does.
bool IsSoundOn();
bool IsMusicOn();

}  // namespace pondra
