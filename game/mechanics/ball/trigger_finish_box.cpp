// The half-target finish box.
#include "game/mechanics/ball/trigger_finish_box.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/ball/ball.h"
#include "game/mechanics/ball/ball_finish_source.h"

namespace pondra {

void TriggerFinishBox::Reflect(eng::TypeBuilder<TriggerFinishBox>& t) {
    t.Field("ballPool", &TriggerFinishBox::ballPool).Field("action", &TriggerFinishBox::action);
}

void TriggerFinishBox::Awake() {
    const auto* source = dynamic_cast<const BallFinishSource*>(ballPool.get());
    target = source ? source->BallsToWin() / 2 : 0;
}

void TriggerFinishBox::OnTriggerEnter2D(eng::Collider2D& other) {
    // A cannon's ball reports itself when it decides it has come home (Ball::Meet): the box
    // and the ball hear their contact in either order, and the ball that fills the box must
    // be counted by both, not lost against the wall it has just become.
    if (other.gameObject().GetComponent<Ball>()) return;
    Receive(other.gameObject());
}

void TriggerFinishBox::Receive(eng::GameObject& ball) {
    // Once full the box is a wall: the ball that hits it now is lost, not counted.
    if (ball.tag() != "Ball" || current >= target) return;
    ++current;
    OnChange.Invoke();
    if (current != target) return;
    gameObject().SetTag("Wall");
    action.Invoke();
}

}  // namespace pondra
