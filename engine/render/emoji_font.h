// Colour emoji pictures from the Noto Color Emoji font, a bitmap font read at its one size.
#pragma once

#include <string>
#include <vector>

#include "engine/render/pixel_image.h"

namespace eng {

inline constexpr const char* kDefaultEmojiFontPath =
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The size of the font's bitmaps; other sizes would be scaled from it anyway.
inline constexpr int kEmojiFontNativeSize = 109;

/// The characters of `emoji` (UTF-8) the font has no picture for, as "U+1FAE8" each; the
/// joiners, variation selectors and tags that only steer how the others combine are not
/// counted. Empty with `error` set when the font cannot be opened.
std::vector<std::string> MissingEmojiGlyphs(const std::string& fontPath, const std::string& emoji,
                                            std::string& error);

/// Renders `emoji` (UTF-8) in colour. False with `error` set when the font or glyph is missing.
bool RenderEmoji(const std::string& fontPath, const std::string& emoji, PixelImage& out,
                 std::string& error);

}  // namespace eng
