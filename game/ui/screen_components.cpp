// The screens' component types.
#include "game/ui/screen_components.h"

#include "engine/core/registry.h"
#include "game/ui/continue_panel.h"
#include "game/ui/finish_challenge_panel.h"
#include "game/ui/finish_endless_panel.h"
#include "game/ui/game_ui.h"
#include "game/ui/hint_panel.h"
#include "game/ui/home.h"
#include "game/ui/message_panel.h"
#include "game/ui/new_challenge_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/rate_panel.h"
#include "game/ui/result_panel.h"
#include "game/ui/select_level_panel.h"

namespace pondra {

void RegisterScreenComponents() {
    auto& r = eng::Registry::Global();
    r.Register<PanelManager>("PanelManager");
    r.Register<Home>("Home");
    r.Register<GameUI>("GameUI");
    r.Register<ResultPanel>("ResultPanel");
    r.Register<MessagePanel>("MessagePanel");
    r.Register<FinishEndlessPanel>("FinishEndlessPanel");
    r.Register<NewChallengePanel>("NewChallengePanel");
    r.Register<FinishChallengePanel>("FinishChallengePanel");
    r.Register<RatePanel>("RatePanel");
    r.Register<ContinuePanel>("ContinuePanel");
    r.Register<SelectLevelPanel>("SelectLevelPanel");
    r.Register<HintPanel>("HintPanel");
}

}  // namespace pondra
