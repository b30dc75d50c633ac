// Composing contact sheets.
#include "engine/platform/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"

namespace eng {

namespace {

/// Draws `picture` with its top-left at (x, y), blended over what is there; `tint`
/// multiplies its colour (white glyphs take the ink's colour).
void Paste(PixelImage& onto, const PixelImage& picture, int x, int y, Color tint = Color::White()) {
    // Picture pixels that fall outside `onto` are skipped, so a picture may hang over an edge or
    // have a negative position; the part inside is still drawn.
    for (int py = 0; py < picture.height; ++py) {
        const int ty = y + py;
        if (ty < 0 || ty >= onto.height) continue;
        for (int px = 0; px < picture.width; ++px) {
            const int tx = x + px;
            if (tx < 0 || tx >= onto.width) continue;
            Color src = picture.At(px, py);
            src = {src.r * tint.r, src.g * tint.g, src.b * tint.b, src.a * tint.a};
            if (src.a <= 0.0f) continue;
            const Color dst = onto.At(tx, ty);
            // Ordinary "over" blending, with the result forced opaque: white at alpha 0.25 over
            // black gives 0.25 grey with alpha 1.
            onto.Set(
                tx, ty,
                {src.r * src.a + dst.r * (1.0f - src.a), src.g * src.a + dst.g * (1.0f - src.a),
                 src.b * src.a + dst.b * (1.0f - src.a), 1.0f});
        }
    }
}

// The text is laid out as plain text, not rich text. The ink colour is not set here: it comes from
// the tint that the caller gives to `Paste`.
PixelImage TextPicture(const std::string& text, int size, FontLibrary& fonts) {
    TextStyle style;
    style.pixelSize = size;
    style.richText = false;
    return RasterizeText(LayoutText(text, style, fonts), fonts);
}

}  // namespace

PixelImage ScaleDown(const PixelImage& image, int width, int height) {
    // A size of zero or less becomes 1, which also keeps the two ratios below from dividing by
    // zero.
    PixelImage out(std::max(width, 1), std::max(height, 1));
    if (image.empty()) return out;
    const double sx = static_cast<double>(image.width) / out.width;
    const double sy = static_cast<double>(image.height) / out.height;
    for (int y = 0; y < out.height; ++y) {
        const int y0 = static_cast<int>(y * sy);
        // The rows covered run from the floor of the top edge to the ceiling of the bottom edge,
        // so a row cut by an edge counts fully for both neighbours. Scaling 10 down to 4 gives a
        // ratio of 2.5: output 0 averages rows 0 to 2 and output 1 rows 2 to 4.
        const int y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * sy)));
        for (int x = 0; x < out.width; ++x) {
            const int x0 = static_cast<int>(x * sx);
            const int x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * sx)));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            // The upper bounds are cut to the image because rounding up can reach past its last
            // row or column.
            for (int yy = y0; yy < std::min(y1, image.height); ++yy)
                for (int xx = x0; xx < std::min(x1, image.width); ++xx) {
                    const Color c = image.At(xx, yy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += c.a;
                    ++n;
                }
            if (n > 0)
                out.Set(x, y,
                        {static_cast<float>(r / n), static_cast<float>(g / n),
                         static_cast<float>(b / n), static_cast<float>(a / n)});
        }
    }
    return out;
}

PixelImage ComposeContactSheet(const std::string& title,
                               const std::vector<ContactSheetEntry>& entries,
                               const ContactSheetLayout& layout, FontLibrary& fonts) {
    const int thumbW = std::max(layout.thumbnailWidth, 8);
    int thumbH = layout.thumbnailHeight;
    if (thumbH <= 0) {
        // With no usable frame, a 9:16 portrait shape is assumed: width 120 gives height 213.
        thumbH = thumbW * 16 / 9;
        for (const auto& e : entries)
            if (!e.frames.empty() && !e.frames.front().empty()) {
                // The first entry whose first frame has pixels sets the height for the whole
                // sheet; frames of another shape are stretched to it.
                thumbH = thumbW * e.frames.front().height / e.frames.front().width;
                break;
            }
    }
    // Starting at 1 keeps a cell one thumbnail wide when no entry has frames, and keeps
    // `framesPerEntry - 1` from wrapping below zero.
    size_t framesPerEntry = 1;
    for (const auto& e : entries) framesPerEntry = std::max(framesPerEntry, e.frames.size());
    const int gap = layout.gap;
    const int inner = gap / 3;
    const int columns = std::max(layout.columns, 1);
    // Division rounded up: 9 entries in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    // All cells are as wide as the entry with the most frames needs. With the default layout, two
    // frames take 2 * 120 + 5 = 245 pixels.
    const int cellW =
        static_cast<int>(framesPerEntry) * thumbW + static_cast<int>(framesPerEntry - 1) * inner;
    const int labelH = layout.labelSize * 3 / 2;
    const int cellH = labelH + thumbH;
    const int titleH = layout.labelSize * 2 + gap;

    PixelImage sheet = PixelImage::Filled(gap + columns * (cellW + gap),
                                          titleH + rows * (cellH + gap) + gap, layout.background);
    Paste(sheet, TextPicture(title, layout.labelSize * 5 / 4, fonts), gap, gap, layout.ink);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries fill a row before starting the next: with 4 columns, entry 5 lands in column 1
        // of row 1.
        const int x = gap + static_cast<int>(i % columns) * (cellW + gap);
        const int y = titleH + static_cast<int>(i / columns) * (cellH + gap);
        Paste(sheet, TextPicture(entries[i].label, layout.labelSize, fonts), x, y, layout.ink);
        for (size_t f = 0; f < entries[i].frames.size(); ++f)
            Paste(sheet, ScaleDown(entries[i].frames[f], thumbW, thumbH),
                  x + static_cast<int>(f) * (thumbW + inner), y + labelH);
    }
    return sheet;
}

}  // namespace eng
