// Coins, the shops and the daily gift: their component types.
#include "engine/core/registry.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterShopScreens() {}

}  // namespace pondra
