// The input gate of level scripts.
#include "game/core/level_input.h"

#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"

namespace pondra {

// Decides whether a touch may act on the level by combining the level's finished flag, the game
// controller's canTap gate and the pointer test; an object that is absent does not block input.
LevelMap* CurrentLevelMap() {
    GameController* game = GameController::Instance.get();
    return game ? game->currentLevelMap() : nullptr;
}

bool LevelTakesInput(const LevelMap* map) {
    if (!map) map = CurrentLevelMap();
    if (map && map->isFinished) return false;
    if (GameController* game = GameController::Instance.get(); game && !game->canTap) return false;
    if (Controller* controller = Controller::Instance.get();
        controller && controller->IsPointerOverUIObject())
        return false;
    return true;
}

}  // namespace pondra
