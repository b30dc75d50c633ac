// The home screen, mode selection and level selection: their component types.
#include "engine/core/registry.h"
#include "game/ui/change_anim_home.h"
#include "game/ui/home.h"
#include "game/ui/iq_pack_panel.h"
#include "game/ui/level_btn.h"
#include "game/ui/lock_panel.h"
#include "game/ui/mode_button.h"
#include "game/ui/noi_home_iq_pack.h"
#include "game/ui/page_controller.h"
#include "game/ui/panel_manager.h"
#include "game/ui/play_random_level_panel.h"
#include "game/ui/screen_components.h"
#include "game/ui/scroll_background.h"
#include "game/ui/select_level_panel.h"
#include "game/ui/swift_controller.h"

namespace pondra {

// Enters the component types of the home, mode-selection, IQ-pack and level-selection screens in
// the global registry, each under a text name equal to its class name. Nothing is registered until
// this function is called, so the call must come before one of these components is looked up by
// name. A component type added to these screens needs its own line here, and renaming a string
// breaks data that refers to the old name.
void RegisterHomeScreens() {
    auto& r = eng::Registry::Global();
    r.Register<PanelManager>("PanelManager");
    r.Register<Home>("Home");
    r.Register<NoiHomeIQPack>("NoiHomeIQPack");
    r.Register<ModeButton>("ModeButton");
    r.Register<ModeButtonManager>("ModeButtonManager");
    r.Register<IQPackPanel>("IQPackPanel");
    r.Register<IQPackButton>("IQPackButton");
    r.Register<PlayRandomLevelPanel>("PlayRandomLevelPanel");
    r.Register<ChangeAnimHome>("ChangeAnimHome");
    r.Register<SelectLevelPanel>("SelectLevelPanel");
    r.Register<PageController>("PageController");
    r.Register<LevelBtn>("LevelBtn");
    r.Register<SwiftController>("SwiftController");
    r.Register<LockPanel>("LockPanel");
    r.Register<ScrollBackground>("ScrollBackground");
}

}  // namespace pondra
