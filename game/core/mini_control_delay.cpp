// The stand-alone win/lose relay.
#include "game/core/mini_control_delay.h"

#include "game/core/game_controller.h"
#include "game/core/level_map.h"

namespace pondra {

LevelMap* MiniControlDelay::CurrentLevel() {
    GameController* game = GameController::Instance.get();
    return game ? game->currentLevelMap() : nullptr;
}

// Having no level counts as not finished, so the relay still runs its callbacks then and skips
// just the Finish or Lose call.
bool MiniControlDelay::CurrentLevelFinished() {
    LevelMap* level = CurrentLevel();
    return level && level->isFinished;
}

void MiniControlDelay::Start() {
    startAction.Invoke();
}

void MiniControlDelay::OnFinish() {
    if (CurrentLevelFinished()) return;
    preAction.Invoke();
    Invoke("DoFinish", timeDelayFinish, [this] { DoFinish(); });
}

void MiniControlDelay::DoFinish() {
    // Checked again because the level may have ended during the delay: of two pending wins, the
    // first finishes the level and the second stops here.
    if (CurrentLevelFinished()) return;
    if (LevelMap* level = CurrentLevel()) level->Finish();
    actionOnWin.Invoke();
}

void MiniControlDelay::OnLose() {
    if (CurrentLevelFinished()) return;
    if (LevelMap* level = CurrentLevel()) level->Lose();
    actionLose.Invoke();
}

// OnLose repeats the check when the delay ends, so a win in between cancels the loss.
void MiniControlDelay::DelayLose() {
    if (CurrentLevelFinished()) return;
    Invoke("OnLose", timeDelayFinish, [this] { OnLose(); });
}

}  // namespace pondra
