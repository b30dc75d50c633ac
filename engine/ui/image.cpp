// Interface pictures.
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

void Image::Reflect(TypeBuilder<Image>& t) {
    Graphic::Reflect(t);
    // "type" names the component itself in a template, so the image's kind goes by its own key.
    t.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Range(0, 1)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("sliceBorder", &Image::sliceBorder)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

// Works from the active sprite, so an override sprite decides the size while it is set. With no
// sprite or a non-positive pixels-per-unit the box stays as it is. A 200 × 100 pixel sprite at 50
// pixels a unit has the factor 100 / 50 = 2 and gets a 400 × 200 box.
void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    if (!s || s->pixelsPerUnit() <= 0.0f) return;
    float unitsPerPixel = Sprite::kDefaultPixelsPerUnit / s->pixelsPerUnit();
    Vec2 native{static_cast<float>(s->pixelWidth()) * unitsPerPixel,
                static_cast<float>(s->pixelHeight()) * unitsPerPixel};
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(0, native.x);
    rt.SetSizeWithCurrentAnchors(1, native.y);
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform().rect();
    const SpritePtr& s = activeSprite();
    // These checks also keep the two divisions below away from zero.
    if (!preserveAspect || type == ImageType::Sliced || !s || s->pixelWidth() <= 0 ||
        s->pixelHeight() <= 0 || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float spriteAspect = static_cast<float>(s->pixelWidth()) / static_cast<float>(s->pixelHeight());
    // A box wider than the sprite is limited by its height, otherwise by its width, and the rest
    // is split evenly on both sides. A square sprite in a 200 × 100 box is drawn 100 wide,
    // starting 50 in from the left.
    if (r.width / r.height > spriteAspect) {
        float w = r.height * spriteAspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::DrawGraphic(UiDrawContext& context, const Affine2& localToScreen, float groupAlpha) {
    Color tint = DrawColor(groupAlpha);
    if (tint.a <= 0.0f) return;
    const SpritePtr& s = activeSprite();
    // Simple images take their texture for the size they are shown at, below.
    const Texture* texture =
        s && type != ImageType::Simple ? s->GetTexture(context.backend) : nullptr;
    switch (type) {
        case ImageType::Sliced:
            if (texture) {
                DrawSliced(context, localToScreen, texture, tint);
                return;
            }
            // Without a texture there are no corners to keep, so the plain quad below fills the
            // box with the tint.
            break;
        case ImageType::Filled:
            DrawFilled(context, localToScreen, texture, tint);
            return;
        case ImageType::Simple:
            break;
    }
    Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    Affine2 quad = QuadOverRect(localToScreen, r);
    // The texture is fetched only here because the choice needs the finished quad.
    if (s && type == ImageType::Simple)
        texture = displayTexture_.Get(context.backend, *s, quad, world().time().frameCount);
    context.backend.DrawQuad(quad, texture, UvRect::Full(), tint);
}

void Image::DrawSliced(UiDrawContext& context, const Affine2& localToScreen, const Texture* texture,
                       Color tint) {
    Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const float texW = static_cast<float>(texture->width());
    const float texH = static_cast<float>(texture->height());
    Vec2 borderPixels = sliceBorder;
    // The default applies only when neither border is set: a 60 × 90 texture gets 20 pixels on
    // each side. If just one is positive, the other axis is left without a border.
    if (borderPixels.x <= 0.0f && borderPixels.y <= 0.0f) {
        float third = std::min(texW, texH) / 3.0f;
        borderPixels = {third, third};
    }
    // Half the texture is the limit, so the inner texture columns and rows cannot cross.
    borderPixels.x = std::min(borderPixels.x, texW * 0.5f);
    borderPixels.y = std::min(borderPixels.y, texH * 0.5f);
    const SpritePtr& s = activeSprite();
    // Converts sprite pixels to canvas units: a 20 pixel border at 100 pixels a unit with
    // multiplier 2 is drawn 10 units wide. The texture coordinates below keep using the pixel
    // border, so this changes only the drawn thickness.
    float unitsPerPixel =
        (s && s->pixelsPerUnit() > 0.0f ? Sprite::kDefaultPixelsPerUnit / s->pixelsPerUnit()
                                        : 1.0f) /
        (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
    float bx = borderPixels.x * unitsPerPixel;
    float by = borderPixels.y * unitsPerPixel;
    // A box smaller than its two borders shrinks them alike so the corners still meet.
    if (2.0f * bx > r.width) bx = r.width * 0.5f;
    if (2.0f * by > r.height) by = r.height * 0.5f;

    const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
    // Heights run downwards while the v values grow from 0, which puts v = 0 at the top edge.
    const float ys[4] = {r.y + r.height, r.y + r.height - by, r.y + by, r.y};  // top to bottom
    const float us[4] = {0.0f, borderPixels.x / texW, 1.0f - borderPixels.x / texW, 1.0f};
    const float vs[4] = {0.0f, borderPixels.y / texH, 1.0f - borderPixels.y / texH, 1.0f};
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            vertices_.push_back(
                {localToScreen.Apply({xs[col], ys[row]}), tint, {us[col], vs[row]}});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The grid has four vertices a row, so a + 1 is the next column and a + 4 the next
            // row. For row 1, column 2, a is 6 and the triangles are 6, 7, 11 and 6, 11, 10.
            int a = row * 4 + col;
            indices_.insert(indices_.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    context.backend.DrawTriangles(texture, vertices_, indices_);
}

void Image::DrawFilled(UiDrawContext& context, const Affine2& localToScreen, const Texture* texture,
                       Color tint) {
    Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // Clamped again because fillAmount is a public field that can be set without going through
    // SetFillAmount.
    FillSettings fill{fillMethod, fillOrigin, mathf::Clamp01(fillAmount), fillClockwise};
    fillScratch_.clear();
    BuildFillTriangles(fill, fillScratch_);
    if (fillScratch_.empty()) return;
    vertices_.clear();
    indices_.clear();
    for (const Vec2& p : fillScratch_) {
        // Fill points are fractions of the drawn rectangle with y upwards, so v is flipped: y = 1
        // lands on the top edge with v = 0.
        vertices_.push_back({localToScreen.Apply({r.x + p.x * r.width, r.y + p.y * r.height}),
                             tint,
                             {p.x, 1.0f - p.y}});
        // Numbers the vertices 0, 1, 2 and so on, since every three points in a row form their own
        // triangle and share no vertices.
        indices_.push_back(static_cast<int>(indices_.size()));
    }
    context.backend.DrawTriangles(texture, vertices_, indices_);
}

}  // namespace eng
