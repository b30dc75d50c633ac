// Registration of every mechanics family.
#include "game/mechanics/mechanics_components.h"

namespace pondra {

// Calls the registration function of each mechanics family in turn, so one call registers them
// all. A new family must be added here too, or its components stay out when only this function is
// called.
void RegisterMechanicsComponents() {
    RegisterDragComponents();
    RegisterTapComponents();
    RegisterConnectComponents();
    RegisterAnswerComponents();
    RegisterCutComponents();
    RegisterCountComponents();
    RegisterGestureComponents();
    RegisterRopeComponents();
    RegisterTriggerComponents();
    RegisterBallComponents();
    RegisterPadComponents();
    RegisterBlockComponents();
    RegisterPortalComponents();
    RegisterHazardComponents();
    RegisterWaterComponents();
    RegisterDigComponents();
    RegisterVehicleComponents();
}

}  // namespace pondra
