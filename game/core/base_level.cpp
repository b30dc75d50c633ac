// Level scripts' win, wrong answers and replays.
#include "game/core/base_level.h"

#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace pondra {

// Gives level scripts their endings. A win runs onWin and then finishes the level root that Map
// finds; a loss runs onLose and may schedule ReplayLevel, which goes through the game controller.
// Without a root or a controller, those last steps do nothing.
VizirIravLevelMap* BaseLevel::Map() const {
    if (levelMap) return levelMap.get();
    GameController* game = GameController::Instance.get();
    return game ? dynamic_cast<VizirIravLevelMap*>(game->currentLevelMap()) : nullptr;
}

void BaseLevel::PlayFalseClip() const {
    sounds::PlayClip(falseClip, 1.0f);
}

void BaseLevel::FinishLevel() {
    onWin.Invoke();
    if (VizirIravLevelMap* root = Map()) root->Finish();
}

void BaseLevel::FinishLevel(float timeDelay) {
    onWin.Invoke();
    // Only the finish waits; onWin has already run. Map is asked again when the delay ends.
    Invoke("FinishLevel", timeDelay, [this] {
        if (VizirIravLevelMap* root = Map()) root->Finish();
    });
}

void BaseLevel::ShowFalse() {
    if (falseObject) falseObject->SetActive(true);
    PlayFalseClip();
}

void BaseLevel::ShowFalseAndReplay(float timeDelay) {
    onLose.Invoke();
    if (falseObject) falseObject->SetActive(true);
    PlayFalseClip();
    Invoke("ReplayLevel", timeDelay, [this] { ReplayLevel(); });
}

void BaseLevel::ShowFalseIQ(bool isRetry, float timeDelay) {
    onLose.Invoke();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    game->DecreaseHeart();
    // The life is taken first: going from 2 to 1 still allows a replay, going from 1 to 0 does
    // not.
    if (game->currentHeart <= 0) return;  // the continue offer has opened
    if (isRetry) Invoke("ReplayLevel", timeDelay, [this] { ReplayLevel(); });
}

void BaseLevel::ReplayLevel() {
    if (GameController* game = GameController::Instance.get()) game->Retry();
}

}  // namespace pondra
