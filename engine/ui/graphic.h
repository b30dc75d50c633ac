// The base of everything an interface canvas draws (images, texts): a colour that tweens can
// fade, whether it catches the pointer, and the tint a button lays over it while pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace eng {

class Graphic : public Component, public IColorTarget {
  public:
    Color color = Color::White();
    /// Caught by the pointer (and so reported as "over the interface").
    bool raycastTarget = true;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("Graphic");
        t.Field("color", &Graphic::color)
            .Field("raycastTarget", &Graphic::raycastTarget)
            .Method("SetAlpha", &Graphic::SetAlpha)
            .Method("SetColor", &Graphic::SetColor);
    }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Multiplied with `color` when drawing; set by buttons and toggles, not authored.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    /// color × state tint × the alpha of the enclosing canvas groups.
    Color DrawColor(float groupAlpha) const;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;

    /// Draws the graphic; `localToScreen` maps its local space to screen pixels.
    virtual void DrawGraphic(UiDrawContext& context, const Affine2& localToScreen,
                             float groupAlpha) = 0;
    /// Whether a point in its local space hits it: inside its box by default.
    virtual bool HitsLocalPoint(Vec2 local) const;

  protected:
    void Awake() override;

  private:
    Color stateTint_ = Color::White();
    Ref<RectTransform> rectTransform_;
};

}  // namespace eng
