// Looking up inline pictures.
#include "engine/text/inline_sprites.h"

#include "engine/core/world.h"

namespace eng {

// Turns an inline picture's name into a sprite and gives the layout its width-to-height ratio
// through the same lookup, so space and picture agree.
SpritePtr ResolveInlineSprite(const World& world, std::string_view name) {
    if (name.find(':') != std::string_view::npos) {
        std::string error;
        return SpriteLibrary::Global().FromJson(Json(std::string(name)), &error);
    }
    const auto* source = world.GetService<IInlineSpriteSource>();
    return source ? source->FindInlineSprite(name) : nullptr;
}

SpriteAspect InlineSpriteAspect(const World& world) {
    // The callback keeps `world` by reference and must not outlive it.
    return [&world](std::string_view name) {
        SpritePtr sprite = ResolveInlineSprite(world, name);
        if (!sprite || sprite->pixelHeight() <= 0) return 1.0f;
        return static_cast<float>(sprite->pixelWidth()) / static_cast<float>(sprite->pixelHeight());
    };
}

}  // namespace eng
