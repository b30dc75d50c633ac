// The screens' component types.
#include "game/ui/screen_components.h"

namespace pondra {

// Runs the registration of each screen family in turn; a new family needs its declaration in the
// header and its call here.
void RegisterScreenComponents() {
    RegisterPanelScreens();
    RegisterHomeScreens();
    RegisterSelectLevelScreens();
    RegisterHudScreens();
    RegisterHintScreens();
    RegisterResultScreens();
    RegisterShopScreens();
    RegisterDailyGiftScreens();
    RegisterSettingsScreens();
}

}  // namespace pondra
