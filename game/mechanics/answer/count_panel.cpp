// The number counter.
#include "game/mechanics/answer/count_panel.h"

#include <string>

#include "game/core/level_input.h"
#include "game/core/level_map.h"

namespace pondra {

// Keeps a number that buttons change through the reflected UpdateText, and on Submit reports it to
// the current level map as a win check or a loss. Start shows the initial value before a button is
// used.
void CountPanel::Reflect(eng::TypeBuilder<CountPanel>& t) {
    t.Field("current", &CountPanel::current)
        .Field("target", &CountPanel::target)
        .Field("countText", &CountPanel::countText)
        .Method("UpdateText", &CountPanel::UpdateText)
        .Method("Submit", &CountPanel::Submit);
}

void CountPanel::Start() {
    if (eng::TextMesh* label = countText.get()) label->SetText(std::to_string(current));
}

void CountPanel::UpdateText(int dir) {
    // There are no limits here: from 0, a dir of -1 gives -1.
    current += dir;
    if (eng::TextMesh* label = countText.get()) label->SetText(std::to_string(current));
}

void CountPanel::Submit() {
    LevelMap* map = CurrentLevelMap();
    // Without a current level map the submission is dropped and the number stays.
    if (!map) return;
    if (current == target)
        map->Check();
    else
        map->Lose();
}

}  // namespace pondra
