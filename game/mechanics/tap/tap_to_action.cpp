// The tap-to-action triggers.
#include "game/mechanics/tap/tap_to_action.h"

#include "engine/core/game_object.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Turns a press on the object's collider into a callback run, provided the owning level takes
// input. TapToAction keeps answering while both of its flags are clear. TapToActionNew latches
// isTap on the first press, and its mark methods start the delayed Rearm sequence that clears the
// latch when multiTap is on.
void TapToAction::Reflect(eng::TypeBuilder<TapToAction>& t) {
    t.Field("isTap", &TapToAction::isTap)
        .Field("onTap", &TapToAction::onTap)
        .Field("isDeactive", &TapToAction::isDeactive)
        .Method("Deactive", &TapToAction::Deactive);
}

void TapToAction::OnMouseDown() {
    if (isDeactive || isTap || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    onTap.Invoke();
}

void TapToAction::Deactive() {
    isDeactive = true;
}

void TapToActionNew::Reflect(eng::TypeBuilder<TapToActionNew>& t) {
    t.Field("isTap", &TapToActionNew::isTap)
        .Field("multiTap", &TapToActionNew::multiTap)
        .Field("trueObj", &TapToActionNew::trueObj)
        .Field("falseObj", &TapToActionNew::falseObj)
        .Field("onTap", &TapToActionNew::onTap)
        .Method("OnTrue", &TapToActionNew::OnTrue)
        .Method("Onfalse", &TapToActionNew::Onfalse)
        .Method("Delay", &TapToActionNew::Delay);
}

void TapToActionNew::OnMouseDown() {
    if (isTap || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    // Latched before the callbacks, so the press is already spent while they run.
    isTap = true;
    onTap.Invoke();
}

void TapToActionNew::Reshow(eng::GameObject* mark) {
    if (mark) {
        // Switched off first because activating a mark that is already showing would not restart
        // it.
        mark->SetActive(false);
        mark->SetActive(true);
    }
    // Without multiTap nothing here clears isTap, unless Delay is called directly.
    if (multiTap) Delay();
}

void TapToActionNew::OnTrue() {
    Reshow(trueObj.get());
}

void TapToActionNew::Onfalse() {
    Reshow(falseObj.get());
}

void TapToActionNew::Delay() {
    StartSequence(Rearm());
}

eng::Sequence TapToActionNew::Rearm() {
    co_await eng::Wait(kRearmDelay);
    isTap = false;
}

}  // namespace pondra
