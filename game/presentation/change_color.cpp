// The colour change.
#include "game/presentation/change_color.h"

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Hands the tint to the tween system, which carries it on over kSeconds after Change() returns;
// with no target set, the call does nothing.
void ChangeColor::Reflect(eng::TypeBuilder<ChangeColor>& t) {
    t.Field("target", &ChangeColor::target)
        .Field("targetColor", &ChangeColor::targetColor)
        .Method("Change", &ChangeColor::Change);
}

void ChangeColor::Change() {
    if (target) eng::Tweens(world()).ColorTo(*target, targetColor, kSeconds);
}

}  // namespace pondra
