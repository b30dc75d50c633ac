// Registration of the level scripts' component types.
#include "game/levels/level_components.h"

#include "engine/core/registry.h"
#include "game/levels/level91.h"
#include "game/levels/lv32_fake_btn.h"
#include "game/levels/lv44_hold_to_win.h"

namespace pondra {

// Hands the level scripts' component types to the engine's global registry in one call; a newly
// written level script needs its own line here as well.
void RegisterLevelComponents() {
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<Level91>();
    registry.Register<SubmitLevel91>();
    registry.Register<Lv44HoldToWin>();
    registry.Register<Lv32FakeBtn>();
}

}  // namespace pondra
