// The message screen.
#include "game/ui/panel/message_panel.h"

#include "engine/core/game_object.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/panel_lookup.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

namespace {
/// The coin shop's flag: while set, a message closed over it keeps the shop on screen.
constexpr const char* kShopType = "CoinShopPanel";
// The shop's flag is reached by these two strings, so this code needs no shop header.
constexpr const char* kShopFlag = "isShop";
}  // namespace

void MessagePanel::Reflect(eng::TypeBuilder<MessagePanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &MessagePanel::messageText).Field("titleText", &MessagePanel::titleText);
}

void MessagePanel::PostInit() {
    Instance = this;
}

// Fills the labels before Show() and turns canTap off; Deactive() turns it on again.
void MessagePanel::SetUp(const std::string& message, const std::string& title, bool back) {
    if (messageText) messageText->language.clear();  // the default face of the language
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
    bool isShop = false;
    ReadPanelFlag(kShopType, kShopFlag, isShop);
    Home* home = Home::Instance.get();
    // While the shop flag is set, home stays closed and isHome is kept, so a later close with the
    // shop flag clear can still open home.
    if (home && home->isHome && !isShop) {
        home->SetUp();
        home->Show();
        home->isHome = false;
        return;
    }
    // Cleared after one use: the shop flag holds home back for this close only, unless it is set
    // again.
    if (isShop) WritePanelFlag(kShopType, kShopFlag, false);
}

}  // namespace pondra
