// The sound service: effects, delayed effects, music start, switch, cross-fade and pause.
#include "game/presentation/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"

namespace pondra {

// Read from the store on every call, so a changed setting applies to the next request. A missing
// entry counts as on.
bool IsSoundOn() {
    return PrefInfo::Store().GetInt("SoundOn", 1) == 1;
}
bool IsMusicOn() {
    return PrefInfo::Store().GetInt("MusicOn", 1) == 1;
}

void SoundManager::Reflect(eng::TypeBuilder<SoundManager>& t) {
    using Self = SoundManager;
    // PlaySFX and PlayMusic are overloaded, so the casts pick the versions that take an SFX id.
    t.Field("soundSet", &Self::soundSet)
        .Method("PlaySFX", static_cast<void (Self::*)(SFX, float, float)>(&Self::PlaySFX))
        .Method("PlayMusic", static_cast<void (Self::*)(SFX, float)>(&Self::PlayMusic))
        .Method("ChangeMusic", &Self::ChangeMusic)
        .Method("StopSFX", &Self::StopSFX)
        .Method("StopMusic", &Self::StopMusic)
        .Method("PauseMusic", &Self::PauseMusic)
        .Method("ContinueMusic", &Self::ContinueMusic)
        .Method("ChangePitch", &Self::ChangePitch);
}

void SoundManager::Awake() {
    // A manager already in place keeps the role; a later one does not replace it.
    if (!Instance) Instance = this;
    ResolveParts();
}

void SoundManager::OnDisable() {
    // Disabling stops the running cross-fade; a flag left set would hold every later one.
    isChanging = false;
}

// Fills only what is still empty, so authored references win. Otherwise child 0 must carry the
// effects source and child 1 the music source: their order matters. Effects, Music and Set call
// this again while their part is missing.
void SoundManager::ResolveParts() {
    eng::Transform& self = transform();
    if (!sfxPlayer && self.childCount() > 0)
        sfxPlayer = self.GetChild(0)->gameObject().GetComponent<eng::AudioSource>();
    if (!musicPlayer && self.childCount() > 1)
        musicPlayer = self.GetChild(1)->gameObject().GetComponent<eng::AudioSource>();
    if (!soundSet) soundSet = GetComponent<SoundSet>();
}

eng::AudioSource* SoundManager::Effects() {
    if (!sfxPlayer) ResolveParts();
    return sfxPlayer.get();
}

eng::AudioSource* SoundManager::Music() {
    if (!musicPlayer) ResolveParts();
    return musicPlayer.get();
}

SoundSet* SoundManager::Set() {
    if (!soundSet) ResolveParts();
    return soundSet.get();
}

// ----- Effects ----------------------------------------------------------------------------

void SoundManager::PlaySFX(SFX name, float vol, float time) {
    SoundSet* set = Set();
    // A missing set or an id without a clip becomes an empty string, which the other overload
    // ignores.
    PlaySFX(set ? set->GetClip(name) : std::string(), vol, time);
}

void SoundManager::PlaySFX(const std::string& clip, float vol, float time) {
    // The sound setting is checked when the request is made, not again when a delay runs out.
    if (clip.empty() || !IsSoundOn()) return;
    if (time == 0.0f) {
        if (eng::AudioSource* effects = Effects()) effects->PlayOneShot(clip, vol);
        return;
    }
    StartSequence(PlayDelayed(clip, vol, time));
}

// The clip is taken by value because the sequence outlives the call; a reference could dangle
// after the first wait. The source is looked up only after the wait.
eng::Sequence SoundManager::PlayDelayed(std::string clip, float vol, float time) {
    co_await eng::Wait(time);
    if (eng::AudioSource* effects = Effects())
        effects->PlayOneShot(clip, vol + kDelayedVolumeBoost);
}

void SoundManager::StopSFX() {
    eng::AudioSource* effects = Effects();
    if (effects && effects->isPlaying()) effects->Stop();
}

// ----- Music ------------------------------------------------------------------------------

void SoundManager::PlayMusic(SFX name, float vol) {
    eng::AudioSource* music = Music();
    // The string overload leaves a playing piece alone, so replacing one has to go through
    // ChangeMusic, here with a fade.
    if (music && music->isPlaying()) {
        music->UnPause();
        ChangeMusic(name, vol, false, false);
        return;
    }
    SoundSet* set = Set();
    PlayMusic(set ? set->GetClip(name) : std::string(), vol);
}

void SoundManager::PlayMusic(const std::string& clip, float vol) {
    eng::AudioSource* music = Music();
    if (clip.empty() || !music || music->isPlaying()) return;
    music->SetClip(clip);
    music->SetVolume(vol);
    music->Play();
    // With music off the piece is started and then paused, not skipped, so ContinueMusic has
    // something to resume later.
    if (!IsMusicOn()) music->Pause();
}

void SoundManager::ChangeMusic(SFX name, float vol, bool noFade, bool useTime) {
    if (!IsMusicOn()) return;
    eng::AudioSource* music = Music();
    SoundSet* set = Set();
    if (!music || !set) return;
    const std::string clip = set->GetClip(name);
    if (clip.empty()) return;  // an id without a clip leaves the current piece alone
    // Asking for the current piece only adjusts its volume and does not restart it while it plays.
    if (clip == music->clip()) {
        music->SetVolume(vol);
        if (!music->isPlaying()) music->Play();
        return;
    }
    if (!noFade) {
        StartSequence(FadeChangeMusic(clip, vol));
        return;
    }
    // Read before the clip is swapped, so that with useTime the new piece carries on from the
    // second the old one had reached.
    const float position = music->time();
    music->SetClip(clip);
    if (useTime) music->SetTime(position);
    music->SetVolume(vol);
    music->Play();
}

eng::Sequence SoundManager::FadeChangeMusic(std::string clip, float vol) {
    eng::LogInfo("ISISIS:", isChanging ? "True" : "False");
    while (isChanging) co_await eng::NextFrame();
    isChanging = true;

    // Held as a handle: the music object could go away between two frames of the fade.
    eng::Ref<eng::AudioSource> music(Music());
    const float startVolume = music ? music->volume() : 0.0f;
    while (music && music->volume() > 0.0f) {
        music->SetVolume(music->volume() - 2.0f * startVolume * world().time().deltaTime);
        co_await eng::NextFrame();
    }
    if (music) {
        music->SetClip(clip);
        music->Play();
    }
    while (music && music->volume() < vol) {
        music->SetVolume(music->volume() + 2.0f * vol * world().time().deltaTime);
        co_await eng::NextFrame();
    }
    // The last step can overshoot, so the exact volume is set at the end.
    if (music) music->SetVolume(vol);
    isChanging = false;
}

// Playback goes on at the quiet volume; nothing is stopped, which is why ContinueMusic has a
// branch for music that is still playing.
void SoundManager::StopMusic() {
    eng::AudioSource* music = Music();
    if (music && music->isPlaying()) music->SetVolume(kQuietMusicVolume);
}

void SoundManager::PauseMusic() {
    eng::AudioSource* music = Music();
    if (music && music->isPlaying()) music->Pause();
}

// Undoes either call: after StopMusic the piece still plays and gets kContinueVolume, after
// PauseMusic it resumes at the volume it had.
void SoundManager::ContinueMusic() {
    eng::AudioSource* music = Music();
    if (!music) return;
    if (music->isPlaying())
        music->SetVolume(kContinueVolume);
    else
        music->UnPause();
}

// Returns the previous volume so a caller can restore it. Without a music source the result is 0,
// the same as for a muted one.
float SoundManager::ChangeVolumn(float vol) {
    eng::AudioSource* music = Music();
    if (!music) return 0.0f;
    const float previous = music->volume();
    music->SetVolume(vol);
    return previous;
}

void SoundManager::ChangePitch(float value) {
    if (eng::AudioSource* effects = Effects()) effects->SetPitch(value);
    if (eng::AudioSource* music = Music()) music->SetPitch(value);
}

// Being const, it cannot look the source up as Music does, so it answers false until the reference
// has been filled.
bool SoundManager::IsMusicPlaying() const {
    return musicPlayer && musicPlayer->isPlaying();
}

}  // namespace pondra
