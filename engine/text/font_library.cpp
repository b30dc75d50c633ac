// Fonts through SDL_ttf, shaped by HarfBuzz.
#include "engine/text/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/unicode.h"

namespace eng {

namespace {

/// The script HarfBuzz shapes a piece of text with, from the letters in it.
const char* ScriptOf(std::string_view utf8) {
    // The first character that falls in one of these ranges decides for the whole piece; digits,
    // spaces and Latin letters are passed over. "12 가" is therefore shaped as "Hang", and text
    // with no match as "Latn".
    for (char32_t c : unicode::Decode(utf8)) {
        if ((c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFEFF)) return "Arab";
        if (c >= 0x0590 && c <= 0x05FF) return "Hebr";
        if (c >= 0x0900 && c <= 0x097F) return "Deva";
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return "Hang";
        if (c >= 0x3040 && c <= 0x30FF) return "Kana";
        if (unicode::IsBreakAnywhere(c)) return "Hani";
        if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
    }
    return "Latn";
}

}  // namespace

// Takes ownership of `handle`, which must be an open font: the metrics are read from it at once
// and the destructor closes it.
Font::Font(_TTF_Font* handle, FontFaceId face, int pixelSize)
    : handle_(handle), face_(face), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(handle_);
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned so
    // that -7 is kept as 7.
    descent_ = -TTF_FontDescent(handle_);
    height_ = TTF_FontHeight(handle_);
    lineSkip_ = TTF_FontLineSkip(handle_);
}

Font::~Font() {
    if (handle_) TTF_CloseFont(handle_);
}

bool Font::HasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(handle_, c) != 0;
}

// Direction and script are state of the handle and stay from the previous call, so Measure and
// Render both set them anew before shaping. The copy in `scratch_` supplies the terminating zero
// that SDL_ttf needs and a string_view does not promise.
void Font::Prepare(std::string_view utf8, bool rightToLeft) {
    TTF_SetFontDirection(handle_, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(handle_, ScriptOf(utf8));
    scratch_.assign(utf8);
}

int Font::Measure(std::string_view utf8, bool rightToLeft) {
    if (utf8.empty()) return 0;
    Prepare(utf8, rightToLeft);
    int w = 0;
    int h = 0;
    // A failed measurement gives 0, the same width as an empty string.
    if (TTF_SizeUTF8(handle_, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

SDL_Surface* Font::Render(std::string_view utf8, bool rightToLeft, Color color) {
    if (utf8.empty()) return nullptr;
    Prepare(utf8, rightToLeft);
    auto channel = [](float v) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps
        // values outside 0 to 1 from overflowing the byte.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), 255};
    return TTF_RenderUTF8_Blended(handle_, scratch_.c_str(), c);
}

FontLibrary::FontLibrary(FontLocator locator) : locator_(std::move(locator)) {
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        LogError("text: SDL_ttf could not start: ", TTF_GetError());
    // A file not found leaves its path empty and logs nothing here; Get fetches or reports it when
    // the face is first asked for.
    for (int i = 0; i < kFontFaceCount; ++i) paths_[i] = locator_.Find(static_cast<FontFaceId>(i));
}

// Get calls this only while the face's `fetching_` flag is false. The flags are never cleared, so
// each file is requested at most once in the library's life.
void FontLibrary::StartFetch(FontFaceId face) {
    const std::string_view fileName = FontFaceInfo(face).fileName;
    // Faces sharing the file (the CJK collection) wait for the one download.
    for (int i = 0; i < kFontFaceCount; ++i)
        if (FontFaceInfo(static_cast<FontFaceId>(i)).fileName == fileName) fetching_[i] = true;
    LogInfo("text: fetching ", fileName);
    // The callback may run after the library is gone. It holds only a weak pointer, so it neither
    // keeps the library alive nor touches it once destroyed.
    std::weak_ptr<FontLibrary*> alive = alive_;
    fetcher_->Fetch(fileName, [alive, fileName](const std::string& path) {
        auto library = alive.lock();
        if (!library) return;
        FontLibrary& self = **library;
        for (int i = 0; i < kFontFaceCount; ++i) {
            if (FontFaceInfo(static_cast<FontFaceId>(i)).fileName != fileName) continue;
            // Not to be had: the face reports itself missing from now on.
            if (path.empty())
                self.fetchFailed_[i] = true;
            else
                self.paths_[i] = path;
        }
        if (path.empty()) LogError("text: ", fileName, " could not be fetched");
        // Counted on failure as well, so a change of generation() does not by itself mean that a
        // font arrived.
        ++self.generation_;
    });
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running. Left to the member destructors,
    // they would close after TTF_Quit.
    open_.clear();
    if (ttfReady_) TTF_Quit();
}

// Stays false while a fetch is under way and turns true once its path arrives. It does not tell
// whether the file can be opened.
bool FontLibrary::Has(FontFaceId face) const {
    return !paths_[static_cast<int>(face)].empty();
}

bool FontLibrary::CanFetch(FontFaceId face) const {
    return fetcher_ && fetcher_->CanFetch(FontFaceInfo(face).fileName);
}

// The library keeps ownership of the returned font. A later Get that opens another size or face
// may evict and destroy it, so the pointer should not be held across such calls.
Font* FontLibrary::Get(FontFaceId face, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one open font.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    Key key{face, pixelSize};
    if (auto it = open_.find(key); it != open_.end()) {
        // splice moves the list node without invalidating iterators, so the one stored in the
        // entry remains good.
        recentlyUsed_.splice(recentlyUsed_.begin(), recentlyUsed_, it->second.recent);
        return it->second.font.get();
    }
    const int index = static_cast<int>(face);
    // Null here means "not yet": `lastError_` is left alone and nothing is reported. After a
    // failed fetch this branch is skipped and the face is reported missing below.
    if (paths_[index].empty() && !fetchFailed_[index] && CanFetch(face)) {
        if (!fetching_[index]) StartFetch(face);
        return nullptr;
    }
    if (paths_[index].empty()) {
        std::string error;
        locator_.Find(face, &error);
        lastError_ = error;
        if (!reported_[index]) LogError("text: ", error);
        reported_[index] = true;
        return nullptr;
    }
    const FontFace& info = FontFaceInfo(face);
    TTF_Font* handle = TTF_OpenFontIndex(paths_[index].c_str(), pixelSize, info.faceIndex);
    if (!handle) {
        // The path is kept, so a later Get tries to open the file again, while the log gets only
        // the first message for the face.
        lastError_ = "font \"" + paths_[index] + "\" could not be opened: " + TTF_GetError();
        if (!reported_[index]) LogError("text: ", lastError_);
        reported_[index] = true;
        return nullptr;
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    // Room is made before the new entry goes in. The key is copied out first because pop_back
    // destroys the node, and list and map must lose the same key to stay in step.
    if (open_.size() >= kMaximumOpenFonts) {
        Key oldest = recentlyUsed_.back();
        recentlyUsed_.pop_back();
        open_.erase(oldest);
    }
    // The key goes in front first so that begin() is this font's own node when the entry stores
    // it.
    recentlyUsed_.push_front(key);
    Entry entry{std::make_unique<Font>(handle, face, pixelSize), recentlyUsed_.begin()};
    Font* font = entry.font.get();
    open_.emplace(key, std::move(entry));
    return font;
}

}  // namespace eng
