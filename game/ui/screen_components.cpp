// The screens' component types.
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterScreenComponents() {
    RegisterHomeScreens();
    RegisterHudScreens();
    RegisterResultScreens();
    RegisterShopScreens();
    RegisterSettingsScreens();
}

}  // namespace pondra
