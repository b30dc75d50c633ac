// The dial that drives an object.
#include "game/mechanics/gesture/drag_rotate_to_move.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/mechanics/gesture/drag_to_rotate.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

void DragRotateToMove::Reflect(eng::TypeBuilder<DragRotateToMove>& t) {
    t.Field("rotateTrans", &DragRotateToMove::rotateTrans)
        .Field("rb", &DragRotateToMove::rb)
        .Field("tranMoveObject", &DragRotateToMove::tranMoveObject)
        .Field("speedMove", &DragRotateToMove::speedMove)
        .Field("dir", &DragRotateToMove::dir)
        .Field("speed", &DragRotateToMove::speed)
        .Field("rot", &DragRotateToMove::rot)
        .Field("maxY", &DragRotateToMove::maxY)
        .Field("minY", &DragRotateToMove::minY)
        .Field("rob", &DragRotateToMove::rob)
        .Method("ResetAngle", &DragRotateToMove::ResetAngle)
        .Method("EndRot", &DragRotateToMove::EndRot);
}

eng::GameObject& DragRotateToMove::Dial() {
    if (rotateTrans) return *rotateTrans;
    if (rb) return rb->gameObject();
    return gameObject();
}

float DragRotateToMove::DialAngle() {
    return PositiveAngle(Dial().transform().rotation());
}

void DragRotateToMove::TurnDialTo(float degrees) {
    if (rb) rb->SetRotation(degrees);
    Dial().transform().SetRotation(degrees);
}

void DragRotateToMove::Start() {
    originAngle = DialAngle();
    if (tranMoveObject)
        originPos = eng::Vec2::Dot(dir, tranMoveObject->transform().position().xy());
}

void DragRotateToMove::Press(eng::Vec2 finger) {
    held_ = true;
    eng::Transform& dial = Dial().transform();
    auto* camera = world().GetService<eng::IMainCamera>();
    if (camera) screenPos = {camera->WorldToScreen(dial.position()), 0.0f};
    eng::Vec2 right = dial.right();
    angleOffset =
        std::atan2(right.y, right.x) * eng::kRad2Deg - AngleAround(dial.position().xy(), finger);
    if (tranMoveObject) currentPos = tranMoveObject->transform().position().xy();
    prevAngle = DialAngle();
    timer = 0.0f;
}

void DragRotateToMove::OnMouseDown() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    Press(eng::Input::Of(world()).MouseWorldPosition());
}

void DragRotateToMove::Update() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) {
        held_ = false;
        return;
    }
    const eng::Input& input = eng::Input::Of(world());
    if (!held_ && input.GetMouseButtonDown(0) &&
        gameObject().GetComponent<eng::Collider2D>() == nullptr && !input.IsPointerOverInterface())
        Press(input.MouseWorldPosition());
    if (!held_) return;
    if (!input.GetMouseButton(0)) {
        held_ = false;
        return;
    }
    timer += world().time().deltaTime;
    eng::Vec2 centre = Dial().transform().position().xy();
    TurnDialTo(AngleAround(centre, input.MouseWorldPosition()) + angleOffset);
    float angle = DialAngle();
    float diff = angle - prevAngle;
    prevAngle = angle;
    if (std::fabs(diff) < kStill || std::fabs(diff) > kMaxStep) return;
    if (timer >= kSoundInterval) {
        sounds::PlayClip(rob, 1.0f);
        timer = 0.0f;
    }
    currentPos += dir * (speedMove * diff);
    if (currentPos.y > maxY)
        currentPos.y = maxY;
    else if (currentPos.y < minY)
        currentPos.y = minY;
    if (tranMoveObject) tranMoveObject->transform().SetPosition({currentPos, 0.0f});
}

void DragRotateToMove::EndRot() {
    rot = false;
    held_ = false;
    ResetAngle();
}

void DragRotateToMove::ResetAngle() {
    StartSequence(ResetRoutine());
}

eng::Sequence DragRotateToMove::ResetRoutine() {
    // A step of nothing would never arrive: then the dial is simply set back.
    while (speed.z != 0.0f && DialAngle() > 1.0f) {
        TurnDialTo(Dial().transform().rotation() + speed.z);
        co_await eng::NextFrame();
    }
    TurnDialTo(0.0f);
}

}  // namespace pondra
