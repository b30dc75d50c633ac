// The pictures texts show inline (<sprite name="coin">). A name with a prefix ("emoji:🪙",
// "image:ui/heart.png") is a sprite description of its own; a plain name ("coin") is looked up
// in the world's IInlineSpriteSource, which the game provides.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace eng {

class World;

class IInlineSpriteSource {
  public:
    virtual ~IInlineSpriteSource() = default;
    /// The sprite for a plain inline name, or null when there is none.
    virtual SpritePtr FindInlineSprite(std::string_view name) const = 0;
};

/// The sprite for an inline name, or null (the text then keeps the space empty).
SpritePtr ResolveInlineSprite(const World& world, std::string_view name);
/// Width over height of each inline sprite, for the layout.
SpriteAspect InlineSpriteAspect(const World& world);

}  // namespace eng
