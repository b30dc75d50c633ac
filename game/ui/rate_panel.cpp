// The rate prompt.
#include "game/ui/rate_panel.h"

#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"

namespace pondra {

void RatePanel::Reflect(eng::TypeBuilder<RatePanel>& t) {
    Panel::Reflect(t);
    t.Field("storeUrl", &RatePanel::storeUrl)
        .Method("RateNow", &RatePanel::RateNow)
        .Method("Later", &RatePanel::Later);
}

void RatePanel::PostInit() {
    Instance = this;
}

void RatePanel::SetUp() {
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

// The flag records the tap on the button, not a rating given in the store. It is stored before the
// page opens, and is kept even when there is no hub to open it.
void RatePanel::RateNow() {
    PrefInfo::Store().SetInt("Rate", 1);
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(storeUrl);
    Close();
}

// Leaves "Rate" as it was and just closes.
void RatePanel::Later() {
    Close();
}

}  // namespace pondra
