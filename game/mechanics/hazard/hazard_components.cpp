// Registration of the saw, the mover and the gates.
#include "engine/core/registry.h"
#include "game/mechanics/hazard/movable_obj.h"
#include "game/mechanics/hazard/saw.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterHazardComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<Saw>();
    r.Register<MovableObj>();
    r.Register<OpenGates>();
}

}  // namespace pondra
