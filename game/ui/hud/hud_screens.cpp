// The in-game interface: its component types.
#include "engine/core/registry.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/hud/heart_controller.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterHudScreens() {
    auto& r = eng::Registry::Global();
    r.Register<GameUI>();
    r.Register<HeartController>();
}

}  // namespace pondra
