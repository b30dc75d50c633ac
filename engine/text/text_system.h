// The text service of a world: the fonts, the cache of laid-out texts and the start-up check
// that every font the languages need is installed. Add it with the render system.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/text/font_library.h"
#include "engine/text/text_cache.h"

namespace eng {

class World;

class TextSystem : public WorldSystem {
  public:
    explicit TextSystem(FontLocator locator = FontLocator());

    /// The world's text system, or null when it has none.
    static TextSystem* Of(const World& world);

    FontLibrary& fonts() { return fonts_; }
    TextCache& cache() { return cache_; }

    /// One message per missing font, each naming the Debian package to install.
    /// Faces the font library can fetch later are not missing.
    std::vector<std::string> MissingFonts() const {
        return fonts_.locator().MissingFonts(
            [this](FontFaceId face) { return fonts_.CanFetch(face); });
    }
    /// The start-up check: false, with the messages logged as errors, when a font is missing.
    bool CheckFonts() const;

    void OnFrameEnd(World&) override {
        // A face that arrived makes the texts laid out without it stale.
        if (fonts_.generation() != fontGeneration_) {
            fontGeneration_ = fonts_.generation();
            cache_.Clear();
        }
        cache_.EndFrame();
    }

  private:
    FontLibrary fonts_;
    TextCache cache_;
    uint64_t fontGeneration_ = 0;
};

}  // namespace eng
