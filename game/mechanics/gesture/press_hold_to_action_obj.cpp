// Hold to act.
#include "game/mechanics/gesture/press_hold_to_action_obj.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Runs an action after an uninterrupted wait. A press goes through CountDown, which starts
// HoldRoutine and keeps its id in hold_; release or sliding off stops that sequence through
// Cancel. An id of 0 means no hold is running.
void PressHoldToActionObj::Reflect(eng::TypeBuilder<PressHoldToActionObj>& t) {
    t.Field("isClick", &PressHoldToActionObj::isClick)
        .Field("action", &PressHoldToActionObj::action)
        .Field("isActive", &PressHoldToActionObj::isActive)
        .Method("CountDown", &PressHoldToActionObj::CountDown);
}

void PressHoldToActionObj::OnMouseDown() {
    if (isActive || isClick || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    CountDown();
}

void PressHoldToActionObj::CountDown() {
    // Checked here too because CountDown can be called without a press; a second call must not
    // start a second wait.
    if (isActive || hold_) return;
    isClick = true;
    hold_ = StartSequence(HoldRoutine());
}

eng::Sequence PressHoldToActionObj::HoldRoutine() {
    co_await eng::Wait(kHoldTime);
    // The state is settled before the action runs, so a Cancel or CountDown made from within the
    // action finds no hold to stop and starts no new one.
    hold_ = 0;
    isClick = false;
    isActive = true;
    action.Invoke();
}

void PressHoldToActionObj::Cancel() {
    if (hold_) StopSequence(hold_);
    hold_ = 0;
    isClick = false;
}

void PressHoldToActionObj::OnMouseUp() {
    Cancel();
}

void PressHoldToActionObj::OnMouseExit() {
    // Sliding off with the finger down ends the hold; a mouse merely passing by does not.
    if (eng::Input::Of(world()).GetMouseButton(0)) Cancel();
}

}  // namespace pondra
