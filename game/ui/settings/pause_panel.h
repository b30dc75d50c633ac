// The in-game pause screen, opened by the HUD's pause button: the game freezes (time scale
// 0, no taps) until the player resumes, replays, goes home, to level selection or the shop.
#pragma once

#include "engine/core/object.h"
#include "game/ui/settings/settings_toggle_panel.h"

namespace pondra {

class PausePanel : public SettingsTogglePanel {
  public:
    static inline eng::Ref<PausePanel> Instance;

    /// Freezes the level, redraws the toggles and opens.
    void SetUp();
    void Resume();
    /// Unfreezes the level and closes (the back key ends here too).
    void Close() override;
    void Retry();
    /// Back to the home screen, with an interstitial between.
    void BackHome();
    /// To the level selection of the mode (IQ packs: the pack menu).
    void SelectLevel();
    void GoToShop();
    /// Opens the language picker over the pause screen.
    void Language();
    void Setting();
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<PausePanel>& t);
};

}  // namespace pondra
