// The answer object.
#include "game/mechanics/answer/selection_handler.h"

#include "game/core/level_input.h"
#include "game/core/level_map.h"

namespace pondra {

// Reports isCorrect to the current level map as a check or a loss. A press reaches Select through
// the input test in OnMouseDown; without a map nothing is judged.
void SelectionHandler::Reflect(eng::TypeBuilder<SelectionHandler>& t) {
    t.Field("isCorrect", &SelectionHandler::isCorrect).Method("Select", &SelectionHandler::Select);
}

void SelectionHandler::OnMouseDown() {
    if (LevelTakesInput()) Select();
}

void SelectionHandler::Select() {
    LevelMap* map = CurrentLevelMap();
    if (!map) return;
    if (isCorrect)
        map->Check();
    else
        map->Lose();
}

}  // namespace pondra
