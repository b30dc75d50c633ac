// Registration of the screens' component types.
#pragma once

namespace pondra {

/// The panel manager, the home screen and every panel (idempotent).
void RegisterScreenComponents();

}  // namespace pondra
