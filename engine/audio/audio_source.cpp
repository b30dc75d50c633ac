// AudioSource: the component's playback, one-shots, delays and live parameter changes.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace eng {

// Plays sound through voices obtained from the world's AudioSystem: one voice for the source's own
// clip and a list of voices for one-shots laid over it. Immediate and delayed plays both end in
// StartClip, which reads the current fields, while the setters store a value and, where it can
// change live, pass it on to running voices. Delayed plays are tasks in the AudioSystem filed
// under instanceId(), so a new play or a stop cancels them first. A world without an AudioSystem
// is tolerated: nothing starts.
AudioSystem* AudioSource::system() const {
    return world().GetSystem<AudioSystem>();
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    using Self = AudioSource;
    // PlayOneShot is registered once per overload, and the casts pick which one. Callback lists
    // look methods up by name and argument count, so one argument reaches the first and two reach
    // the second.
    t.Field("clip", &Self::clip_)
        .Field("volume", &Self::volume_)
        .Range(0, 1)
        .Field("pitch", &Self::pitch_)
        .Field("loop", &Self::loop_)
        .Field("playOnAwake", &Self::playOnAwake_)
        .Field("mute", &Self::mute_)
        .Field("output", &Self::output_)
        .Method("Play", &Self::Play)
        .Method("PlayDelayed", &Self::PlayDelayed)
        .Method("Stop", &Self::Stop)
        .Method("Pause", &Self::Pause)
        .Method("UnPause", &Self::UnPause)
        .Method("PlayOneShot", static_cast<void (Self::*)(const std::string&)>(&Self::PlayOneShot))
        .Method("PlayOneShot",
                static_cast<void (Self::*)(const std::string&, float)>(&Self::PlayOneShot))
        .Method("SetClip", &Self::SetClip)
        .Method("SetVolume", &Self::SetVolume)
        .Method("SetPitch", &Self::SetPitch)
        .Method("SetLoop", &Self::SetLoop)
        .Method("SetMute", &Self::SetMute);
}

void RegisterAudioComponents() {
    Registry::Global().Register<AudioSource>();
}

// ----- Playback ---------------------------------------------------------------------------

void AudioSource::StartClip() {
    AudioSystem* audio = system();
    if (!audio) return;
    VoiceSettings settings;
    settings.gain = GainFor(1.0f);
    settings.pitch = pitch_;
    settings.loop = loop_;
    settings.startSeconds = pendingTime_;
    // The start offset is used once: after SetTime(3) on an idle source the next start begins at 3
    // s, and the one after that at 0.
    pendingTime_ = 0.0;
    // StartVoice gives null for a missing clip or when no slot is free, which is why voice_ is
    // tested before each use.
    voice_ = audio->StartVoice(audio->GetClip(clip_), output_, settings);
}

void AudioSource::Play() {
    AudioSystem* audio = system();
    if (!audio) return;
    audio->CancelScheduled(instanceId());
    if (voice_) voice_->Stop();
    voice_.reset();
    paused_ = false;
    // paused_ covers the whole source, so clearing it must also release one-shots held by an
    // earlier Pause.
    for (auto& shot : oneShots_) shot.voice->SetPaused(false);
    StartClip();
}

void AudioSource::PlayDelayed(float delay) {
    if (delay <= 0.0f) return Play();
    AudioSystem* audio = system();
    if (!audio) return;
    audio->CancelScheduled(instanceId());
    if (voice_) voice_->Stop();
    voice_.reset();
    paused_ = false;
    // The task holds a Ref instead of a bare this and tests it when it fires, so a source that is
    // gone by then is skipped.
    Ref<AudioSource> self(this);
    audio->Schedule(
        delay,
        [self] {
            if (AudioSource* source = self.get()) source->StartClip();
        },
        instanceId());
}

void AudioSource::Stop() {
    if (AudioSystem* audio = system()) audio->CancelScheduled(instanceId());
    if (voice_) voice_->Stop();
    voice_.reset();
    for (auto& shot : oneShots_) shot.voice->Stop();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    if (voice_) voice_->SetPaused(true);
    for (auto& shot : oneShots_) shot.voice->SetPaused(true);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (voice_) voice_->SetPaused(false);
    for (auto& shot : oneShots_) shot.voice->SetPaused(false);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (voice_ && voice_->active()) return true;
    for (const auto& shot : oneShots_)
        if (shot.voice->active()) return true;
    const AudioSystem* audio = system();
    return audio && audio->HasScheduled(instanceId());
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !shot.voice->active(); });
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    AudioSystem* audio = system();
    if (!audio) return;
    DropFinishedOneShots();
    VoiceSettings settings;
    settings.gain = GainFor(volumeScale);
    settings.pitch = pitch_;
    auto voice = audio->StartVoice(audio->GetClip(clip), output_, settings);
    // Null voices never enter oneShots_, so the loops over it can use shot.voice unchecked.
    if (!voice) return;
    voice->SetPaused(paused_);  // a paused source holds what it is given until UnPause
    oneShots_.push_back({std::move(voice), volumeScale});
}

// ----- Parameters -------------------------------------------------------------------------

void AudioSource::ApplyGain() {
    if (voice_) voice_->SetGain(GainFor(1.0f));
    // Each one-shot keeps its own scale so its gain can be worked out again: started at scale 0.4
    // under volume 0.5 it has gain 0.2, and raising the volume to 1 makes it 0.4.
    for (auto& shot : oneShots_) shot.voice->SetGain(GainFor(shot.scale));
}

void AudioSource::SetClip(std::string clip) {
    // Setting the same name again leaves the playing voice alone. A delayed play is not cancelled
    // by a change; it starts whichever clip is set when it fires.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (voice_) voice_->Stop();
    voice_.reset();
}

void AudioSource::SetVolume(float volume) {
    // Only the lower bound is applied here; Voice::SetGain caps the product at 1, so volume 2 with
    // scale 0.25 still gives 0.5.
    volume_ = std::max(0.0f, volume);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(0.0f, pitch);
    if (voice_) voice_->SetPitch(pitch_);
    for (auto& shot : oneShots_) shot.voice->SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) voice_->SetLoop(loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

float AudioSource::time() const {
    if (voice_ && voice_->active()) return static_cast<float>(voice_->position());
    return static_cast<float>(pendingTime_);
}

void AudioSource::SetTime(float seconds) {
    // A sounding voice is moved directly; otherwise the time waits in pendingTime_ for StartClip,
    // and time() reports it meanwhile.
    if (voice_ && voice_->active())
        voice_->Seek(std::max(0.0f, seconds));
    else
        pendingTime_ = std::max(0.0f, seconds);
}

// ----- Lifecycle --------------------------------------------------------------------------

void AudioSource::OnEnable() {
    // No earlier start is remembered, so every OnEnable call plays the clip again.
    if (playOnAwake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace eng
