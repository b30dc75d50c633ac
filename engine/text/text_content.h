// What every text component shares: the string it shows (its own, or a localisation key read
// through the world's ITextSource and read again when the language changes), the face for
// the language, the cached picture, and drawing that picture with its inline sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_layout.h"

namespace eng {

class World;
class TextSystem;

/// The unit-square affine for RenderBackend::DrawQuad covering `rect` (x left, y bottom,
/// y up) of something placed on screen by `localToScreen`; the picture's top on the rect's top.
inline Affine2 UnitQuadOver(const Affine2& localToScreen, Rect rect) {
    Affine2 unitToLocal{rect.width, 0.0f, 0.0f, -rect.height, rect.x, rect.y + rect.height};
    return localToScreen * unitToLocal;
}

class TextContent {
  public:
    /// The string to show: `text`, or the text of `key` when a key is set. Without a text
    /// source a key shows `text` if there is one, else the key itself.
    const std::string& Resolve(const World& world, const std::string& text, const std::string& key);
    /// The language the text is written in: `languageOverride`, else the text source's.
    static std::string Language(const World& world, const std::string& languageOverride);

    /// The laid-out text for this string and style; the previous result when neither changed.
    /// Null when the world has no text system.
    RenderedText* Update(const World& world, const std::string& shown, const TextStyle& style);
    RenderedText* current() const { return current_.get(); }

    /// Draws the picture over `box` (local units, y up) with `unitsPerPixel` local units per
    /// picture pixel, and its inline sprites.
    void Draw(RenderBackend& backend, const World& world, const Affine2& localToScreen, Rect box,
              float unitsPerPixel, Color tint);

    /// The box, in local units, a layout of `width` × `height` units takes inside `area`
    /// (x left, y bottom) for an anchor.
    static Rect PlaceIn(Rect area, float width, float height, TextAnchor anchor);

  private:
    std::string resolved_;
    std::string lastKey_;
    const void* lastSource_ = nullptr;
    uint64_t lastRevision_ = 0;
    std::shared_ptr<RenderedText> current_;
    std::string currentText_;
    TextStyle currentStyle_;
    /// The font library's generation the current text was laid out with.
    uint64_t fontGeneration_ = 0;
};

}  // namespace eng
