// The level object that acts out a hint.
#include "game/ui/hint/hint_obj.h"

#include "engine/core/object.h"
#include "game/core/vizir_irav_level_map.h"

namespace pondra {

// Ties the actions wired on a level object to the shared OnShowHint event while the object is
// enabled.
void HintObj::Reflect(eng::TypeBuilder<HintObj>& t) {
    t.Field("actionHint", &HintObj::actionHint).Method("ShowHint", &HintObj::ShowHint);
}

void HintObj::OnEnable() {
    // An id of 0 means not subscribed; a second subscription would run the actions twice for one
    // hint.
    if (subscription_ != 0) return;
    eng::Ref<HintObj> self = this;
    subscription_ = VizirIravLevelMap::OnShowHint.Subscribe([self] {
        if (self) self->ShowHint();
    });
}

void HintObj::OnDisable() {
    VizirIravLevelMap::OnShowHint.Unsubscribe(subscription_);
    subscription_ = 0;
}

void HintObj::ShowHint() {
    actionHint.Invoke();
}

}  // namespace pondra
