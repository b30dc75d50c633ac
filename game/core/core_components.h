// Registration of the game core's component types.
#pragma once

namespace pondra {

/// Level roots, mechanics' bases, level flow, start-up and the service hub (idempotent).
void RegisterCoreComponents();

}  // namespace pondra
