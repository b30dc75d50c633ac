// Interface texts.
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/text/font_catalog.h"
#include "engine/ui/canvas.h"

namespace eng {

// Turns a string or localisation key into laid-out text and draws it inside the element's box.
// Drawing resolves the string, builds a style in screen pixels from the canvas-unit fields, gets a
// layout for that style, and scales the layout's size back to canvas units to position it.
// Measuring sends an unbounded style through a second content object, so asking for a preferred
// size does not replace the style used for drawing.
void Text::Reflect(TypeBuilder<Text>& t) {
    Graphic::Reflect(t);
    t.Field("text", &Text::text)
        .Field("key", &Text::key)
        .TextKey("key")
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("mirrorForRightToLeft", &Text::mirrorForRightToLeft)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("language", &Text::language)
        .Method("SetText", &Text::SetText)
        .Method("SetKey", &Text::SetKey)
        .Method("SetFontSize", &Text::SetFontSize);
}

void Text::SetText(std::string value) {
    text = std::move(value);
    // A key left in place would win over the new string.
    key.clear();
}

void Text::SetKey(std::string value) {
    key = std::move(value);
}

const std::string& Text::displayedText() {
    return content_.Resolve(world(), text, key);
}

TextAnchor Text::effectiveAlignment() const {
    if (mirrorForRightToLeft && IsRightToLeftLanguage(currentLanguage()))
        return Mirrored(alignment);
    return alignment;
}

float Text::CanvasScale() const {
    // Starts at the element itself and climbs; nested canvases are passed over because only the
    // root's scale counts. Without a root canvas the scale is 1.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas->scale();
    return 1.0f;
}

TextStyle Text::StyleAt(float scale, bool unbounded) const {
    TextStyle style;
    style.face = FontFaceForLanguage(currentLanguage());
    // A fontSize of 36 at scale 1.5 gives 54 pixels; tiny sizes stop at 1.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    style.align = HorizontalOf(effectiveAlignment());
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    // Measuring leaves here, so wrapping, box limits and best fit do not affect it.
    if (unbounded) return style;
    Rect box = rectTransform().rect();
    style.wrap = wrap;
    // Best fit needs the width even with wrapping off. Rounding down keeps the limit within the
    // box: 100.5 units at scale 1.5 is 150.75, so 150 pixels.
    if (wrap || bestFit)
        style.boxWidth = std::max(1, static_cast<int>(std::floor(box.width * scale)));
    style.bestFit = bestFit;
    if (bestFit) {
        style.boxHeight = std::max(1, static_cast<int>(std::floor(box.height * scale)));
        style.minPixelSize = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));
    }
    return style;
}

const TextLayout* Text::LayoutAt(float scale) {
    RenderedText* rendered = content_.Update(world(), displayedText(), StyleAt(scale, false));
    return rendered ? &rendered->layout() : nullptr;
}

Vec2 Text::PreferredSize() {
    float scale = CanvasScale();
    RenderedText* rendered = measuring_.Update(world(), displayedText(), StyleAt(scale, true));
    if (!rendered) return {};
    return {static_cast<float>(rendered->layout().width) / scale,
            static_cast<float>(rendered->layout().height) / scale};
}

void Text::DrawGraphic(UiDrawContext& context, const Affine2& localToScreen, float groupAlpha) {
    const TextLayout* layout = LayoutAt(context.scale);
    if (!layout || layout->lines.empty()) return;
    const float unitsPerPixel = 1.0f / context.scale;
    Rect area = rectTransform().rect();
    Rect box = TextContent::PlaceIn(area, static_cast<float>(layout->width) * unitsPerPixel,
                                    static_cast<float>(layout->height) * unitsPerPixel,
                                    effectiveAlignment());
    content_.Draw(context.backend, context.world, localToScreen, box, unitsPerPixel,
                  DrawColor(groupAlpha));
}

}  // namespace eng
