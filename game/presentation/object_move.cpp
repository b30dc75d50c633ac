// The cloud drift.
#include "game/presentation/object_move.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

void ObjectMove::Reflect(eng::TypeBuilder<ObjectMove>& t) {
    t.Field("direction", &ObjectMove::direction);
}

void ObjectMove::OnEnable() {
    direction = transform().position().x > 0.0f ? -1.0f : 1.0f;
    timeMove = world().random().Range(kMinDriftSeconds, kMaxDriftSeconds);
    eng::Vec3 scale = transform().localScale();
    scale.x = -std::fabs(scale.x) * direction;
    transform().SetLocalScale(scale);
    eng::GameObject* self = &gameObject();
    drift_ =
        eng::Tweens(world()).MoveXTo(*self, direction * kDriftEndX, timeMove).OnComplete([self] {
            self->SetActive(false);
        });
}

void ObjectMove::OnDisable() {
    // Back in the pool: the drift of this trip must not carry on while it waits.
    drift_.Cancel();
}

}  // namespace pondra
