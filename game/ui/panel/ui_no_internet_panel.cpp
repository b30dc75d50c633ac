// The no-internet notice.
#include "game/ui/panel/ui_no_internet_panel.h"

#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace pondra {

void UINoInternetPanel::Reflect(eng::TypeBuilder<UINoInternetPanel>& t) {
    Panel::Reflect(t);
    t.Method("SetUp", &UINoInternetPanel::SetUp);
}

void UINoInternetPanel::PostInit() {
    Instance = this;
}

// Shuts the tap gate that Deactive opens again.
void UINoInternetPanel::SetUp() {
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

// Close leads here and not to Hide, so the notice goes at once, with the click sound in place of
// the close sound and animation.
void UINoInternetPanel::Deactive() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Panel::Deactive();
    if (GameController* game = GameController::Instance.get()) game->canTap = true;
}

}  // namespace pondra
