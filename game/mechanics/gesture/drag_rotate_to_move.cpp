// The dial that drives an object.
#include "game/mechanics/gesture/drag_rotate_to_move.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/sounds.h"

namespace pondra {

// Turns a dial with the finger and converts each frame's change of angle into a step for another
// object. Grab records the finger's offset, the driven object's position and the starting angle;
// Turn relies on all three, so it must follow a Grab. Angles are written through TurnDialTo and
// read back through DialAngle, which keeps them in [0, 360). ResetAngle turns only the dial back,
// over several frames, and leaves the driven object where it is.
void DragRotateToMove::Reflect(eng::TypeBuilder<DragRotateToMove>& t) {
    Dial::Reflect(t);
    t.Field("rotateTrans", &DragRotateToMove::rotateTrans)
        .Field("rb", &DragRotateToMove::rb)
        .Field("tranMoveObject", &DragRotateToMove::tranMoveObject)
        .Field("speedMove", &DragRotateToMove::speedMove)
        .Field("dir", &DragRotateToMove::dir)
        .Field("speed", &DragRotateToMove::speed)
        .Field("maxY", &DragRotateToMove::maxY)
        .Field("minY", &DragRotateToMove::minY)
        .Field("rob", &DragRotateToMove::rob)
        .Method("ResetAngle", &DragRotateToMove::ResetAngle)
        .Method("EndRot", &DragRotateToMove::EndRot);
}

eng::GameObject& DragRotateToMove::Turned() {
    if (rotateTrans) return *rotateTrans;
    if (rb) return rb->gameObject();
    return gameObject();
}

float DragRotateToMove::DialAngle() {
    return PositiveAngle(Turned().transform().rotation());
}

void DragRotateToMove::TurnDialTo(float degrees) {
    // The transform is written even when a body is set, because DialAngle reads the transform and
    // Turn asks for the new angle straight afterwards.
    if (rb) rb->SetRotation(degrees);
    Turned().transform().SetRotation(degrees);
}

void DragRotateToMove::Start() {
    originAngle = DialAngle();
    if (tranMoveObject)
        originPos = eng::Vec2::Dot(dir, tranMoveObject->transform().position().xy());
}

void DragRotateToMove::Grab(eng::Vec2 finger) {
    eng::Transform& dial = Turned().transform();
    if (auto* camera = world().GetService<eng::IMainCamera>())
        screenPos = {camera->WorldToScreen(dial.position()), 0.0f};
    eng::Vec2 right = dial.right();
    // Keeping the gap between the dial's own angle and the finger's stops the dial from jumping at
    // the press: dial at 30, finger at 50 gives -20, and Turn adds that to the finger's angle.
    angleOffset =
        std::atan2(right.y, right.x) * eng::kRad2Deg - AngleAround(dial.position().xy(), finger);
    if (tranMoveObject) currentPos = tranMoveObject->transform().position().xy();
    prevAngle = DialAngle();
    timer = 0.0f;
}

void DragRotateToMove::Turn(eng::Vec2 finger) {
    timer += world().time().deltaTime;
    eng::Vec2 centre = Turned().transform().position().xy();
    TurnDialTo(AngleAround(centre, finger) + angleOffset);
    float angle = DialAngle();
    float diff = angle - prevAngle;
    // Stored before the early return, so a skipped jump is not counted again: going from 359 to 1
    // gives -358 and moves nothing, and the next frame is measured from 1.
    prevAngle = angle;
    if (std::fabs(diff) < kStill || std::fabs(diff) > kMaxStep) return;
    if (timer >= kSoundInterval) {
        sounds::PlayClip(rob, 1.0f);
        timer = 0.0f;
    }
    // With speedMove 0.01, a turn of 10 degrees adds 0.1 of `dir`. The limits below act on the
    // stored position, so turning on past a limit builds up no travel that must be undone later.
    currentPos += dir * (speedMove * diff);
    if (currentPos.y > maxY)
        currentPos.y = maxY;
    else if (currentPos.y < minY)
        currentPos.y = minY;
    if (tranMoveObject) tranMoveObject->transform().SetPosition({currentPos, 0.0f});
}

void DragRotateToMove::EndRot() {
    rot = false;
    Release();
    ResetAngle();
}

void DragRotateToMove::ResetAngle() {
    StartSequence(ResetRoutine());
}

eng::Sequence DragRotateToMove::ResetRoutine() {
    // A step of nothing would never arrive: then the dial is simply set back.
    while (speed.z != 0.0f && DialAngle() > 1.0f) {
        TurnDialTo(Turned().transform().rotation() + speed.z);
        co_await eng::NextFrame();
    }
    TurnDialTo(0.0f);
}

}  // namespace pondra
