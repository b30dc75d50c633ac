// Registration of the screens' component types.
#pragma once

namespace pondra {

/// Every screen type below (idempotent).
void RegisterScreenComponents();

/// The home screen, mode selection and level selection.
void RegisterHomeScreens();
/// The in-game interface and the hint screens.
void RegisterHudScreens();
/// The win, failure, continue and end-of-content screens.
void RegisterResultScreens();
/// Coins, the shops and the daily gift.
void RegisterShopScreens();
/// Pause, settings, language, feedback, rate, message and quit screens.
void RegisterSettingsScreens();

}  // namespace pondra
