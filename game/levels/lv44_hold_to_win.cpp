// Hold to win: the hold, its ring and its action.
#include "game/levels/lv44_hold_to_win.h"

#include "engine/core/world.h"
#include "game/core/level_input.h"

namespace pondra {

// Counts a hold down in Update and shows it on a ring. A press arms isTouching and restarts both
// timer and ring, release or exit goes through CancelHold, and isActived closes the component
// after one success.
void Lv44HoldToWin::Reflect(eng::TypeBuilder<Lv44HoldToWin>& t) {
    t.Field("countImg", &Lv44HoldToWin::countImg)
        .Field("timeCount", &Lv44HoldToWin::timeCount)
        .Field("timer", &Lv44HoldToWin::timer)
        .Field("isTouching", &Lv44HoldToWin::isTouching)
        .Field("isActived", &Lv44HoldToWin::isActived)
        .Field("action", &Lv44HoldToWin::action)
        .Method("CancelHold", &Lv44HoldToWin::CancelHold);
}

void Lv44HoldToWin::SetFill(float amount) {
    if (eng::SpriteRenderer* ring = countImg.get()) ring->SetFillAmount(amount);
}

void Lv44HoldToWin::OnMouseDown() {
    if (!isActived || !LevelTakesInput()) return;
    isTouching = true;
    timer = timeCount;
    SetFill(0.0f);
}

void Lv44HoldToWin::OnMouseUp() {
    CancelHold();
}

void Lv44HoldToWin::OnMouseExit() {
    CancelHold();
}

// Leaves timer as it stands; the next press sets it back to timeCount, so partial holds do not add
// up.
void Lv44HoldToWin::CancelHold() {
    isTouching = false;
    SetFill(0.0f);
}

void Lv44HoldToWin::Update() {
    if (!isTouching || !isActived) return;
    float dt = world().time().deltaTime;
    timer -= dt;
    // Grows by the share of the hold in this frame: 0.5 s of a 2 s hold adds 0.25. A timeCount of
    // zero fills the ring at once instead of dividing by zero.
    if (eng::SpriteRenderer* ring = countImg.get())
        ring->SetFillAmount(ring->GetFillAmount() + (timeCount > 0.0f ? dt / timeCount : 1.0f));
    if (timer < 0.0f) {
        // The state is closed before the action runs, so callbacks see a finished hold.
        isTouching = false;
        isActived = false;
        SetEnabled(false);
        action.Invoke();
    }
}

}  // namespace pondra
