// The part the pause and settings screens share: the sound, music and vibration toggles
// (two looks each, drawn from the store) and the flag of the chosen language, redrawn when
// the language changes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class SettingsTogglePanel : public Panel {
  public:
    // The two looks of each toggle: the mute look shows exactly while the setting is off.
    eng::Ref<eng::GameObject> muteObj;
    eng::Ref<eng::GameObject> unmuteObj;
    eng::Ref<eng::GameObject> muteMusicObj;
    eng::Ref<eng::GameObject> unmuteMusicObj;
    eng::Ref<eng::GameObject> vibrationObj;
    eng::Ref<eng::GameObject> unVibrationObj;
    eng::Ref<eng::Image> flagImg;
    /// One flag for each of `keys`, in the same order.
    std::vector<eng::SpritePtr> flagSprites;
    /// The twelve language codes, in the picker's order.
    std::vector<std::string> keys;
    /// Code → flag, built from `keys` and `flagSprites` when the screen is initialised.
    std::map<std::string, eng::SpritePtr> flagDict;
    bool isSFXEnabled = true;
    float vol = 1.0f;

    /// Sound on/off; the settings screen confirms a switch on with a second click.
    void Sound();
    /// Music on/off: paused while off, continued when on again.
    void Music();
    void Vibration();
    /// Redraws the toggles and the flag from the store.
    void Check();
    /// The flag of a language code, the English one for a code without a flag.
    eng::SpritePtr FlagOf(const std::string& code) const;

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        Panel::Reflect(t);
        t.Is("SettingsTogglePanel");
        t.Field("muteObj", &SettingsTogglePanel::muteObj)
            .Field("unmuteObj", &SettingsTogglePanel::unmuteObj)
            .Field("muteMusicObj", &SettingsTogglePanel::muteMusicObj)
            .Field("unmuteMusicObj", &SettingsTogglePanel::unmuteMusicObj)
            .Field("vibrationObj", &SettingsTogglePanel::vibrationObj)
            .Field("unVibrationObj", &SettingsTogglePanel::unVibrationObj)
            .Field("flagImg", &SettingsTogglePanel::flagImg)
            .Field("flagSprites", &SettingsTogglePanel::flagSprites)
            .Field("keys", &SettingsTogglePanel::keys)
            .Field("isSFXEnabled", &SettingsTogglePanel::isSFXEnabled)
            .Field("vol", &SettingsTogglePanel::vol)
            .Method("Sound", &SettingsTogglePanel::Sound)
            .Method("Music", &SettingsTogglePanel::Music)
            .Method("Vibration", &SettingsTogglePanel::Vibration);
    }

    /// Redraws what shows the language: runs after every change of it and when drawn.
    virtual void OnLanguageChanged();

    /// The stored language code ("en" when none is stored).
    static std::string StoredLanguage();

  protected:
    /// Builds `flagDict` and starts listening for language changes.
    void InitToggles();
    /// A switch of sound to on plays the click a second time, once it can be heard.
    virtual bool confirmsSoundOn() const { return false; }
    void OnDestroy() override;

  private:
    uint64_t languageListener_ = 0;
};

}  // namespace pondra
