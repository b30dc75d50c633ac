// Registration of the level scripts' component types.
#pragma once

namespace pondra {

/// Registers Level91, SubmitLevel91, Lv44HoldToWin and Lv32FakeBtn (idempotent).
void RegisterLevelComponents();

}  // namespace pondra
