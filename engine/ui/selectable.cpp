// Pressed and disabled looks of controls.
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace eng {

// Keeps two flags, pressed and pointer inside, which the pointer handlers update before calling
// RefreshLook. That method derives the whole look from the flags and the interactable state, and
// applies it to the target graphic.
void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

Graphic* Selectable::Target() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    return targetGraphic.get();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Forgets the press, so enabling the control again while the pointer is still held does not
    // show it pressed.
    if (!value) pressed_ = false;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::RefreshLook() {
    Graphic* target = Target();
    if (!target) return;
    const bool usable = IsInteractable();
    const bool pressed = usable && isPressed();
    // Both the tint and the sprite override start neutral and are written on every call, so
    // changing the transition leaves nothing behind from the previous one.
    Color tint = Color::White();
    SpritePtr swapped;
    switch (transition) {
        case SelectableTransition::None:
            break;
        case SelectableTransition::ColorTint:
            tint = !usable ? disabledColor : pressed ? pressedColor : normalColor;
            break;
        case SelectableTransition::SpriteSwap:
            swapped = !usable ? disabledSprite : pressed ? pressedSprite : nullptr;
            break;
    }
    target->SetStateTint(tint);
    if (auto* image = dynamic_cast<Image*>(target)) image->SetOverrideSprite(swapped);
}

// Clears the flags and restores the plain graphic, so the control does not come back pressed when
// enabled again.
void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    if (Graphic* target = Target()) {
        target->SetStateTint(Color::White());
        if (auto* image = dynamic_cast<Image*>(target)) image->SetOverrideSprite(nullptr);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
    pointerInside_ = true;
    RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press itself is kept: sliding back in while still holding shows the pressed look again.
    pointerInside_ = false;
    RefreshLook();
}

}  // namespace eng
