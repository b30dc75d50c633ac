// Refreshing every on-screen hint counter.
#include "game/ui/hint_displays.h"

#include "game/ui/game_ui.h"

namespace pondra {

void RefreshHintDisplays(int totalHints) {
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHintCount(totalHints);
    // The coin shop and the daily gift screen add their "x<count>" texts here, in that order.
}

}  // namespace pondra
