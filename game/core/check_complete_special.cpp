// Recording a passed special level.
#include "game/core/check_complete_special.h"

#include "engine/core/log.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"

namespace pondra {

// Stores the game controller's current level as passed when a win callback calls the reflected
// method, provided the game is in Special mode.
void CheckCompleteSpecial::Reflect(eng::TypeBuilder<CheckCompleteSpecial>& t) {
    t.Method("OnCompleteSpecialLevel", &CheckCompleteSpecial::OnCompleteSpecialLevel);
}

void CheckCompleteSpecial::OnCompleteSpecialLevel() {
    GameController* game = GameController::Instance.get();
    // Without a controller there is no level number to record.
    if (!game || game->currentMode != GameMode::Special) return;
    eng::LogInfo("Complete special level ", game->currentLevel);
    PrefInfo::SetPassLevelSpecial(game->currentLevel);
}

}  // namespace pondra
