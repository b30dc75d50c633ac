// Every on-screen hint counter, refreshed in one place after the hint count changes.
#pragma once

namespace pondra {

/// Updates, in order, the in-game HUD's hint count and badge, the coin shop's and the
/// daily gift screen's "x<count>" texts — whichever of those screens exist.
void RefreshHintDisplays(int totalHints);

}  // namespace pondra
