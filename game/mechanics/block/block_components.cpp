// Registration of the block and the weighing machine.
#include "engine/core/registry.h"
#include "game/mechanics/block/block.h"
#include "game/mechanics/block/trigger_machine.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterBlockComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<Block>();
    r.Register<TriggerMachine>();
}

}  // namespace pondra
