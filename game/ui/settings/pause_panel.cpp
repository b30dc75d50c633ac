// The pause screen.
#include "game/ui/settings/pause_panel.h"

#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/sounds.h"
#include "game/ui/panel/panel_lookup.h"
#include "game/ui/settings/language_panel.h"

namespace pondra {

namespace {
// Drives the pause menu inside a level: SetUp stops world time and turns off the controller's
// canTap flag, and Close undoes both and hides the screen. The buttons that leave the pause go
// through Close, so time and taps are restored in one place, whatever comes next. Language is the
// exception, since the picker opens on top of a level that is still frozen.
void SetCanTap(bool value) {
    if (GameController* game = GameController::Instance.get()) game->canTap = value;
}
}  // namespace

void PausePanel::Reflect(eng::TypeBuilder<PausePanel>& t) {
    SettingsTogglePanel::Reflect(t);
    t.Method("SetUp", &PausePanel::SetUp)
        .Method("Resume", &PausePanel::Resume)
        .Method("Retry", &PausePanel::Retry)
        .Method("BackHome", &PausePanel::BackHome)
        .Method("SelectLevel", &PausePanel::SelectLevel)
        .Method("GoToShop", &PausePanel::GoToShop)
        .Method("Language", &PausePanel::Language)
        .Method("Setting", &PausePanel::Setting);
}

void PausePanel::PostInit() {
    Instance = this;
    InitToggles();
}

void PausePanel::SetUp() {
    SetCanTap(false);
    world().SetTimeScale(0.0f);
    Check();
    Show();
}

void PausePanel::Close() {
    SetCanTap(true);
    world().SetTimeScale(1.0f);
    Hide();
}

void PausePanel::Resume() {
    Close();
    sounds::Play(SFX::clickSFX, 1.0f);
}

// The controller restarts before Close runs, so Close has the last word here: time scale 1 and
// taps on.
void PausePanel::Retry() {
    if (GameController* game = GameController::Instance.get()) game->Retry();
    Close();
    sounds::Play(SFX::clickSFX, 1.0f);
}

// Here Close runs first, so the controller shuts the level down with time already running, and
// what it sets afterwards stands.
void PausePanel::BackHome() {
    Close();
    if (GameController* game = GameController::Instance.get()) game->Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
    sounds::Play(SFX::clickSFX, 1.0f);
}

void PausePanel::SelectLevel() {
    Close();
    if (GameController* game = GameController::Instance.get()) {
        if (game->currentMode == GameMode::iqPack)
            game->ToIQPackMenu();
        else if (game->currentMode == GameMode::VizirIrav)
            game->ToLevelMenu();
    }
    sounds::PlayMusic(SFX::menutheme, 0.5f);
}

// The shop call is evaluated before the check on game, so the shop is tried even without a
// controller; only the fallback to home needs one.
void PausePanel::GoToShop() {
    Close();
    GameController* game = GameController::Instance.get();
    if (game) game->Clear();
    // Without a shop in the scene the player would be left on an empty screen: home instead.
    if (!CallPanelMethod("CoinShopPanel", "SetUp") && game) game->Close();
}

void PausePanel::Language() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (LanguagePanel* languages = LanguagePanel::Instance.get()) languages->SetUp(false);
}

void PausePanel::Setting() {
    Close();
    sounds::Play(SFX::clickSFX, 1.0f);
}

}  // namespace pondra
