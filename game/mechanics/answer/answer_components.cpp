// Registration of the counter and the answer object that level templates place.
#include "engine/core/registry.h"
#include "game/mechanics/answer/count_panel.h"
#include "game/mechanics/answer/selection_handler.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterAnswerComponents() {
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<CountPanel>();
    registry.Register<SelectionHandler>();
}

}  // namespace pondra
