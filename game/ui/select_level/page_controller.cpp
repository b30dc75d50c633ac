// A page of level buttons.
#include "game/ui/select_level/page_controller.h"

namespace pondra {

// Fills a page's buttons with consecutive levels: button i, from 0, of page 3 gets level 25 + i.
// An empty slot is skipped but still uses up its number.
void PageController::Reflect(eng::TypeBuilder<PageController>& t) {
    t.Field("listBtns", &PageController::listBtns).Field("chap", &PageController::chap);
}

void PageController::SetUp(int chapter, GameMode mode) {
    chap = chapter;
    for (size_t i = 0; i < listBtns.size(); ++i)
        if (LevelBtn* button = listBtns[i].get())
            button->SetUp(FirstLevelOf(chapter) + static_cast<int>(i), mode);
}

}  // namespace pondra
