// The hint screen.
#include "game/ui/hint_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace pondra {

void HintPanel::Reflect(eng::TypeBuilder<HintPanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &HintPanel::messageText).Field("hintImg", &HintPanel::hintImg);
}

void HintPanel::PostInit() {
    Instance = this;
}

void HintPanel::Open(bool back) {
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    world().SetTimeScale(0.0f);  // the level holds still while the hint is read
    overrideBack = back;
    Show();
}

void HintPanel::SetUp(const std::string& message, bool back) {
    shownText_ = message;
    if (messageText) {
        messageText->gameObject().SetActive(true);
        messageText->SetText(message);
    }
    if (hintImg) hintImg->gameObject().SetActive(false);
    Open(back);
}

void HintPanel::SetUp(eng::SpritePtr hintSprite, bool back) {
    shownText_.clear();
    if (messageText) messageText->gameObject().SetActive(false);
    if (hintImg) {
        hintImg->gameObject().SetActive(true);
        hintImg->SetSprite(std::move(hintSprite));
        hintImg->SetNativeSize();
    }
    Open(back);
}

void HintPanel::Deactive() {
    sounds::Play(SFX::clickSFX, 1.0f);
    world().SetTimeScale(1.0f);
    Panel::Deactive();
    // A delayed call survives the panel going inactive; the delay keeps the closing tap
    // from reaching the level.
    Invoke("OpenTaps", 0.2f, [] {
        if (GameController* game = GameController::Instance.get()) game->canTap = true;
    });
}

}  // namespace pondra
