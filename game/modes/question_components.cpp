// Registration of the question mode components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterQuestionModeComponents() {}

}  // namespace pondra
