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
    std::vector<std::string> MissingFonts() const { return fonts_.locator().MissingFonts(); }
    /// The start-up check: false, with the messages logged as errors, when a font is missing.
    bool CheckFonts() const;

    void OnFrameEnd(World&) override { cache_.EndFrame(); }

  private:
    FontLibrary fonts_;
    TextCache cache_;
};

}  // namespace eng
