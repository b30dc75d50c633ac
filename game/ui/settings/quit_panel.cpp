// The quit confirmation.
#include "game/ui/settings/quit_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "game/core/back_button_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/home/home.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/panel_lookup.h"

namespace pondra {

void RequestDesktopQuit() {
    PrefInfo::Store().Flush();
    eng::LogInfo("quit requested (no host to end the run)");
}

void QuitPanel::Reflect(eng::TypeBuilder<QuitPanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &QuitPanel::messageText)
        .Method("SetUp", &QuitPanel::SetUp)
        .Method("Quit", &QuitPanel::Quit);
}

void QuitPanel::PostInit() {
    Instance = this;
}

void QuitPanel::SetUp() {
    if (GameUI* hud = GameUI::Instance.get()) hud->canBack = true;
    Show();
}

void QuitPanel::Quit() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (IApplicationQuit* quit = world().GetService<IApplicationQuit>())
        quit->RequestQuit();
    else
        RequestDesktopQuit();
}

void QuitPanel::Close() {
    Panel::Close();
    if (GameUI* hud = GameUI::Instance.get()) hud->canBack = true;
}

void QuitOnBack::Reflect(eng::TypeBuilder<QuitOnBack>& t) {
    t.Field("quitPanel", &QuitOnBack::quitPanel);
}

bool QuitOnBack::HomeAlone() const {
    const Home* home = Home::Instance.get();
    if (!home || !home->isActive() || home->isStarted) return false;
    // A home-screen flow that holds the key for itself (its gift or settings).
    bool quitHeld = false;
    if (ReadFlag(*home, "isQuitActive", quitHeld) && quitHeld) return false;
    const BackButtonController* back = BackButtonController::Instance.get();
    return back && back->canBack && back->timer <= 0.0f && back->stackSize() == 0 &&
           !(quitPanel && quitPanel->isOpen());
}

void QuitOnBack::LateUpdate() {
    // The key is judged against the state before this frame: a press that just closed the
    // last screen must not go on to ask about quitting.
    if (homeAloneBefore_ && quitPanel && eng::Input::Of(world()).backPressed()) quitPanel->SetUp();
    homeAloneBefore_ = HomeAlone();
}

}  // namespace pondra
