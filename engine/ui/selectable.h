// The base of the controls the player presses (buttons, toggles): whether it reacts, and
// how it looks while pressed — a colour tint on its target graphic or a swapped sprite. The
// pressed look shows only while the pointer that pressed it is over it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace eng {

enum class SelectableTransition { None, ColorTint, SpriteSwap };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    /// The graphic the pressed look applies to; the first graphic on the object when empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// SpriteSwap: shown on the target image while pressed, and while not interactable.
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("Selectable");
        t.Field("interactable", &Selectable::interactable)
            .Field("transition", &Selectable::transition)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("pressedSprite", &Selectable::pressedSprite)
            .Field("disabledSprite", &Selectable::disabledSprite)
            .Method("SetInteractable", &Selectable::SetInteractable);
    }

    void SetInteractable(bool value);
    /// Interactable, and every canvas group above it allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && pointerInside_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    /// Shows the look for the current state (called on every change and every frame).
    void RefreshLook();

  protected:
    void Awake() override;
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override;
    void LateUpdate() override { RefreshLook(); }

  private:
    Graphic* Target();

    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::SelectableTransition, "None", "ColorTint", "SpriteSwap");
