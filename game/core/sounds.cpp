// Sounds from game logic.
#include "game/core/sounds.h"

#include "game/presentation/sound_manager.h"

namespace pondra::sounds {
namespace {
// Forwards sound requests from game logic to the scene's SoundManager, which is looked up afresh
// on each call. The clip getters go through Set, which prefers the sound set assigned to the
// manager and otherwise takes a SoundSet component found on it. Without a manager or a set they
// return an empty name.
SoundSet* Set() {
    SoundManager* manager = SoundManager::Instance.get();
    if (!manager) return nullptr;
    return manager->soundSet ? manager->soundSet.get() : manager->GetComponent<SoundSet>();
}
}  // namespace

void Play(SFX id, float volume, float delay) {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlaySFX(id, volume, delay);
}
void PlayClip(const std::string& clip, float volume, float delay) {
    // Lets a caller pass on the result of WinClip or LoseClip unchecked, since those are empty
    // without a sound set.
    if (clip.empty()) return;
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlaySFX(clip, volume, delay);
}
void PlayMusic(SFX id, float volume) {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlayMusic(id, volume);
}
void StopMusic() {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->StopMusic();
}
std::string WinClip() {
    SoundSet* set = Set();
    return set ? set->GetWinClip() : std::string();
}
std::string LoseClip() {
    SoundSet* set = Set();
    return set ? set->GetLoseClip() : std::string();
}
std::string AppearClip() {
    SoundSet* set = Set();
    return set ? set->appearClip : std::string();
}
std::string FlyClip() {
    SoundSet* set = Set();
    return set ? set->flyClip : std::string();
}
std::string DefaultWinVoice() {
    SoundSet* set = Set();
    return set ? set->kidSayZeClip : std::string();
}

}  // namespace pondra::sounds
