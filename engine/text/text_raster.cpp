// Glyph runs composited into one picture.
#include "engine/text/text_raster.h"

#include <SDL.h>

#include <algorithm>

#include "engine/text/font_library.h"

namespace eng {

namespace {

/// Source-over of straight-alpha pixels: neighbouring runs whose edges overlap blend
/// instead of cutting each other.
void Composite(PixelImage& dst, const SDL_Surface* src, int left, int top) {
    // The shifts below unpack pixels as alpha, red, green, blue from the top byte down, so a
    // surface in another format is left out.
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    // Clips the run to the picture. With left at -3, x0 is 0 and reading starts at source column
    // 3.
    const int x0 = std::max(0, left);
    const int y0 = std::max(0, top);
    const int x1 = std::min(dst.width, left + src->w);
    const int y1 = std::min(dst.height, top + src->h);
    for (int y = y0; y < y1; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be larger than the width times
        // four.
        const auto* srcRow = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(src->pixels) +
            static_cast<size_t>(y - top) * static_cast<size_t>(src->pitch));
        uint8_t* dstRow =
            dst.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(dst.width)) * 4;
        for (int x = x0; x < x1; ++x) {
            uint32_t p = srcRow[x - left];
            uint32_t sa = p >> 24;
            if (sa == 0) continue;
            uint8_t* d = dstRow + static_cast<size_t>(x) * 4;
            uint32_t sr = (p >> 16) & 0xff, sg = (p >> 8) & 0xff, sb = p & 0xff;
            uint32_t da = d[3];
            // Nothing lies underneath, or nothing of it would show through, so the source pixel is
            // copied whole.
            if (da == 0 || sa == 255) {
                d[0] = static_cast<uint8_t>(sr);
                d[1] = static_cast<uint8_t>(sg);
                d[2] = static_cast<uint8_t>(sb);
                d[3] = static_cast<uint8_t>(sa);
                continue;
            }
            // out = s + d (1 - sa), in straight alpha.
            uint32_t keep = da * (255 - sa) / 255;
            // At least 1, since sa is not 0 here, so the divisions below are sound. White at sa
            // 128 over opaque black gives keep 127, oa 255 and a channel of 255 * 128 / 255 = 128.
            uint32_t oa = sa + keep;
            d[0] = static_cast<uint8_t>((sr * sa + d[0] * keep) / oa);
            d[1] = static_cast<uint8_t>((sg * sa + d[1] * keep) / oa);
            d[2] = static_cast<uint8_t>((sb * sa + d[2] * keep) / oa);
            d[3] = static_cast<uint8_t>(oa);
        }
    }
}

}  // namespace

PixelImage RasterizeText(const TextLayout& layout, FontLibrary& fonts) {
    // A text made up of inline pictures alone has no runs and gives an empty picture too.
    if (layout.width <= 0 || layout.height <= 0 || layout.runs.empty()) return {};
    PixelImage image(layout.width, layout.height);
    for (const TextRun& run : layout.runs) {
        // Uses the size the layout settled on, which best fit may have shrunk; the run positions
        // hold for that size.
        Font* font = fonts.Get(run.face, layout.pixelSize);
        // A run without a font or surface leaves its place transparent, and the others are still
        // drawn.
        if (!font) continue;
        SDL_Surface* surface = font->Render(run.utf8, run.rightToLeft, run.color);
        if (!surface) continue;
        // SDL asks for the lock before pixels are read directly. The surface belongs to this loop
        // and is freed once blended.
        SDL_LockSurface(surface);
        Composite(image, surface, run.x, run.y);
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    return image;
}

}  // namespace eng
