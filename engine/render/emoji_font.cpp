// Emoji through SDL_ttf. The font stays open for the whole run: every emoji sprite uses it.
#include "engine/render/emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace eng {
namespace {

/// The open emoji fonts; closed at exit, with SDL_ttf's start-up balanced by its shutdown.
class FontCache {
  public:
    // Runs at program exit, since the one instance is a static local of OpenFont. Fonts are closed
    // before TTF_Quit because they belong to the library it shuts down; started_ keeps TTF_Quit
    // from running when TTF_Init never succeeded.
    ~FontCache() {
        for (auto& [path, font] : fonts_) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }
    // Returns the cached font for a path, opening it on first use. The cache keeps ownership, so
    // callers must not close the result. A failed start or open is not remembered, so the next
    // call tries again.
    TTF_Font* Open(const std::string& path, std::string& error) {
        if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
        if (!started_) {
            if (TTF_Init() != 0) {
                error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
                return nullptr;
            }
            started_ = true;
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), kEmojiFontNativeSize);
        if (!font) {
            error = "cannot open the emoji font \"" + path + "\": " + TTF_GetError();
            return nullptr;
        }
        fonts_[path] = font;
        return font;
    }

  private:
    std::map<std::string, TTF_Font*> fonts_;
    bool started_ = false;
};

TTF_Font* OpenFont(const std::string& path, std::string& error) {
    static FontCache cache;
    return cache.Open(path, error);
}

/// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a stray continuation byte (0x80 to
        // 0xBF), which cannot start a character.
        const size_t length = lead < 0x80    ? 1
                              : lead >= 0xF0 ? 4
                              : lead >= 0xE0 ? 3
                              : lead >= 0xC0 ? 2
                                             : 0;
        // The length check also catches a sequence cut off by the end of the text, so the loop
        // below never reads past it.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. F0 9F 98 80 starts at 0, then takes six bits from each following byte and
        // ends as U+1F600.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character starting inside
        // it is still decoded.
        i += ok ? length : 1;
    }
    return out;
}

/// Characters that shape a sequence without a picture of their own.
bool IsSequenceControl(char32_t c) {
    return c == 0x200D || c == 0xFE0E || c == 0xFE0F || (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

std::vector<std::string> MissingEmojiGlyphs(const std::string& fontPath, const std::string& emoji,
                                            std::string& error) {
    std::vector<std::string> missing;
    TTF_Font* font = OpenFont(fontPath, error);
    if (!font) return missing;
    for (char32_t c : CodePoints(emoji)) {
        // A character that occurs twice in the text and has no glyph is listed twice.
        if (IsSequenceControl(c) || TTF_GlyphIsProvided32(font, c)) continue;
        char name[16] = {};
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        missing.emplace_back(name);
    }
    return missing;
}

bool RenderEmoji(const std::string& fontPath, const std::string& emoji, PixelImage& out,
                 std::string& error) {
    if (emoji.empty()) {
        error = "empty emoji";
        return false;
    }
    // Opening here first puts the font in the cache, so an empty list from MissingEmojiGlyphs
    // below means that nothing is missing, not that the font failed to open.
    TTF_Font* font = OpenFont(fontPath, error);
    if (!font) return false;
    // A missing picture would be drawn as an empty box that looks like the emoji it is not.
    if (std::vector<std::string> missing = MissingEmojiGlyphs(fontPath, emoji, error);
        !missing.empty()) {
        error = "the emoji font has no picture for " + missing.front();
        for (size_t i = 1; i < missing.size(); ++i) error += ", " + missing[i];
        return false;
    }
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        error = "cannot draw emoji \"" + emoji + "\": " + TTF_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which is the layout
    // PixelImage holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        error = std::string("cannot convert emoji picture: ") + SDL_GetError();
        return false;
    }
    // The output is assigned only once nothing can fail any more, so a false return leaves the
    // caller's picture as it was.
    out = PixelImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while PixelImage
    // rows are packed without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace eng
