// The settings screen of the home screen: sound, music and vibration, graphics quality,
// language, feedback, rating, the fan page and restoring purchases. The game stands still
// while it is open and the home screen steps aside.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/multicast.h"
#include "game/ui/settings/settings_toggle_panel.h"

namespace pondra {

class SettingPanel : public SettingsTogglePanel {
  public:
    static inline eng::Ref<SettingPanel> Instance;
    /// Raised when the graphics quality changes.
    static inline Multicast<> onChangedListener;
    /// Seconds between a finished restore and its message.
    static constexpr float kRestoreMessageDelay = 0.6f;

    // The looks of the graphics-quality toggle.
    eng::Ref<eng::GameObject> lowObj;
    eng::Ref<eng::GameObject> highObj;
    eng::Ref<eng::Text> version;
    /// The stored language code in capitals.
    eng::Ref<eng::Text> langText;
    /// The pause screen's flag, kept in step with this one.
    eng::Ref<eng::Image> flagPauseImg;
    bool isLowSettings = false;
    /// The native screen size and refresh rate, read when the screen is initialised.
    int w = 0;
    int h = 0;
    int refresh = 60;
    /// Where the support mail goes.
    std::string supportMail;

    void SetUp();
    /// Closes and gives the game back (time, taps, the back key, the home screen).
    void Deactive() override;
    void Close() override;
    void ToHome();
    void LowSettings();
    void RateNow();
    /// Writes the support mail (the version in its subject).
    void Feedback();
    /// Opens the feedback form.
    void OpenFeedbackForm();
    void Fanpage();
    void Language();
    /// Asks the purchase layer to restore earlier purchases.
    void RestorePurchases();
    void ShowRestoreSuccess();
    void OnLanguageChanged() override;
    void PostInit() override;

    /// "Version 1.0.0" in the current language.
    std::string VersionCaption() const;
    /// The screen size the quality setting asks for now (half the native one when low).
    int targetWidth() const { return isLowSettings ? w / 2 : w; }
    int targetHeight() const { return isLowSettings ? h / 2 : h; }

    static void Reflect(eng::TypeBuilder<SettingPanel>& t);

  protected:
    bool confirmsSoundOn() const override { return true; }

  private:
    void GiveTheGameBack();
    void DrawQuality();
    bool openedOverHome_ = false;
};

}  // namespace pondra
