// The reveal of a collected item.
#include "game/mechanics/gesture/hold_item.h"

#include "engine/core/game_object.h"

namespace pondra {

// Starts the fade of one object, waits kFadeTime, then hides the shade and shows the item. Unset
// references are skipped, but the wait still takes place.
void HoldItem::Reflect(eng::TypeBuilder<HoldItem>& t) {
    t.Field("shade", &HoldItem::shade)
        .Field("ltObj", &HoldItem::ltObj)
        .Field("anim", &HoldItem::anim)
        .Method("Active", &HoldItem::Active);
}

void HoldItem::Active() {
    StartSequence(RevealRoutine());
}

eng::Sequence HoldItem::RevealRoutine() {
    if (ltObj) ltObj->FadeObject();
    co_await eng::Wait(kFadeTime);
    if (shade) shade->SetEnabled(false);
    if (anim) anim->SetActive(true);
    // Switched off last, after the wait has given its fade time to show.
    if (ltObj) ltObj->gameObject().SetActive(false);
}

}  // namespace pondra
