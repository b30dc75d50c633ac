// The in-game interface and the hint screens: their component types.
#include "engine/core/registry.h"
#include "game/ui/game_ui.h"
#include "game/ui/hint_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterHudScreens() {
    auto& r = eng::Registry::Global();
    r.Register<GameUI>("GameUI");
    r.Register<HintPanel>("HintPanel");
}

}  // namespace pondra
