// An interface picture: a sprite (or a flat colour when it has none) drawn over its box,
// stretched, nine-sliced (corners kept, edges and middle stretched) or partly filled for
// bars and countdown rings.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/display_size_texture.h"
#include "engine/render/fill_geometry.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic, public IFillTarget {
  public:
    SpritePtr sprite;
    /// Read from templates as "imageType" ("type" names the component there).
    ImageType type = ImageType::Simple;
    /// Keep the sprite's proportions inside the box (Simple and Filled).
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    /// Sliced: the kept border in sprite pixels, left/right and bottom/top; zero takes a
    /// third of the sprite's smaller side.
    Vec2 sliceBorder{0.0f, 0.0f};
    /// Sliced: larger values draw the border thinner.
    float pixelsPerUnitMultiplier = 1.0f;

    static void Reflect(TypeBuilder<Image>& t);

    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = mathf::Clamp01(amount); }
    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    /// Shown instead of `sprite` while set (buttons swap their pressed look through it).
    void SetOverrideSprite(SpritePtr s) { overrideSprite_ = std::move(s); }
    const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite; }
    /// Sizes the box to the sprite's picture (one canvas unit a pixel at 100 pixels a unit).
    void SetNativeSize();

    /// The box part the picture covers (smaller than the box with preserveAspect).
    Rect DrawnRect() const;
    void DrawGraphic(UiDrawContext& context, const Affine2& localToScreen,
                     float groupAlpha) override;

  private:
    void DrawSliced(UiDrawContext& context, const Affine2& localToScreen, const Texture* texture,
                    Color tint);
    void DrawFilled(UiDrawContext& context, const Affine2& localToScreen, const Texture* texture,
                    Color tint);

    SpritePtr overrideSprite_;
    std::vector<Vec2> fillScratch_;
    DisplaySizeTexture displayTexture_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::ImageType, "Simple", "Sliced", "Filled");
