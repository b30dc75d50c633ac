// The game core's component types, by the names the templates use.
#include "game/core/core_components.h"

#include "engine/core/registry.h"
#include "game/core/back_button_controller.h"
#include "game/core/base_level.h"
#include "game/core/check_complete_special.h"
#include "game/core/controller.h"
#include "game/core/countdown_action.h"
#include "game/core/game_controller.h"
#include "game/core/game_loader.h"
#include "game/core/hand_tut.h"
#include "game/core/i_game.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/core/menu_controller.h"
#include "game/core/mini_control_delay.h"
#include "game/core/tut_controller.h"
#include "game/core/vizir_irav_level_map.h"

namespace pondra {

// Enters the core's component types in the process-wide registry, one Register call for each type,
// from level roots and mechanic scripts to the flow controllers and the loader. A new core
// component type needs its own line here before this function makes it known to the registry.
void RegisterCoreComponents() {
    auto& r = eng::Registry::Global();
    r.Register<LevelMap>();
    r.Register<VizirIravLevelMap>();
    r.Register<IGame>();
    r.Register<BaseLevel>();
    r.Register<MiniControlDelay>();
    // CountdownAction has no entry because it is abstract (OnCountdownDone is pure virtual); its
    // two concrete subclasses are entered instead.
    r.Register<ActionOnWin>();
    r.Register<ActionOnLose>();
    r.Register<TutController>();
    r.Register<HandTut>();
    r.Register<CheckCompleteSpecial>();
    r.Register<LevelManager>();
    r.Register<GameController>();
    r.Register<Controller>();
    r.Register<MenuController>();
    r.Register<BackButtonController>();
    r.Register<MasterControl>();
    r.Register<GameLoader>();
}

}  // namespace pondra
