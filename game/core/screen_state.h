// What level mechanics may know about the screens around them, without seeing the screens:
// whether the pause screen or the in-game interface is up, and the notifications the win
// and fail screens raise when they close.
#pragma once

#include "game/core/multicast.h"

namespace pondra {

/// The pause screen is open.
bool PauseShowing();
/// The in-game interface (the HUD) is up; true when the game has none (a scene tried alone).
bool HudActive();
/// Raised whenever the win screen closes.
Multicast<>& WinScreenClosed();
/// Raised whenever the fail screen closes.
Multicast<>& FailScreenClosed();

}  // namespace pondra
