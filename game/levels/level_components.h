// Registration of the level scripts' component types (and the counter and answer object
// that the level templates use).
#pragma once

namespace pondra {

/// Registers Level91, SubmitLevel91, Lv44HoldToWin, Lv32FakeBtn, CountPanel and
/// SelectionHandler (idempotent).
void RegisterLevelComponents();

}  // namespace pondra
