// The world's text service.
#include "engine/text/text_system.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

// Holds a world's fonts together with its cache of laid-out texts; the cache is built on the font
// library, so fonts_ has to be constructed first.
TextSystem::TextSystem(FontLocator locator) : fonts_(std::move(locator)), cache_(fonts_) {}

TextSystem* TextSystem::Of(const World& world) {
    return world.GetSystem<TextSystem>();
}

bool TextSystem::CheckFonts() const {
    auto missing = MissingFonts();
    for (const auto& m : missing) LogError("text: ", m);
    return missing.empty();
}

}  // namespace eng
