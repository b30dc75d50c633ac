// The move-and-scale action.
#include "game/presentation/action_move.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Starts two tweens in one call, so the object moves and scales side by side over the same time
// and nothing here waits for them to end.
void ActionMove::Reflect(eng::TypeBuilder<ActionMove>& t) {
    t.Field("targetPos", &ActionMove::targetPos)
        .Field("targetScale", &ActionMove::targetScale)
        .Field("timeMove", &ActionMove::timeMove)
        .Method("Move", &ActionMove::Move);
}

void ActionMove::Move() {
    auto& tweens = eng::Tweens(world());
    // The target scale has only x and y, so z is driven to 0.
    tweens.ScaleTo(gameObject(), eng::Vec3{targetScale.x, targetScale.y, 0.0f}, timeMove);
    tweens.MoveXYTo(gameObject(), targetPos, timeMove);
}

}  // namespace pondra
