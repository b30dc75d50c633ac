// Open fonts: one face at one pixel size, with the measuring and drawing the text layout
// needs. The library opens them on demand and keeps a bounded number open.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/text/font_catalog.h"

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

class Font {
  public:
    Font(_TTF_Font* handle, FontFaceId face, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontFaceId face() const { return face_; }
    int pixelSize() const { return pixelSize_; }
    /// Pixels from the top of a line to the baseline, and below it.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    /// The height of one line of glyphs, and the distance between two lines' tops.
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }

    bool HasGlyph(char32_t c) const;
    /// The shaped width of `utf8` in pixels.
    int Measure(std::string_view utf8, bool rightToLeft);
    /// Draws `utf8` anti-aliased in `color` on a transparent surface (ARGB8888) of the
    /// measured width and the font's height. Null for an empty string. The caller frees it.
    SDL_Surface* Render(std::string_view utf8, bool rightToLeft, Color color);

  private:
    void Prepare(std::string_view utf8, bool rightToLeft);

    _TTF_Font* handle_ = nullptr;
    FontFaceId face_;
    int pixelSize_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
    std::string scratch_;
};

/// Brings the file of a face that is not on this machine yet: the web page downloads the
/// large CJK collection only once a language needs it.
class FontFetcher {
  public:
    virtual ~FontFetcher() = default;
    /// Whether `fileName` can be brought at all.
    virtual bool CanFetch(std::string_view fileName) const = 0;
    /// Starts bringing `fileName`; `arrived` runs later on the main thread with the path of
    /// the file, or an empty path when it could not be had.
    virtual void Fetch(std::string_view fileName,
                       std::function<void(const std::string& path)> arrived) = 0;
};

class FontLibrary {
  public:
    static constexpr size_t kMaximumOpenFonts = 64;

    explicit FontLibrary(FontLocator locator = FontLocator());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face at that size, opened on first use; null when its file is missing (the reason
    /// is logged once per face and kept in lastError()).
    Font* Get(FontFaceId face, int pixelSize);
    /// Whether the face's file was found.
    bool Has(FontFaceId face) const;
    /// Faces missing here are asked of `fetcher` on their first use; until one arrives its
    /// texts are written in the Latin face, and generation() counts each arrival so that
    /// texts laid out before are laid out again.
    void SetFetcher(std::unique_ptr<FontFetcher> fetcher) { fetcher_ = std::move(fetcher); }
    bool CanFetch(FontFaceId face) const;
    uint64_t generation() const { return generation_; }
    const FontLocator& locator() const { return locator_; }
    const std::string& lastError() const { return lastError_; }
    size_t openCount() const { return open_.size(); }

  private:
    void StartFetch(FontFaceId face);

    struct Key {
        FontFaceId face;
        int size;
        bool operator<(const Key& o) const {
            return face != o.face ? face < o.face : size < o.size;
        }
    };
    struct Entry {
        std::unique_ptr<Font> font;
        std::list<Key>::iterator recent;
    };

    FontLocator locator_;
    std::string paths_[kFontFaceCount];
    bool reported_[kFontFaceCount] = {};
    std::map<Key, Entry> open_;
    std::list<Key> recentlyUsed_;  // front: most recent
    std::string lastError_;
    bool ttfReady_ = false;
    std::unique_ptr<FontFetcher> fetcher_;
    bool fetching_[kFontFaceCount] = {};
    bool fetchFailed_[kFontFaceCount] = {};
    uint64_t generation_ = 0;
    /// Set while the library lives; a fetch that ends after it is dropped.
    std::shared_ptr<FontLibrary*> alive_ = std::make_shared<FontLibrary*>(this);
};

}  // namespace eng
