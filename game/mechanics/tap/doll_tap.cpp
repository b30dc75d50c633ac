// The nesting doll.
#include "game/mechanics/tap/doll_tap.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Steps through showList one tap at a time, with currentId as the index of the doll on show and
// canTap as the lock between taps. OnMouseDown swaps the dolls, switches the object's colliders
// off at the end of the list, and rearms canTap after kTapTime.
void DollTap::Reflect(eng::TypeBuilder<DollTap>& t) {
    t.Field("control", &DollTap::control)
        .Field("showList", &DollTap::showList)
        .Field("currentId", &DollTap::currentId)
        .Field("isTrue", &DollTap::isTrue)
        .Field("canTap", &DollTap::canTap)
        .Field("isCheesee", &DollTap::isCheesee);
}

void DollTap::OnMouseDown() {
    if (!canTap || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    const int count = static_cast<int>(showList.size());
    if (currentId < 0 || currentId >= count) return;
    canTap = false;
    sounds::Play(isCheesee ? SFX::eat : SFX::drop, 1.0f);
    if (eng::GameObject* shown = showList[static_cast<size_t>(currentId)].get())
        shown->SetActive(false);
    ++currentId;
    if (currentId < count)
        if (eng::GameObject* next = showList[static_cast<size_t>(currentId)].get())
            next->SetActive(true);
    // With three dolls the first tap moves currentId from 0 to 1 and the second to 2, which is
    // count - 1, so the last doll stays on show and takes no taps.
    if (currentId >= count - 1) {
        for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>())
            collider->SetEnabled(false);
        if (isTrue)
            if (BaseLevel* level = control.get()) level->FinishLevel();
    }
    Invoke("Rearm", kTapTime, [this] { canTap = true; });
}

}  // namespace pondra
