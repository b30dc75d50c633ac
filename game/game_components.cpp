// Every component type of the game and the engine, registered in one place.
#include "engine/platform/engine_components.h"
#include "game/core/core_components.h"
#include "game/game_start.h"
#include "game/levels/level_components.h"
#include "game/mechanics/mechanics_components.h"
#include "game/modes/modes_components.h"
#include "game/presentation/effects_components.h"
#include "game/presentation/presentation_components.h"
#include "game/services/services_components.h"
#include "game/ui/screen_components.h"

namespace pondra {

// A headless level run comes through here twice, once from RunLevel and again from the StartGame
// it calls, so every call listed has to tolerate being repeated. An eng::RegistryError is left to
// the caller; both turn it into their error text.
void RegisterGameComponents() {
    eng::RegisterEngineComponents();
    RegisterPresentationComponents();
    RegisterEffectsComponents();
    RegisterCoreComponents();
    RegisterServicesComponents();
    RegisterScreenComponents();
    RegisterMechanicsComponents();
    RegisterModeComponents();
    RegisterLevelComponents();
}

}  // namespace pondra
