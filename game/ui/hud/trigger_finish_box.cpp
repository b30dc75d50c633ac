// The half-target finish box.
#include "game/ui/hud/trigger_finish_box.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/ui/hud/ball_finish_source.h"

namespace pondra {

void TriggerFinishBox::Reflect(eng::TypeBuilder<TriggerFinishBox>& t) {
    t.Field("ballPool", &TriggerFinishBox::ballPool).Field("action", &TriggerFinishBox::action);
}

void TriggerFinishBox::Awake() {
    const auto* source = dynamic_cast<const BallFinishSource*>(ballPool.get());
    target = source ? source->BallsToWin() / 2 : 0;
}

void TriggerFinishBox::OnTriggerEnter2D(eng::Collider2D& other) {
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
