// Canvas groups and clipping masks.
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace eng {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Range(0, 1)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

// Climbs from the object itself to the root, so one enabled group with interactable off refuses
// its whole subtree, whatever nearer groups say. Groups that are disabled or inactive are passed
// over, and an object with no group above it is allowed.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>())
            if (group->isActiveAndEnabled() && !group->interactable) return false;
    return true;
}

void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

}  // namespace eng
