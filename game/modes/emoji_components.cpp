// Registration of the emoji mode components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterEmojiModeComponents() {}

}  // namespace pondra
