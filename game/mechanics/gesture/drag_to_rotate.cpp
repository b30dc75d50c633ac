// The dial.
#include "game/mechanics/gesture/drag_to_rotate.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

float AngleAround(eng::Vec2 centre, eng::Vec2 point) {
    eng::Vec2 d = point - centre;
    return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

float PositiveAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

void DragToRotate::Reflect(eng::TypeBuilder<DragToRotate>& t) {
    t.Field("rotateTrans", &DragToRotate::rotateTrans)
        .Field("timeEndRot", &DragToRotate::timeEndRot)
        .Field("speed", &DragToRotate::speed)
        .Field("rot", &DragToRotate::rot)
        .Method("ResetAngle", &DragToRotate::ResetAngle)
        .Method("EndRot", &DragToRotate::EndRot);
}

eng::GameObject& DragToRotate::Dial() {
    return rotateTrans ? *rotateTrans : gameObject();
}

void DragToRotate::Press(eng::Vec2 finger) {
    held_ = true;
    angleOffset = AngleAround(transform().position().xy(), finger);
    startAngle = PositiveAngle(Dial().transform().rotation());
}

void DragToRotate::OnMouseDown() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    Press(eng::Input::Of(world()).MouseWorldPosition());
}

void DragToRotate::Update() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) {
        held_ = false;
        return;
    }
    const eng::Input& input = eng::Input::Of(world());
    // A dial with a collider is turned from a press on it (OnMouseDown); one without, from
    // a press anywhere.
    if (!held_ && input.GetMouseButtonDown(0) &&
        gameObject().GetComponent<eng::Collider2D>() == nullptr && !input.IsPointerOverInterface())
        Press(input.MouseWorldPosition());
    if (!held_) return;
    if (!input.GetMouseButton(0)) {
        held_ = false;
        return;
    }
    float angle = AngleAround(transform().position().xy(), input.MouseWorldPosition());
    eng::Transform& dial = Dial().transform();
    dial.SetRotation(angle + dial.rotation() - angleOffset);
    angleOffset = angle;
}

void DragToRotate::EndRot() {
    rot = false;
    held_ = false;
    ResetAngle();
}

void DragToRotate::ResetAngle() {
    StartSequence(ResetRoutine());
}

eng::Sequence DragToRotate::ResetRoutine() {
    eng::Transform& dial = Dial().transform();
    float z = PositiveAngle(dial.rotation());
    bool forward = z > 180.0f;
    float x = forward ? timeEndRot * (360.0f - z) / 60.0f : z * timeEndRot / 60.0f;
    float step = speed.z * x * (forward ? 1.0f : -1.0f);
    int guard = 100000;  // a zero step never arrives; the loop below must still end
    while (step != 0.0f && PositiveAngle(dial.rotation()) > x + 1.0f && --guard > 0) {
        dial.SetRotation(dial.rotation() + step);
        co_await eng::NextFrame();
    }
    dial.SetRotation(0.0f);
}

}  // namespace pondra
