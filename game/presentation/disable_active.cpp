// The closing step.
#include "game/presentation/disable_active.h"

#include "engine/core/game_object.h"

namespace pondra {

void DisableActive::Disable() {
    action.Invoke();
    gameObject().SetActive(false);
}

}  // namespace pondra
