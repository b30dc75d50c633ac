// A text in the world (labels inside levels): sorted with the sprites, sized in world units,
// anchored at its object's position, wrapped at an optional width. Its picture is made at the
// main camera's resolution so it stays sharp; scaling the object stretches that picture
// rather than laying the text out again, so scale tweens cost nothing.
#pragma once

#include <string>

#include "engine/core/services.h"
#include "engine/render/renderer.h"
#include "engine/text/text_content.h"
#include "engine/text/text_layout.h"

namespace eng {

class TextMesh : public Renderer, public IColorTarget {
  public:
    std::string text;
    /// A localisation key; when set it wins over `text`.
    std::string key;
    /// The height of the letters' em square in world units.
    float fontSize = 0.5f;
    Color color = Color::White();
    /// Which point of the text block sits on the object's position (and how lines align).
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool mirrorForRightToLeft = true;
    /// Break lines at this width in world units; 0 keeps each paragraph on one line.
    float wrapWidth = 0.0f;
    float lineSpacing = 1.0f;
    bool richText = true;
    /// Empty follows the text source's current language.
    std::string language;

    static void Reflect(TypeBuilder<TextMesh>& t);

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetText(std::string value);

    const std::string& displayedText();
    TextAnchor effectiveAnchor() const;
    /// The layout at `pixelsPerUnit` screen pixels per world unit (null without a text system).
    const TextLayout* LayoutAt(float pixelsPerUnit);
    /// The text block in the object's local units (x left, y bottom) for a layout.
    Rect LocalBox(const TextLayout& layout) const;

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  private:
    TextContent content_;
};

}  // namespace eng
