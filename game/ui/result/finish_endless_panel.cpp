// The end-of-content screen.
#include "game/ui/result/finish_endless_panel.h"

#include "game/core/game_controller.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

void FinishEndlessPanel::Reflect(eng::TypeBuilder<FinishEndlessPanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &FinishEndlessPanel::messageText)
        .Method("SetUp", &FinishEndlessPanel::SetUp);
}

void FinishEndlessPanel::PostInit() {
    Instance = this;
}

// isHome is raised for as long as this screen is up; Close lowers it again.
void FinishEndlessPanel::SetUp(const std::string& message) {
    if (Home* home = Home::Instance.get()) home->isHome = true;
    SetLabel(messageText, message);
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    Show();
}

// The home screen is set up and activated while isHome is still true, and the flag drops only
// afterwards; keep that order. This screen closes last, so home is already there while the close
// animation plays.
void FinishEndlessPanel::Close() {
    if (Home* home = Home::Instance.get()) {
        home->SetUp();
        home->Active();
        home->isHome = false;
    }
    Panel::Close();
}

}  // namespace pondra
