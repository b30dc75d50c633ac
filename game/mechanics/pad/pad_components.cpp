// Registration of the trampoline, the pads and the moving platform.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/pad/boucing_pad.h"
#include "game/mechanics/pad/bouncy_level_control.h"
#include "game/mechanics/pad/bouncy_object.h"
#include "game/mechanics/pad/moveable_pad.h"
#include "game/mechanics/pad/moveable_platform.h"

namespace pondra {

// Hands the component types of the pad mechanics to the one global registry: the trampoline's
// parts, the spring with the pad it kicks, and the patrolling platform, each by its own Register
// call.
void RegisterPadComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<BouncyLevelControl>();
    r.Register<BoucingPad>();
    r.Register<BouncyObject>();
    r.Register<CorgyBouncy>();
    r.Register<SpringPad>();
    r.Register<MoveablePad>();
    r.Register<MoveablePlatform>();
}

}  // namespace pondra
