// Registration of the rope and the hook.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/rope/hook.h"
#include "game/mechanics/rope/rope.h"

namespace pondra {

void RegisterRopeComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<Rope>();
    r.Register<Hook>();
}

}  // namespace pondra
