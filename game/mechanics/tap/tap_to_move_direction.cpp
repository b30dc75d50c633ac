// The vertical and horizontal sliders.
#include "game/mechanics/tap/tap_to_move_direction.h"

#include "engine/core/game_object.h"
#include "game/core/controller.h"
#include "game/presentation/camera_shake.h"

namespace pondra {

// Moves a pressed piece by the finger's motion since pick-up, scaled per axis, with one axis held
// between bounds. Start rescales those bounds to the camera's view, the press stores the reference
// points, and each subclass's HeldPosition combines Follow with Clamp. Subclasses that override
// Start must still call this one, or their bounds stay at the authored scale.
void SliderMover::Start() {
    CameraShake* rig = CameraShake::Instance.get();
    // A defaultSize of 7.5 gives 1.5, so a max of 4 becomes 6; without a camera rig the bounds
    // stay as authored.
    float scale = rig ? rig->defaultSize / kAuthoredViewSize : 1.0f;
    max *= scale;
    min *= scale;
}

bool SliderMover::IgnoresFrame() const {
    Controller* controller = Controller::Instance.get();
    return controller && controller->IsPointerOverUIObject();
}

void SliderMover::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    trans = &hit;
    isDragging = true;
    startZ = hit.transform().position().z;
    firtPointMouse = mousePos = touch;
    // Holds the piece's position itself, not its distance from the finger, because Follow adds
    // only the motion to it.
    offSet = hit.transform().position().xy();
}

void SliderMover::OnRelease() {
    isDragging = false;
    onEndDrag.Invoke();
}

eng::Vec2 SliderMover::Follow(eng::Vec2 touch) const {
    eng::Vec2 moved = touch - firtPointMouse;
    return {moved.x * dir.x + offSet.x, moved.y * dir.y + offSet.y};
}

float SliderMover::Clamp(float value) const {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

void SliderMover::OnFinish() {
    onWin.Invoke();
    IGame::OnFinish();
}

void TapToMoveDirection::Start() {
    SliderMover::Start();
    Instance = this;
}

eng::Vec3 TapToMoveDirection::HeldPosition(eng::Vec2 touch) const {
    eng::Vec2 p = Follow(touch);
    return {p.x, Clamp(p.y), 0.0f};
}

void TapToMoveX::Start() {
    SliderMover::Start();
    Instance = this;
}

eng::Vec3 TapToMoveX::HeldPosition(eng::Vec2 touch) const {
    eng::Vec2 p = Follow(touch);
    return {Clamp(p.x), p.y, 0.0f};
}

}  // namespace pondra
