// The animation relays.
#include "game/presentation/anim_sp.h"

#include "engine/core/game_object.h"
#include "engine/render/animator.h"

namespace pondra {

// Turns three parameterless calls into effects on the component's own object: switching it off,
// disabling its animator if it has one, or invoking the authored action list, all bound by name
// here.
void AnimSp::Reflect(eng::TypeBuilder<AnimSp>& t) {
    t.Field("action", &AnimSp::action)
        .Method("HideObject", &AnimSp::HideObject)
        .Method("DisableAnim", &AnimSp::DisableAnim)
        .Method("Action", &AnimSp::Action);
}

void AnimSp::HideObject() {
    gameObject().SetActive(false);
}

void AnimSp::DisableAnim() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetEnabled(false);
}

}  // namespace pondra
