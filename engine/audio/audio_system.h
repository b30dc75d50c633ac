// The audio system of a world: the clip cache, the effect and music channels with their
// volume, mute and pitch, pause of everything, and plays delayed in game time.
//
//   auto& audio = world.AddSystem<eng::AudioSystem>(eng::OpenAudioBackend(), "content/sounds");
//   audio.PlayOneShot("clickSFX");              // at once
//   audio.PlayOneShot("win1", 1.0f, 1.0f);      // one second of game time later
//   audio.PlayMusic("menutheme", 1.0f);         // loops
//   audio.SetMuted(eng::AudioChannel::Music, true);
//
// Delays count game time, so they hold while the time scale is 0 (the pause screen) and while
// the system is paused; sound that already plays is not held by the time scale, only by
// PauseAll or pitch 0, as on a device.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_bus.h"
#include "engine/core/world_system.h"

namespace eng {

class AudioSystem : public WorldSystem {
  public:
    static constexpr const char* kDefaultSoundsDirectory = "content/sounds";

    /// Without a backend the system is silent (the null backend).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr,
                         std::string soundsDirectory = kDefaultSoundsDirectory);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& backend() { return *backend_; }

    // Clips.
    const std::string& soundsDirectory() const { return soundsDirectory_; }
    /// Clips already loaded stay; names that were missing are looked for again.
    void SetSoundsDirectory(std::string directory);
    /// "name" is "<directory>/name.wav" (or .ogg), "name.ext" that file. Cached; a missing or
    /// broken clip is logged once and gives null.
    std::shared_ptr<const AudioClip> GetClip(std::string_view name);
    /// A clip made in code, found by its name from then on.
    void AddClip(std::shared_ptr<const AudioClip> clip);

    // Effects.
    /// Plays the clip once on the effect channel; one-shots overlap. With a delay it starts
    /// after that many seconds of game time.
    void PlayOneShot(std::string_view clip, float volume = 1.0f, float delay = 0.0f);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                     float delay = 0.0f);
    /// Stops the one-shots started here and drops the delayed ones.
    void StopEffects();

    // Music: one clip at a time on the music channel.
    /// Starting the clip that already plays only changes its volume and loop flag.
    void PlayMusic(std::string_view clip, float volume = 1.0f, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    /// A music clip is loaded, not stopped, not paused.
    bool IsMusicPlaying() const;
    /// The name of the loaded music clip, empty when none.
    const std::string& musicClip() const { return musicClip_; }

    // Channels (master controls over everything on them, sources included).
    void SetMuted(AudioChannel channel, bool muted);
    bool IsMuted(AudioChannel channel) const;
    void SetChannelVolume(AudioChannel channel, float volume);
    float channelVolume(AudioChannel channel) const;
    /// Multiplies the pitch of every voice on the channel; 0 freezes them in place.
    void SetChannelPitch(AudioChannel channel, float pitch);
    float channelPitch(AudioChannel channel) const;
    /// Freezes every voice and every pending delay; ResumeAll carries on where they were.
    void PauseAll();
    void ResumeAll();
    bool isPaused() const { return paused_; }

    // The building blocks AudioSource uses.
    /// A voice started on `channel`, or null when the clip is null or no slot is free.
    std::shared_ptr<Voice> StartVoice(std::shared_ptr<const AudioClip> clip, AudioChannel channel,
                                      const VoiceSettings& settings);
    /// Runs `action` after `delay` seconds of game time (held while paused). `owner` groups
    /// the task for CancelScheduled.
    void Schedule(float delay, std::function<void()> action, uint64_t owner);
    void CancelScheduled(uint64_t owner);
    bool HasScheduled(uint64_t owner) const;
    /// The game time the delays count, in seconds.
    double clock() const { return clock_; }

    void OnFrameBegin(World& world) override;
    void OnAfterUpdate(World& world) override;
    void OnFrameEnd(World& world) override;

  private:
    struct Task {
        double due = 0.0;
        uint64_t order = 0;
        uint64_t owner = 0;
        std::function<void()> action;
    };
    AudioBus& bus(AudioChannel channel) { return *buses_[static_cast<size_t>(channel)]; }
    const AudioBus& bus(AudioChannel channel) const {
        return *buses_[static_cast<size_t>(channel)];
    }
    void RunDueTasks();

    std::unique_ptr<AudioBackend> backend_;
    std::string soundsDirectory_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: missing
    std::array<std::shared_ptr<AudioBus>, 2> buses_;
    bool paused_ = false;

    std::vector<std::weak_ptr<Voice>> oneShots_;
    std::shared_ptr<Voice> music_;
    std::string musicClip_;
    float musicVolume_ = 1.0f;

    std::vector<Task> tasks_;
    uint64_t nextOrder_ = 0;
    double clock_ = 0.0;
};

}  // namespace eng
