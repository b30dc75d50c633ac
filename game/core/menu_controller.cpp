// The home screen's owner.
#include "game/core/menu_controller.h"

#include "game/ui/home/home.h"

namespace pondra {

// Exposes the home link and SetUp to reflection, publishes the instance on Awake, and leaves the
// home steps out when no home is linked.
void MenuController::Reflect(eng::TypeBuilder<MenuController>& t) {
    t.Field("home", &MenuController::home).Method("SetUp", &MenuController::SetUp);
}

void MenuController::Awake() {
    Instance = this;
    if (home) home->PostInit();
}

void MenuController::SetUp() {
    if (!home) return;
    home->SetUp();
    home->Show();
}

}  // namespace pondra
