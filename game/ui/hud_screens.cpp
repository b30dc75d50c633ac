// The in-game interface, its hint screens and the small HUD pieces levels carry: their
// component types.
#include "engine/core/registry.h"
#include "game/ui/game_ui.h"
#include "game/ui/health_progress.h"
#include "game/ui/heart_controller.h"
#include "game/ui/hint_obj.h"
#include "game/ui/hint_panel.h"
#include "game/ui/over_hint_panel.h"
#include "game/ui/screen_components.h"
#include "game/ui/trigger_finish_box.h"

namespace pondra {

void RegisterHudScreens() {
    auto& r = eng::Registry::Global();
    r.Register<GameUI>("GameUI");
    r.Register<HintPanel>("HintPanel");
    r.Register<OverHintPanel>("OverHintPanel");
    r.Register<HintObj>("HintObj");
    r.Register<HeartController>("HeartController");
    r.Register<HealthProgress>("HealthProgress");
    r.Register<TriggerFinishBox>("TriggerFinishBox");
}

}  // namespace pondra
