// Toggles.
#include "engine/ui/toggle.h"

namespace eng {

// Keeps a toggle's value, its checkmark's opacity and its listeners in step. A click goes through
// Flip to SetIsOn, which stores the value, updates the look, then notifies. Enabling only
// refreshes the look.
void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    Selectable::Reflect(t);
    t.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Method("Flip", &Toggle::Flip);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (!graphic) return;
    Color tint = graphic->stateTint();
    // Only alpha changes, so the tint keeps its colour channels.
    tint.a = isOn ? 1.0f : 0.0f;
    graphic->SetStateTint(tint);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool value) {
    // Setting the current value again stops here, so a listener that echoes the new value back
    // cannot recurse.
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke();
    // A copy: a listener may add listeners.
    auto listeners = valueListeners_;
    for (auto& listener : listeners) listener(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Flip();
}

}  // namespace eng
