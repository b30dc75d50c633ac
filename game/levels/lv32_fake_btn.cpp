// The drag-tolerant button.
#include "game/levels/lv32_fake_btn.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_input.h"

namespace pondra {

// Turns a press, its drag and its release into at most one run of actionOnClick. The press arms
// isClick and records pressPosition; drag messages and the release measure from that point and can
// only disarm it.
void Lv32FakeBtn::Reflect(eng::TypeBuilder<Lv32FakeBtn>& t) {
    t.Field("minDis", &Lv32FakeBtn::minDis)
        .Field("isClick", &Lv32FakeBtn::isClick)
        .Field("pressPosition", &Lv32FakeBtn::pressPosition)
        .Field("actionOnClick", &Lv32FakeBtn::actionOnClick);
}

void Lv32FakeBtn::OnMouseDown() {
    // A press made while the level takes no input is never armed, so its release does nothing.
    isClick = LevelTakesInput();
    pressPosition = eng::Input::Of(world()).MouseWorldPosition();
}

void Lv32FakeBtn::OnMouseDrag() {
    CheckDistance();
}

void Lv32FakeBtn::CheckDistance() {
    if (!isClick) return;
    eng::Vec2 now = eng::Input::Of(world()).MouseWorldPosition();
    // Coming back into range does not rearm the click. With minDis 0.2, a distance of exactly 0.2
    // still counts.
    if (eng::Vec2::Distance(now, pressPosition) > minDis) isClick = false;
}

void Lv32FakeBtn::OnMouseUp() {
    // The pointer may have moved and been lifted within one frame, with no drag message.
    CheckDistance();
    bool clicked = isClick && LevelTakesInput();
    // Cleared before the callbacks run, so they already find the press ended.
    isClick = false;
    if (clicked) actionOnClick.Invoke();
}

}  // namespace pondra
