// Registration of the counting and countdown components.
#include "engine/core/registry.h"
#include "game/mechanics/count/count_down_obj.h"
#include "game/mechanics/count/count_sheep.h"
#include "game/mechanics/count/countdown_timer.h"
#include "game/mechanics/count/counter_action.h"
#include "game/mechanics/count/counting_controller.h"
#include "game/mechanics/count/counting_to_action.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

// Adds the counting and countdown component types to the global registry in one call. A new
// component of this group needs its own line here, even one that reflects no fields, such as
// CountSheep.
void RegisterCountComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<CountingToAction>();
    r.Register<CountingToActionNew>();
    r.Register<CountDownObj>();
    r.Register<CounterAction>();
    r.Register<CountingController>();
    r.Register<CountdownTimer>();
    r.Register<CountSheep>();
}

}  // namespace pondra
