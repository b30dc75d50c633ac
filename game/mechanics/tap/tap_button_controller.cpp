// Tap the moving button.
#include "game/mechanics/tap/tap_button_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/mechanics/tap/button_tap_obj.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Sorts each press into a hit or a miss and counts the hits towards numberOfTap. Update records
// the place in touch_ and invokes onTapTrue or onTapFalse; the handlers of the same names do the
// work only when those lists, or other callers, call them. A hit clears isActive, and presses are
// ignored until Active is called.
void TapButtonController::Reflect(eng::TypeBuilder<TapButtonController>& t) {
    IGame::Reflect(t);
    t.Field("numberOfTap", &TapButtonController::numberOfTap)
        .Field("lay", &TapButtonController::lay)
        .Field("button", &TapButtonController::button)
        .Field("trueObj", &TapButtonController::trueObj)
        .Field("falseObj", &TapButtonController::falseObj)
        .Field("onTapTrue", &TapButtonController::onTapTrue)
        .Field("onTapFalse", &TapButtonController::onTapFalse)
        .Field("isActive", &TapButtonController::isActive)
        .Method("OnTapTrue", &TapButtonController::OnTapTrue)
        .Method("OnTapFalse", &TapButtonController::OnTapFalse)
        .Method("Active", &TapButtonController::Active);
}

void TapButtonController::Update() {
    if (!isActive || !eng::Input::Of(world()).GetMouseButtonDown(0) || !CanPlay()) return;
    // Stored before the callbacks run, because both handlers place their marks at touch_.
    touch_ = TouchHandler::GetMousePosition(world());
    if (TouchHandler::PickAt(world(), touch_.xy(), lay))
        onTapTrue.Invoke();
    else
        onTapFalse.Invoke();
}

void TapButtonController::OnTapFalse() {
    if (eng::GameObject* mark = falseObj.get()) {
        mark->transform().SetPosition(touch_);
        mark->SetActive(true);
    }
}

void TapButtonController::OnTapTrue() {
    isActive = false;
    if (eng::GameObject* mark = trueObj.get()) {
        // Off and on again, so its appearance plays from the start at the new place.
        mark->SetActive(false);
        mark->transform().SetPosition(touch_);
        mark->SetActive(true);
    }
    ++counter;
    ButtonTapObj* target = button.get();
    if (target) target->Deactive();
    // With numberOfTap 3, the first and second hits send the button on and the third finishes.
    // NextPos is skipped on the last hit, so isActive stays false and no further hit is counted
    // through Update.
    if (counter < numberOfTap) {
        if (target) target->NextPos();
    } else {
        OnFinish();
    }
}

void TapButtonController::Active() {
    isActive = true;
}

}  // namespace pondra
