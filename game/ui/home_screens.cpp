// The home screen, mode selection and level selection: their component types.
#include "engine/core/registry.h"
#include "game/ui/home.h"
#include "game/ui/panel_manager.h"
#include "game/ui/screen_components.h"
#include "game/ui/select_level_panel.h"

namespace pondra {

void RegisterHomeScreens() {
    auto& r = eng::Registry::Global();
    r.Register<PanelManager>("PanelManager");
    r.Register<Home>("Home");
    r.Register<SelectLevelPanel>("SelectLevelPanel");
}

}  // namespace pondra
