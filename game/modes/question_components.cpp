// Registration of the question mode components.
#include "engine/core/registry.h"
#include "game/modes/card.h"
#include "game/modes/modes_components.h"
#include "game/modes/subbmit_tinder.h"
#include "game/modes/tinder_control.h"

namespace pondra {

// Adds the question mode's three component types to the global registry; RegisterModeComponents
// calls it right after the emoji mode's registration.
void RegisterQuestionModeComponents() {
    auto& registry = eng::Registry::Global();
    registry.Register<TinderControl>();
    registry.Register<SubbmitTinder>();
    registry.Register<Card>();
}

}  // namespace pondra
