// The hint screens and the level objects that act out a hint: their component types.
#include "engine/core/registry.h"
#include "game/ui/hint/hint_obj.h"
#include "game/ui/hint/hint_panel.h"
#include "game/ui/hint/over_hint_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterHintScreens() {
    auto& r = eng::Registry::Global();
    r.Register<HintPanel>();
    r.Register<OverHintPanel>();
    r.Register<HintObj>();
}

}  // namespace pondra
