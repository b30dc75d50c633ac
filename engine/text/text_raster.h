// Drawing a laid-out text into a picture: glyphs in white (or their markup colour) on
// transparent pixels, so that one upload serves every tint and fade.
#pragma once

#include "engine/render/pixel_image.h"
#include "engine/text/text_layout.h"

namespace eng {

class FontLibrary;

/// A picture of layout.width × layout.height; empty for a text with nothing to draw.
/// Inline sprites are left empty for their owner to draw over.
PixelImage RasterizeText(const TextLayout& layout, FontLibrary& fonts);

}  // namespace eng
