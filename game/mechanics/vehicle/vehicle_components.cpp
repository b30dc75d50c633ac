// Registration of the draw-a-road car.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/vehicle/car_object.h"

namespace pondra {

void RegisterVehicleComponents() {
    eng::Registry::Global().Register<CarObject>();
}

}  // namespace pondra
