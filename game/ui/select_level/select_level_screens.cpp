// Level selection: its component types.
#include "engine/core/registry.h"
#include "game/ui/screen_components.h"
#include "game/ui/select_level/level_btn.h"
#include "game/ui/select_level/lock_panel.h"
#include "game/ui/select_level/page_controller.h"
#include "game/ui/select_level/select_level_panel.h"
#include "game/ui/select_level/swift_controller.h"

namespace pondra {

// Enters the component types of level selection, from the panel and its pages to the swipe
// detector and the lock screen, in the engine's global registry, so one call covers all five.
void RegisterSelectLevelScreens() {
    auto& r = eng::Registry::Global();
    r.Register<SelectLevelPanel>();
    r.Register<PageController>();
    r.Register<LevelBtn>();
    r.Register<SwiftController>();
    r.Register<LockPanel>();
}

}  // namespace pondra
