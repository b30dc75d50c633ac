// Draws a sprite on its object: tint, mirroring, native or stretched size, and an optional
// fill (horizontal, vertical or radial) for rings and bars in the world.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/services.h"
#include "engine/render/display_size_texture.h"
#include "engine/render/fill_geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

/// Simple draws the sprite at its own size; Stretched draws it over `size` world units.
enum class SpriteDrawMode { Simple, Stretched };

class SpriteRenderer : public Renderer, public IColorTarget, public IFillTarget {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Top;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }
    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = mathf::Clamp01(amount); }

    /// The drawn rectangle in the object's local units, around its pivot.
    Rect LocalRect() const;
    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  private:
    std::vector<Vec2> fillScratch_;
    DisplaySizeTexture displayTexture_;
    std::vector<RenderVertex> vertexScratch_;
    std::vector<int> indexScratch_;
};

/// The world-space box of `local` placed by `localToWorld`.
Rect TransformedBounds(const Affine2& localToWorld, Rect local);

}  // namespace eng

ENG_ENUM_NAMES(eng::SpriteDrawMode, "Simple", "Stretched");
