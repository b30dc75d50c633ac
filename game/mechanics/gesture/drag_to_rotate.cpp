// The dial.
#include "game/mechanics/gesture/drag_to_rotate.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace pondra {

// Turns an object by the change in the finger's angle from frame to frame, measured around this
// component's own object even when rotateTrans names another one to turn. Grab stores the first
// finger angle and Turn replaces it each frame, so Grab has to come first. EndRot stops the finger
// before it starts the turn back, so the two do not both write the rotation.
void DragToRotate::Reflect(eng::TypeBuilder<DragToRotate>& t) {
    Dial::Reflect(t);
    t.Field("rotateTrans", &DragToRotate::rotateTrans)
        .Field("timeEndRot", &DragToRotate::timeEndRot)
        .Field("speed", &DragToRotate::speed)
        .Method("ResetAngle", &DragToRotate::ResetAngle)
        .Method("EndRot", &DragToRotate::EndRot);
}

eng::GameObject& DragToRotate::Turned() {
    return rotateTrans ? *rotateTrans : gameObject();
}

void DragToRotate::Grab(eng::Vec2 finger) {
    angleOffset = AngleAround(transform().position().xy(), finger);
    startAngle = PositiveAngle(Turned().transform().rotation());
}

void DragToRotate::Turn(eng::Vec2 finger) {
    float angle = AngleAround(transform().position().xy(), finger);
    eng::Transform& dial = Turned().transform();
    // Only the finger's change is added: moving from 30 to 40 degrees turns the dial by 10,
    // whatever angle it had at the press.
    dial.SetRotation(angle + dial.rotation() - angleOffset);
    angleOffset = angle;
}

void DragToRotate::EndRot() {
    rot = false;
    Release();
    ResetAngle();
}

void DragToRotate::ResetAngle() {
    StartSequence(ResetRoutine());
}

eng::Sequence DragToRotate::ResetRoutine() {
    eng::Transform& dial = Turned().transform();
    float z = PositiveAngle(dial.rotation());
    bool forward = z > 180.0f;
    // x is the way left to 0, by the shorter side, times timeEndRot / 60. At 270 with timeEndRot 1
    // that is 90 / 60 = 1.5, so a speed.z of 1 gives 60 steps of 1.5.
    float x = forward ? timeEndRot * (360.0f - z) / 60.0f : z * timeEndRot / 60.0f;
    float step = speed.z * x * (forward ? 1.0f : -1.0f);
    int guard = 100000;  // a zero step never arrives; the loop below must still end
    // The stop window of x + 1 is wider than a step when speed.z is 1, so the dial cannot step
    // across it; what remains is removed by setting 0 after the loop.
    while (step != 0.0f && PositiveAngle(dial.rotation()) > x + 1.0f && --guard > 0) {
        dial.SetRotation(dial.rotation() + step);
        co_await eng::NextFrame();
    }
    dial.SetRotation(0.0f);
}

}  // namespace pondra
