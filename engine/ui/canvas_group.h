// Settings shared by a subtree of the interface: a common alpha (fading a whole panel),
// whether its controls react, and whether it catches the pointer at all.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/services.h"

namespace eng {

class CanvasGroup : public Component, public IColorTarget {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Reflect(TypeBuilder<CanvasGroup>& t);

    /// Tweens fade a group through its colour's alpha; the colour itself stays white.
    Color GetColor() const override { return Color::White().WithAlpha(alpha); }
    void SetColor(Color color) override { alpha = color.a; }
    void SetAlpha(float a) { alpha = a; }

    /// Every enabled group from `object` up to the root allows interaction.
    static bool AllowsInteraction(const GameObject& object);
};

/// Clips the drawing and the pointer hits of its descendants to its own box (scroll views).
class RectMask2D : public Component {
  public:
    static void Reflect(TypeBuilder<RectMask2D>& t);
};

}  // namespace eng
