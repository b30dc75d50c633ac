// The win, failure, continue and end-of-content screens: their component types.
#include "engine/core/registry.h"
#include "game/ui/result/continue_panel.h"
#include "game/ui/result/finish_challenge_panel.h"
#include "game/ui/result/finish_endless_panel.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/new_challenge_panel.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/result/result_panel_fail.h"
#include "game/ui/result/scroll_back_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

// Adds the result-screen component types to the global engine registry, one Register call for each
// type. RegisterScreenComponents runs it along with the other screen families. A new screen of
// this family gets its line here, with its header included above.
void RegisterResultScreens() {
    auto& r = eng::Registry::Global();
    r.Register<ResultPanel>();
    r.Register<ResultPanelFail>();
    r.Register<ContinuePanel>();
    r.Register<ScrollBackPanel>();
    r.Register<HeartPanel>();
    r.Register<NewChallengePanel>();
    r.Register<FinishChallengePanel>();
    r.Register<FinishEndlessPanel>();
}

}  // namespace pondra
