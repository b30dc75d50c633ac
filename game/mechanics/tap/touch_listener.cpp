// The debugging touch listener.
#include "game/mechanics/tap/touch_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace pondra {

void TouchListener::OnMouseDown() {
    eng::LogDebug("touched ", gameObject().name());
}

}  // namespace pondra
