// Registration of the services layer's component types.
#pragma once

namespace pondra {

/// The advertising controller, the purchaser and the analytics manager (idempotent).
void RegisterServicesComponents();

}  // namespace pondra
