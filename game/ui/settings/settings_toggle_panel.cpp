// The shared toggles of the pause and settings screens.
#include "game/ui/settings/settings_toggle_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/vibration.h"
#include "game/services/localization_source.h"

namespace pondra {

namespace {

// Keeps the toggles and the language flag in step with the stored settings. InitToggles comes
// first, as it builds the flag map and subscribes to language changes; Check then draws everything
// from the store. Sound, Music and Vibration each flip one stored value, act on it and redraw
// their own pair of looks. OnLanguageChanged is virtual and reached from both the listener and
// Check, so a subclass's extra labels follow along either way.
void ShowLooks(const eng::Ref<eng::GameObject>& onLook, const eng::Ref<eng::GameObject>& offLook,
               bool on) {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

/// Flips a 0/1 setting (anything but 1 counts as off) and returns the new value.
bool FlipSetting(const char* key) {
    // A missing key reads as 1, so the first flip gives off and stores 0; a stray 5 counts as off
    // and flips to 1.
    const bool on = PrefInfo::Store().GetInt(key, 1) != 1;
    PrefInfo::Store().SetInt(key, on ? 1 : 0);
    return on;
}

}  // namespace

std::string SettingsTogglePanel::StoredLanguage() {
    return PrefInfo::Store().GetString("Language", "en");
}

void SettingsTogglePanel::InitToggles() {
    flagDict.clear();
    // A mismatch is logged and the extras are dropped: 12 codes with 11 flags make 11 pairs, and
    // the last code falls back in FlagOf.
    if (keys.size() != flagSprites.size())
        eng::LogError(gameObject().name(), ": ", keys.size(), " language codes but ",
                      flagSprites.size(), " flags");
    for (size_t i = 0; i < keys.size() && i < flagSprites.size(); ++i)
        flagDict[keys[i]] = flagSprites[i];
    // An id of 0 means not subscribed, so a repeated call rebuilds the map without adding a second
    // listener.
    if (LocalizationSource* texts = LocalizationSource::Of(world());
        texts && languageListener_ == 0) {
        eng::Ref<SettingsTogglePanel> self = this;
        languageListener_ = texts->table().AddListener([self] {
            if (self) self->OnLanguageChanged();
        });
    }
}

void SettingsTogglePanel::OnDestroy() {
    if (languageListener_ != 0)
        if (LocalizationSource* texts = LocalizationSource::Of(world()))
            texts->table().RemoveListener(languageListener_);
    languageListener_ = 0;
}

eng::SpritePtr SettingsTogglePanel::FlagOf(const std::string& code) const {
    if (auto it = flagDict.find(code); it != flagDict.end()) return it->second;
    // Null comes back only when English has no entry either, as before InitToggles has run.
    if (auto it = flagDict.find("en"); it != flagDict.end()) return it->second;
    return nullptr;
}

void SettingsTogglePanel::OnLanguageChanged() {
    if (flagImg) flagImg->SetSprite(FlagOf(StoredLanguage()));
}

void SettingsTogglePanel::Check() {
    eng::KeyValueStore& store = PrefInfo::Store();
    isSFXEnabled = store.GetInt("SoundOn", 1) == 1;
    ShowLooks(unmuteObj, muteObj, isSFXEnabled);
    ShowLooks(unmuteMusicObj, muteMusicObj, store.GetInt("MusicOn", 1) == 1);
    ShowLooks(vibrationObj, unVibrationObj, store.GetInt("Vibration", 1) == 1);
    OnLanguageChanged();
}

// The first click is requested before the flip, while the store still holds the old value; when
// switching on, only the second one comes after sound is enabled.
void SettingsTogglePanel::Sound() {
    sounds::Play(SFX::clickSFX, 1.0f);
    isSFXEnabled = FlipSetting("SoundOn");
    // Switched off: what is playing stops now, the click above included.
    if (!isSFXEnabled) {
        if (SoundManager* sound = SoundManager::Instance.get()) sound->StopSFX();
    } else if (confirmsSoundOn()) {
        sounds::Play(SFX::clickSFX, 1.0f);
    }
    ShowLooks(unmuteObj, muteObj, isSFXEnabled);
}

void SettingsTogglePanel::Music() {
    sounds::Play(SFX::clickSFX, 1.0f);
    eng::LogInfo("Music");
    const bool on = FlipSetting("MusicOn");
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (on)
            sound->ContinueMusic();
        else
            sound->PauseMusic();
    }
    ShowLooks(unmuteMusicObj, muteMusicObj, on);
}

void SettingsTogglePanel::Vibration() {
    eng::LogInfo("Vibration");
    sounds::Play(SFX::clickSFX, 1.0f);
    // The new value is stored before the buzz, so Vibrate is called with the setting already on.
    const bool on = FlipSetting("Vibration");
    ShowLooks(vibrationObj, unVibrationObj, on);
    // A short buzz shows the player what they switched on.
    if (on) pondra::Vibration::Vibrate(40);
}

}  // namespace pondra
