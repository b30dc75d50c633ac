// The audio system: clip cache, effect and music channels, pause, and game-time delays.
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// The system's own delayed one-shots; sources use their object ids, which start at 1.
constexpr uint64_t kSystemOwner = 0;
// Frame times are floats: twelve frames of 1/60 s may add up to a hair under 0.2 s.
constexpr double kDueTolerance = 1e-5;

// Accepts relative names whose path has no ".." component. Whole components are compared, so
// "ui/click" and "a..b" pass while "ui/../click" is refused.
bool IsSafeClipName(std::string_view name) {
    const std::filesystem::path path{std::string(name)};
    // Joining a folder with an absolute path yields the absolute path alone, which would drop the
    // sounds folder.
    if (path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

// The two buses are indexed by the AudioChannel value, 0 for Effects and 1 for Music, so a new
// channel needs a larger array. They are shared pointers because each voice is given a share of
// its channel's bus.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::string soundsDirectory)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      soundsDirectory_(std::move(soundsDirectory)),
      buses_{std::make_shared<AudioBus>(), std::make_shared<AudioBus>()} {}

AudioSystem::~AudioSystem() {
    // Voices still held by sources must not outlive the device that mixes them.
    StopEffects();
    StopMusic();
    music_.reset();
    // backend_ is declared first and would otherwise be destroyed last; resetting it here ends
    // mixing while the clips and buses still exist.
    backend_.reset();
}

// ----- Clips ------------------------------------------------------------------------------

void AudioSystem::SetSoundsDirectory(std::string directory) {
    soundsDirectory_ = std::move(directory);
    // Null entries stand for refused and unreadable names as well as missing ones, so all of these
    // get another try.
    std::erase_if(clips_, [](const auto& entry) { return entry.second == nullptr; });
}

std::shared_ptr<const AudioClip> AudioSystem::GetClip(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string key(name);
    // A cached null is returned too, which keeps a bad name from searching the disk and logging on
    // each call.
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;

    std::shared_ptr<const AudioClip> clip;
    if (!IsSafeClipName(name)) {
        LogError("Audio: refused sound name \"", key, "\" (outside the sounds folder)");
    } else {
        const std::filesystem::path base = std::filesystem::path(soundsDirectory_) / key;
        std::vector<std::filesystem::path> candidates;
        if (base.has_extension()) candidates.push_back(base);
        // concat appends to the full name instead of replacing an extension. "click" tries
        // click.wav, then click.ogg; "click.ogg" tries that file first, then click.ogg.wav and
        // click.ogg.ogg.
        candidates.push_back(std::filesystem::path(base).concat(".wav"));
        candidates.push_back(std::filesystem::path(base).concat(".ogg"));
        bool found = false;
        for (const auto& path : candidates) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            found = true;
            std::string error;
            clip = backend_->Load(path.string(), key, error);
            if (!clip) LogError("Audio: cannot read ", path.string(), ": ", error);
            // The first file that exists decides: if it cannot be decoded, the remaining
            // candidates are not tried.
            break;
        }
        if (!found) LogWarning("Audio: no sound \"", key, "\" in ", soundsDirectory_);
    }
    clips_[key] = clip;
    return clip;
}

void AudioSystem::AddClip(std::shared_ptr<const AudioClip> clip) {
    // std::move is only a cast here, so clip->name() can still be read for the key before the
    // assignment takes the pointer. A clip of the same name is replaced.
    if (clip) clips_[clip->name()] = std::move(clip);
}

// ----- Voices and delays --------------------------------------------------------------------

std::shared_ptr<Voice> AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip,
                                               AudioChannel channel,
                                               const VoiceSettings& settings) {
    if (!clip) return nullptr;
    // The voice shares its channel's bus, so SetMuted, SetChannelVolume and PauseAll reach it
    // without keeping a list of voices.
    auto voice = std::make_shared<Voice>(std::move(clip), buses_[static_cast<size_t>(channel)],
                                         channel, settings);
    if (!backend_->Start(voice)) {
        LogDebug("Audio: every voice is busy; \"", voice->clip().name(), "\" not played");
        return nullptr;
    }
    return voice;
}

void AudioSystem::Schedule(float delay, std::function<void()> action, uint64_t owner) {
    if (!action) return;
    // The due time is absolute: at clock 2.0 a delay of 0.5 gives 2.5. A negative delay counts as
    // 0. The rising order number separates tasks with equal due times.
    tasks_.push_back({clock_ + std::max(0.0f, delay), nextOrder_++, owner, std::move(action)});
}

void AudioSystem::CancelScheduled(uint64_t owner) {
    std::erase_if(tasks_, [owner](const Task& t) { return t.owner == owner; });
}

bool AudioSystem::HasScheduled(uint64_t owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [owner](const Task& t) { return t.owner == owner; });
}

void AudioSystem::RunDueTasks() {
    // Due tasks are moved out before any runs, since an action may call Schedule or
    // CancelScheduled and change tasks_ during the loop.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->due <= clock_ + kDueTolerance) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        // Earlier due times go first, and ties run in the order they were scheduled, so 2.5 with
        // order 3 runs before 2.5 with order 4.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // An action may schedule or cancel others: those wait for the next frame.
    for (auto& task : due) task.action();
}

// ----- Effects ------------------------------------------------------------------------------

void AudioSystem::PlayOneShot(std::string_view clip, float volume, float delay) {
    PlayOneShot(GetClip(clip), volume, delay);
}

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, float delay) {
    if (!clip) return;
    if (delay > 0.0f) {
        // The clip is looked up before the wait, so any file loading happens at the call and not
        // when the sound is due. Capturing `this` works because the system owns the task list.
        Schedule(
            delay, [this, clip, volume] { PlayOneShot(clip, volume, 0.0f); }, kSystemOwner);
        return;
    }
    // Only weak references are kept, so this list does not prolong a voice's life; entries expire
    // once the last owner lets go.
    std::erase_if(oneShots_, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
    VoiceSettings settings;
    settings.gain = volume;
    if (auto voice = StartVoice(std::move(clip), AudioChannel::Effects, settings))
        oneShots_.push_back(voice);
}

void AudioSystem::StopEffects() {
    // Only tasks under the system's own id are dropped; delayed plays of sources carry other ids
    // and stay.
    CancelScheduled(kSystemOwner);
    for (auto& weak : oneShots_)
        if (auto voice = weak.lock()) voice->Stop();
    oneShots_.clear();
}

// ----- Music --------------------------------------------------------------------------------

void AudioSystem::PlayMusic(std::string_view clip, float volume, bool loop) {
    musicVolume_ = volume;
    // Asking for the current track again, for instance on a scene change, adjusts it without a
    // restart.
    if (music_ && music_->active() && musicClip_ == clip) {
        music_->SetGain(volume);
        music_->SetLoop(loop);
        return;
    }
    StopMusic();
    VoiceSettings settings;
    settings.gain = volume;
    settings.loop = loop;
    music_ = StartVoice(GetClip(clip), AudioChannel::Music, settings);
    // The name is stored only when a voice started. After a failure it stays empty, and the next
    // call tries again.
    if (music_) musicClip_ = std::string(clip);
}

void AudioSystem::StopMusic() {
    if (music_) music_->Stop();
    music_.reset();
    musicClip_.clear();
}

void AudioSystem::PauseMusic() {
    if (music_) music_->SetPaused(true);
}

void AudioSystem::ResumeMusic() {
    if (music_) music_->SetPaused(false);
}

void AudioSystem::SetMusicVolume(float volume) {
    // Stored even without music so that musicVolume() reports it, but PlayMusic overwrites it with
    // its own argument.
    musicVolume_ = volume;
    if (music_) music_->SetGain(volume);
}

bool AudioSystem::IsMusicPlaying() const {
    return music_ && music_->active() && !music_->paused();
}

// ----- Channels -----------------------------------------------------------------------------

void AudioSystem::SetMuted(AudioChannel channel, bool muted) {
    bus(channel).muted.store(muted);
}
bool AudioSystem::IsMuted(AudioChannel channel) const {
    return bus(channel).muted.load();
}

void AudioSystem::SetChannelVolume(AudioChannel channel, float volume) {
    bus(channel).volume.store(std::max(0.0f, volume));
}
float AudioSystem::channelVolume(AudioChannel channel) const {
    return bus(channel).volume.load();
}

void AudioSystem::SetChannelPitch(AudioChannel channel, float pitch) {
    // Zero is allowed and freezes the channel; negative values are raised to it.
    bus(channel).pitch.store(std::max(0.0f, pitch));
}
float AudioSystem::channelPitch(AudioChannel channel) const {
    return bus(channel).pitch.load();
}

void AudioSystem::PauseAll() {
    paused_ = true;
    // This sets the pause flag of the bus, not that of each voice, so music paused through
    // PauseMusic keeps its own flag after ResumeAll.
    for (auto& b : buses_) b->paused.store(true);
}

void AudioSystem::ResumeAll() {
    paused_ = false;
    for (auto& b : buses_) b->paused.store(false);
}

// ----- Frame hooks --------------------------------------------------------------------------

void AudioSystem::OnFrameBegin(World& world) {
    // The clock stands still while paused, so waiting tasks keep their remaining delay without
    // being touched.
    if (!paused_) clock_ += world.time().deltaTime;
}

void AudioSystem::OnAfterUpdate(World& /*world*/) {
    RunDueTasks();
}

void AudioSystem::OnFrameEnd(World& world) {
    // Clearing the voice and the name together keeps musicClip() from naming a track that has
    // ended.
    if (music_ && music_->finished()) {  // a music clip that does not loop has ended
        music_.reset();
        musicClip_.clear();
    }
    // The backend gets unscaled time, so its upkeep goes on even when the game's time scale is 0.
    backend_->Update(world.time().unscaledDeltaTime);
}

}  // namespace eng
