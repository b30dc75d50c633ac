// An interface text: its own string or a localisation key, size in canvas units, colour,
// alignment (mirrored for right-to-left languages), wrapping, line spacing, shrink to fit and
// the small markup of inline sprites and colours. Drawn from the shared text cache, at the
// screen's resolution, in white tinted by its colour.
#pragma once

#include <string>

#include "engine/text/text_content.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
  public:
    std::string text;
    /// A localisation key ("/Common/LevelText"); when set it wins over `text`.
    std::string key;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Right-to-left languages start their lines at the right: left and right swap.
    bool mirrorForRightToLeft = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    /// Shrink down to minFontSize until the text fits its box.
    bool bestFit = false;
    float minFontSize = 10.0f;
    /// The language to write in; empty follows the text source's current language.
    std::string language;

    static void Reflect(TypeBuilder<Text>& t);

    /// Shows `value` (and forgets any key).
    void SetText(std::string value);
    void SetKey(std::string value);
    void SetFontSize(float size) { fontSize = size; }

    /// The string shown now, after the key lookup.
    const std::string& displayedText();
    std::string currentLanguage() const { return TextContent::Language(world(), language); }
    /// The alignment used now (after mirroring for the language).
    TextAnchor effectiveAlignment() const;
    /// The size the text takes unwrapped, in canvas units, at the current canvas scale.
    Vec2 PreferredSize();
    /// The layout for the current box at `scale` screen pixels per canvas unit (null without
    /// a text system).
    const TextLayout* LayoutAt(float scale);

    void DrawGraphic(UiDrawContext& context, const Affine2& localToScreen,
                     float groupAlpha) override;

  private:
    TextStyle StyleAt(float scale, bool unbounded) const;
    float CanvasScale() const;

    TextContent content_;
    TextContent measuring_;
};

}  // namespace eng
