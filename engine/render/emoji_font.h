// Colour emoji pictures from the Noto Color Emoji font, a bitmap font read at its one size.
#pragma once

#include <string>

#include "engine/render/pixel_image.h"

namespace eng {

inline constexpr const char* kDefaultEmojiFontPath =
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The size of the font's bitmaps; other sizes would be scaled from it anyway.
inline constexpr int kEmojiFontNativeSize = 109;

/// Renders `emoji` (UTF-8) in colour. False with `error` set when the font or glyph is missing.
bool RenderEmoji(const std::string& fontPath, const std::string& emoji, PixelImage& out,
                 std::string& error);

}  // namespace eng
