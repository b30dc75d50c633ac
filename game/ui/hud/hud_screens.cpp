// The in-game interface and the small HUD pieces levels carry: their component types.
#include "engine/core/registry.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/hud/health_progress.h"
#include "game/ui/hud/heart_controller.h"
#include "game/ui/hud/trigger_finish_box.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterHudScreens() {
    auto& r = eng::Registry::Global();
    r.Register<GameUI>("GameUI");
    r.Register<HeartController>("HeartController");
    r.Register<HealthProgress>("HealthProgress");
    r.Register<TriggerFinishBox>("TriggerFinishBox");
}

}  // namespace pondra
