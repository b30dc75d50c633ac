// Buttons.
#include "engine/ui/button.h"

namespace eng {

// Pointer clicks and direct calls share one path through Press, which drops the request unless the
// button is enabled and interactable.
void Button::Reflect(TypeBuilder<Button>& t) {
    Selectable::Reflect(t);
    t.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace eng
