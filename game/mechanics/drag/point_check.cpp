// The target point: acceptance, the snap and its end.
#include "game/mechanics/drag/point_check.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_map.h"
#include "game/core/sounds.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

// Takes a dropped piece of the matching id, tweens it onto the point and counts the placement.
// OnTriggerStay2D accepts the piece and calls MoveMove, which starts the tween and a timer of
// equal length; Update runs the timer down and then does the arrival work. Correct, Incorrect and
// Check are a separate path that judges by isCorrect alone.
void PointCheck::Reflect(eng::TypeBuilder<PointCheck>& t) {
    t.Field("id", &PointCheck::id)
        .Field("speed", &PointCheck::speed)
        .Field("isLose", &PointCheck::isLose)
        .Field("onAction", &PointCheck::onAction)
        .Field("onWin", &PointCheck::onWin)
        .Field("onLose", &PointCheck::onLose)
        .Field("isNotSetParent", &PointCheck::isNotSetParent)
        .Field("isCorrect", &PointCheck::isCorrect)
        .Method("Correct", &PointCheck::Correct)
        .Method("Incorrect", &PointCheck::Incorrect)
        .Method("Check", &PointCheck::Check);
}

void PointCheck::Start() {
    speed = kSnapTime;
}

void PointCheck::OnTriggerStay2D(eng::Collider2D& other) {
    DragController* controller = DragController::Instance.get();
    // A piece usually overlaps the point before it is let go, so the test repeats for as long as
    // they touch, and nothing is taken or marked during the drag.
    if (controller && controller->isDragging) return;
    if (isFilled || move) return;
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    // A piece gliding back to its start may cross other points; they neither take it nor mark it
    // wrong.
    if (!piece || piece->autoMove) return;
    if (piece->id != id) {
        piece->isFalse = true;
        return;
    }
    // A trap still takes its piece: after Lose, the snap and its arrival work go on as for other
    // points.
    if (isLose) {
        LevelMap* root = controller ? controller->Level() : DragLevelOf(*this);
        if (root) root->Lose();
    }
    trans = &piece->gameObject();
    piece->OnSet();
    isFilled = true;
    MoveMove();
}

void PointCheck::MoveMove() {
    eng::GameObject* piece = trans.get();
    if (!piece) return;
    if (!isNotSetParent) piece->transform().SetParent(&transform(), true);
    move = true;
    eng::Tweens(world()).MoveTo(*piece, transform().position(), speed);
    timer = speed;
}

void PointCheck::Update() {
    if (!move) return;
    timer -= world().time().deltaTime;
    if (timer > 0.0f) return;
    // If the piece is gone by now only its EndDrag is skipped; the controller is still updated and
    // onAction still runs.
    if (eng::GameObject* piece = trans.get())
        if (DragableObj* d = piece->GetComponent<DragableObj>()) d->EndDrag();
    if (DragController* controller = DragController::Instance.get()) controller->UpdateState();
    onAction.Invoke();
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    move = false;
}

void PointCheck::Correct() {
    isCorrect = true;
}

void PointCheck::Incorrect() {
    isCorrect = false;
}

void PointCheck::Check() {
    LevelMap* root = DragLevelOf(*this);
    // Once the level is finished, a further call runs neither callback.
    if (!root || root->isFinished) return;
    if (isCorrect) {
        onWin.Invoke();
        root->Finish();
    } else {
        onLose.Invoke();
        root->Lose();
    }
}

}  // namespace pondra
