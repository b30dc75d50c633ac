// The level-template sound components.
#include "game/presentation/sound_components.h"

#include "game/presentation/sound_manager.h"

namespace pondra {

void PlaySound::PlaySfx() {
    // `sfx` is a string, so this picks the clip overload rather than the SFX id one; without a
    // manager the request is silently dropped.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySFX(sfx, volume, 0.0f);
}

void PlaySound::Reflect(eng::TypeBuilder<PlaySound>& t) {
    t.Field("sfx", &PlaySound::sfx)
        .Field("volume", &PlaySound::volume)
        .Range(0, 1)
        .Method("PlaySfx", &PlaySound::PlaySfx);
}

void PlaySfxObj::PlaySfx(float delay) {
    // A nonzero delay also raises the loudness: `vol` 0.8 plays at 0.95 when delayed, at 0.8 with
    // delay 0.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySFX(clip, vol, delay);
}

void PlaySfxObj::Reflect(eng::TypeBuilder<PlaySfxObj>& t) {
    t.Field("clip", &PlaySfxObj::clip)
        .Field("vol", &PlaySfxObj::vol)
        .Method("PlaySfx", &PlaySfxObj::PlaySfx);
}

void AudioEndClip::Start() {
    // Start runs once, so a handler plugged in afterwards never receives this clip.
    if (onEndClip) onEndClip(endClip);
}

void AudioEndClip::Reflect(eng::TypeBuilder<AudioEndClip>& t) {
    t.Field("endClip", &AudioEndClip::endClip);
}

}  // namespace pondra
