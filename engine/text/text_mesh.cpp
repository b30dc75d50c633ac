// World-space texts.
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_catalog.h"

namespace eng {

namespace {

// Pictures of texts stay between these sizes whatever the zoom.
constexpr int kMinimumPixelSize = 6;
constexpr int kMaximumPixelSize = 256;

}  // namespace

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
    Renderer::Reflect(t);
    t.Field("text", &TextMesh::text)
        .Field("key", &TextMesh::key)
        .TextKey("key")
        .Field("fontSize", &TextMesh::fontSize)
        .Field("color", &TextMesh::color)
        .Field("anchor", &TextMesh::anchor)
        .Field("mirrorForRightToLeft", &TextMesh::mirrorForRightToLeft)
        .Field("wrapWidth", &TextMesh::wrapWidth)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("richText", &TextMesh::richText)
        .Field("language", &TextMesh::language)
        .Method("SetText", &TextMesh::SetText)
        .Method("SetColor", &TextMesh::SetColor);
}

// A key takes precedence over `text` when a text source is present, so it must be cleared for the
// new value to show.
void TextMesh::SetText(std::string value) {
    text = std::move(value);
    key.clear();
}

const std::string& TextMesh::displayedText() {
    return content_.Resolve(world(), text, key);
}

// Serves both the alignment of the lines and the placing of the box, so both mirror together:
// UpperLeft becomes UpperRight.
TextAnchor TextMesh::effectiveAnchor() const {
    if (mirrorForRightToLeft && IsRightToLeftLanguage(TextContent::Language(world(), language)))
        return Mirrored(anchor);
    return anchor;
}

// Rasterizes near screen resolution: a font size of 0.5 at 100 pixels per unit gives 50 pixels. A
// zoom that changes the rounded size gives a different style and so another layout. Null when
// Update has none to give.
const TextLayout* TextMesh::LayoutAt(float pixelsPerUnit) {
    TextStyle style;
    style.face = FontFaceForLanguage(TextContent::Language(world(), language));
    style.pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)),
                                 kMinimumPixelSize, kMaximumPixelSize);
    // Derived from the clamped size, not from the zoom, so wrapping stays in proportion. With font
    // size 0.5 clamped to 256 it is 512, and a wrap width of 3 units becomes 1536 pixels. The
    // lower bound avoids dividing by zero.
    const float pixelsPerWorldUnit =
        static_cast<float>(style.pixelSize) / std::max(fontSize, 1e-4f);
    if (wrapWidth > 0.0f) {
        style.wrap = true;
        // At least 1, because a box width of 0 would mean unbounded.
        style.boxWidth = std::max(1, static_cast<int>(std::floor(wrapWidth * pixelsPerWorldUnit)));
    }
    style.align = HorizontalOf(effectiveAnchor());
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    RenderedText* rendered = content_.Update(world(), displayedText(), style);
    return rendered ? &rendered->layout() : nullptr;
}

// Scales pixels back to local units, so the box hardly depends on the zoom. At font size 0.5 and
// 50 pixels, a width of 200 is 2 units. The empty area puts the anchor point on the object's
// origin: MiddleCenter then gives x = -1.
Rect TextMesh::LocalBox(const TextLayout& layout) const {
    const float unitsPerPixel = fontSize / static_cast<float>(std::max(1, layout.pixelSize));
    const float w = static_cast<float>(layout.width) * unitsPerPixel;
    const float h = static_cast<float>(layout.height) * unitsPerPixel;
    return TextContent::PlaceIn({0.0f, 0.0f, 0.0f, 0.0f}, w, h, effectiveAnchor());
}

void TextMesh::Draw(RenderContext& context) {
    const TextLayout* layout = LayoutAt(context.pixelsPerUnit);
    // There are no lines for an empty text or when no font opened.
    if (!layout || layout->lines.empty()) return;
    Rect box = LocalBox(*layout);
    Affine2 localToScreen = context.worldToScreen * transform().localToWorld();
    // Must be the same scale as in LocalBox, or the inline pictures would drift from the text.
    const float unitsPerPixel = fontSize / static_cast<float>(std::max(1, layout->pixelSize));
    content_.Draw(context.backend, context.world, localToScreen, box, unitsPerPixel, color);
}

// Reads the layout left by the last LayoutAt and makes none itself, as the pixel scale is known
// only while drawing.
bool TextMesh::GetWorldBounds(Rect& bounds) const {
    RenderedText* rendered = content_.current();
    if (!rendered) return false;  // not laid out yet: never culled
    bounds = TransformedBounds(transform().localToWorld(), LocalBox(rendered->layout()));
    return true;
}

}  // namespace eng
