// Registration of the screens' component types, one function a screen family.
#pragma once

namespace pondra {

/// Every screen type below (idempotent).
void RegisterScreenComponents();

/// The panel manager and the screens every family opens (message, no network, banner).
void RegisterPanelScreens();
/// The home screen and mode selection.
void RegisterHomeScreens();
/// Level selection.
void RegisterSelectLevelScreens();
/// The in-game interface.
void RegisterHudScreens();
/// The hint screens.
void RegisterHintScreens();
/// The win, failure, continue and end-of-content screens.
void RegisterResultScreens();
/// Coins and the shops.
void RegisterShopScreens();
/// The daily gift.
void RegisterDailyGiftScreens();
/// Pause, settings, language, feedback, rate and quit screens.
void RegisterSettingsScreens();

}  // namespace pondra
