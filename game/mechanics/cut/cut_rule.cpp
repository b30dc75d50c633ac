// The cutting rules' own hint.
#include "game/mechanics/cut/cut_rule.h"

#include "engine/core/game_object.h"
#include "game/core/vizir_irav_level_map.h"

namespace pondra {

// Connects the shared show-hint event to this rule's hint object for as long as the component is
// enabled; the stored id, zero when unsubscribed, keeps a repeated enable from subscribing twice.
void CutRule::OnEnable() {
    if (hintSubscription_ != 0) return;
    eng::Ref<CutRule> self = this;
    hintSubscription_ = VizirIravLevelMap::OnShowHint.Subscribe([self] {
        if (self) self->ShowHint();
    });
}

void CutRule::OnDisable() {
    VizirIravLevelMap::OnShowHint.Unsubscribe(hintSubscription_);
    hintSubscription_ = 0;
}

void CutRule::ShowHint() {
    if (hintObj) hintObj->SetActive(true);
}

void CutRule::HideHint() {
    if (hintObj) hintObj->SetActive(false);
}

}  // namespace pondra
