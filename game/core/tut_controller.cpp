// The once-per-install tutorial overlay.
#include "game/core/tut_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/core/controller.h"
#include "game/core/pref_info.h"

namespace pondra {

// Start hides the overlay if the store already holds a mark under nameTut, and otherwise sets that
// mark. Update then hides it on a press outside the interface, even when isAlwayActive made Start
// skip the mark.
void TutController::Reflect(eng::TypeBuilder<TutController>& t) {
    t.Field("nameTut", &TutController::nameTut)
        .Field("isAlwayActive", &TutController::isAlwayActive);
}

void TutController::Start() {
    if (isAlwayActive) return;
    if (PrefInfo::Store().GetInt(nameTut, 0) != 0) {
        gameObject().SetActive(false);
        return;
    }
    // Marked on showing, not on dismissal, so quitting with the overlay open still counts as seen.
    PrefInfo::Store().SetInt(nameTut, 1);
}

void TutController::Update() {
    const eng::Input& input = eng::Input::Of(world());
    if (!input.GetMouseButton(0)) return;
    Controller* controller = Controller::Instance.get();
    bool overInterface =
        controller ? controller->IsPointerOverUIObject() : input.IsPointerOverInterface();
    if (!overInterface) gameObject().SetActive(false);
}

}  // namespace pondra
