// The message screen.
#include "game/ui/message_panel.h"

#include "engine/core/game_object.h"
#include "game/core/back_button_controller.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/ui/home.h"
#include "game/ui/ui_text.h"

namespace pondra {

// Shows a message and holds back taps while it is up. SetUp() fills the labels, shows the panel
// and clears canTap; Deactive() sets canTap again. If Home's isHome flag is set at that point,
// closing also brings the home screen back.
void MessagePanel::Reflect(eng::TypeBuilder<MessagePanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &MessagePanel::messageText).Field("titleText", &MessagePanel::titleText);
}

void MessagePanel::PostInit() {
    Instance = this;
}

void MessagePanel::SetUp(const std::string& message, const std::string& title, bool back) {
    SetLabel(messageText, message);
    SetLabel(titleText, title);
    overrideBack = back;
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void MessagePanel::Deactive() {
    Panel::Deactive();
    if (GameController* game = GameController::Instance.get()) game->canTap = true;
    sounds::Play(SFX::clickSFX, 1.0f);
    Home* home = Home::Instance.get();
    if (home && home->isHome) {
        // Used up here, so a later message does not reopen home unless the flag is set again.
        home->isHome = false;
        home->SetUp();
        home->Show();
    }
}

}  // namespace pondra
