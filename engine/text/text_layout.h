// Placing a text: the face and size, breaking into lines at a width (by the Unicode
// line-breaking rules: between words, between the characters of Chinese and Japanese, never
// before closing punctuation), direction runs, alignment,
// line spacing, shrinking to fit a box, and the inline pictures. The result is in pixels,
// origin top-left, y down, and is what the rasteriser draws and the cache keeps.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/text/font_catalog.h"

namespace eng {

class FontLibrary;

/// Where a text sits in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

HorizontalAlign HorizontalOf(TextAnchor anchor);
VerticalAlign VerticalOf(TextAnchor anchor);
/// Left and right swapped: a right-to-left language starts its lines at the right.
TextAnchor Mirrored(TextAnchor anchor);

struct TextStyle {
    FontFaceId face = FontFaceId::Latin;
    int pixelSize = 32;
    /// The box the text is laid out for; 0 means unbounded.
    int boxWidth = 0;
    int boxHeight = 0;
    /// Break lines at boxWidth.
    bool wrap = false;
    HorizontalAlign align = HorizontalAlign::Left;
    /// A multiple of the font's own distance between lines.
    float lineSpacing = 1.0f;
    bool richText = true;
    /// Shrink from pixelSize down to minPixelSize until the text fits the box.
    bool bestFit = false;
    int minPixelSize = 10;

    bool operator==(const TextStyle&) const = default;
};

/// A piece of one line drawn with one font call.
struct TextRun {
    std::string utf8;
    FontFaceId face = FontFaceId::Latin;
    bool rightToLeft = false;
    /// The markup colour; white when the text has none (the draw tint colours it).
    Color color = Color::White();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture inside the text, to be drawn by whoever owns the sprite.
struct InlineSprite {
    std::string name;
    Color color = Color::White();
    Rect box;  // pixels: x, y of the top-left corner, width, height
};

struct TextLine {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int baseline = 0;  // from the top of the text
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<InlineSprite> sprites;
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    /// The size used (smaller than asked when best fit shrank it).
    int pixelSize = 0;
    /// False when even the smallest best-fit size overflows the box.
    bool fits = true;
    /// Set when no font could be opened (the text then has no lines).
    std::string error;
};

/// The width of an inline picture for its height (width / height); 1 when unknown.
using SpriteAspect = std::function<float(std::string_view name)>;

TextLayout LayoutText(std::string_view text, const TextStyle& style, FontLibrary& fonts,
                      const SpriteAspect& spriteAspect = {});

}  // namespace eng

ENG_ENUM_NAMES(eng::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
               "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
ENG_ENUM_NAMES(eng::HorizontalAlign, "Left", "Center", "Right");
