// Mechanics' win and loss.
#include "game/core/i_game.h"

#include "game/core/controller.h"
#include "game/core/game_controller.h"

namespace pondra {

LevelMap* IGame::Map() const {
    if (map) return map.get();
    GameController* game = GameController::Instance.get();
    return game ? game->currentLevelMap() : nullptr;
}

void IGame::OnFinish() {
    actionPreFinish.Invoke();
    // A delayed call rather than a sequence: a mechanic that switches itself off once it
    // has won still finishes its level.
    Invoke("DoFinish", timeDelayFinish, [this] { DoFinish(); });
}

void IGame::DoFinish() {
    if (LevelMap* root = Map()) root->Finish();
}

void IGame::OnLose() {
    if (LevelMap* root = Map()) root->Lose();
}

bool IGame::CanPlay() const {
    GameController* game = GameController::Instance.get();
    if (game && !game->canTap) return false;
    if (Controller* controller = Controller::Instance.get())
        if (controller->IsPointerOverUIObject()) return false;
    LevelMap* root = Map();
    return !(root && root->isFinished);
}

}  // namespace pondra
