// The screens as level mechanics see them.
#include "game/core/screen_state.h"

#include "engine/core/game_object.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/panel_manager.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/result/result_panel_fail.h"

namespace pondra {

// Asks the UI classes afresh on each call, and hands out the result panels' own close events by
// reference, so level code subscribes to the very lists those panels own and must unsubscribe
// there.
bool PauseShowing() {
    return PanelManager::IsAnyOpen({"PausePanel"});
}

bool HudActive() {
    GameUI* hud = GameUI::Instance.get();
    return !hud || hud->gameObject().activeInHierarchy();
}

Multicast<>& WinScreenClosed() {
    return ResultPanel::OnClose;
}

Multicast<>& FailScreenClosed() {
    return ResultPanelFail::OnClose;
}

}  // namespace pondra
