// Emoji through SDL_ttf. The font stays open for the whole run: every emoji sprite uses it.
#include "engine/render/emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>

namespace eng {
namespace {

/// The open emoji fonts; closed at exit, with SDL_ttf's start-up balanced by its shutdown.
class FontCache {
  public:
    ~FontCache() {
        // Fonts must be closed before TTF_Quit, which shuts down the library they belong to. Quit
        // runs just when TTF_Init succeeded here, so the library's start count stays balanced.
        for (auto& [path, font] : fonts_) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }
    TTF_Font* Open(const std::string& path, std::string& error) {
        // The path alone is the key, because every font is opened at the same size. Failures are
        // not stored, so a later call with that path tries again.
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
    // A function-local static starts SDL_ttf no earlier than the first emoji and keeps the fonts
    // until the program exits. The cache owns the returned pointer; callers must not close it.
    static FontCache cache;
    return cache.Open(path, error);
}

}  // namespace

bool RenderEmoji(const std::string& fontPath, const std::string& emoji, PixelImage& out,
                 std::string& error) {
    if (emoji.empty()) {
        error = "empty emoji";
        return false;
    }
    TTF_Font* font = OpenFont(fontPath, error);
    if (!font) return false;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        error = "cannot draw emoji \"" + emoji + "\": " + TTF_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the layout
    // copied into the image below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        error = std::string("cannot convert emoji picture: ") + SDL_GetError();
        return false;
    }
    // The output is replaced after the last step that can fail, so a false return leaves the
    // caller's image as it was.
    out = PixelImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may include padding. A 10 pixel
    // row takes 40 bytes in the image even where the source rows lie further apart.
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
