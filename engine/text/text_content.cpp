// Shared text component logic.
#include "engine/text/text_content.h"

#include "engine/core/world.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/text_source.h"
#include "engine/text/text_system.h"

namespace eng {

// Turns a component's text or key into a drawn picture, in the order Resolve, Update, Draw.
// Resolve picks the string and looks a key up again only when the key, the source or its revision
// changed. Update passes that string to the world's shared cache and keeps the result in
// `current_`, which Draw then paints and which is null until Update has succeeded once. The
// reference Resolve returns may be to an argument or to `resolved_`, so it holds only while those
// stay unchanged.
const std::string& TextContent::Resolve(const World& world, const std::string& text,
                                        const std::string& key) {
    if (key.empty()) return text;
    const ITextSource* source = world.GetService<ITextSource>();
    if (!source) return text.empty() ? key : text;
    uint64_t revision = source->revision();
    if (key != lastKey_ || source != lastSource_ || revision != lastRevision_) {
        resolved_ = source->Lookup(key);
        lastKey_ = key;
        lastSource_ = source;
        lastRevision_ = revision;
    }
    return resolved_;
}

std::string TextContent::Language(const World& world, const std::string& languageOverride) {
    if (!languageOverride.empty()) return languageOverride;
    const ITextSource* source = world.GetService<ITextSource>();
    return source ? source->LanguageCode() : std::string("en");
}

RenderedText* TextContent::Update(const World& world, const std::string& shown,
                                  const TextStyle& style) {
    TextSystem* system = TextSystem::Of(world);
    // The generation is part of the comparison so that a change in the font library forces a new
    // layout even when string and style are equal.
    const uint64_t fonts = system ? system->fonts().generation() : 0;
    if (current_ && shown == currentText_ && style == currentStyle_ && fonts == fontGeneration_)
        return current_.get();
    if (!system) return nullptr;
    current_ = system->cache().Get(shown, style, InlineSpriteAspect(world));
    currentText_ = shown;
    currentStyle_ = style;
    fontGeneration_ = fonts;
    return current_.get();
}

// With y up, Top subtracts the height and Bottom needs no shift. A zero-sized area acts as a
// point: at 0,0 a box 4 wide and 2 high anchored UpperCenter gets x = -2, y = -2.
Rect TextContent::PlaceIn(Rect area, float width, float height, TextAnchor anchor) {
    float x = area.x;
    switch (HorizontalOf(anchor)) {
        case HorizontalAlign::Left:
            break;
        case HorizontalAlign::Center:
            x = area.x + (area.width - width) * 0.5f;
            break;
        case HorizontalAlign::Right:
            x = area.x + area.width - width;
            break;
    }
    float y = area.y;  // bottom of the text
    switch (VerticalOf(anchor)) {
        case VerticalAlign::Top:
            y = area.y + area.height - height;
            break;
        case VerticalAlign::Middle:
            y = area.y + (area.height - height) * 0.5f;
            break;
        case VerticalAlign::Bottom:
            break;
    }
    return {x, y, width, height};
}

void TextContent::Draw(RenderBackend& backend, const World& world, const Affine2& localToScreen,
                       Rect box, float unitsPerPixel, Color tint) {
    if (!current_ || tint.a <= 0.0f) return;
    if (const Texture* texture = current_->TextureFor(backend))
        backend.DrawQuad(UnitQuadOver(localToScreen, box), texture, UvRect::Full(), tint);
    const float top = box.y + box.height;
    for (const InlineSprite& inlineSprite : current_->layout().sprites) {
        SpritePtr sprite = ResolveInlineSprite(world, inlineSprite.name);
        if (!sprite) continue;
        const Texture* texture = sprite->GetTexture(backend);
        if (!texture) continue;
        // Layout boxes run down from the top, local units run up. With top = 2 and 0.1 units per
        // pixel, a sprite at y 5, 10 high, gets its bottom at 2 - 15 * 0.1 = 0.5.
        Rect local{box.x + inlineSprite.box.x * unitsPerPixel,
                   top - (inlineSprite.box.y + inlineSprite.box.height) * unitsPerPixel,
                   inlineSprite.box.width * unitsPerPixel, inlineSprite.box.height * unitsPerPixel};
        // Only the tint's alpha is applied, so pictures fade with the text but keep their own
        // colours.
        Color c{inlineSprite.color.r, inlineSprite.color.g, inlineSprite.color.b,
                inlineSprite.color.a * tint.a};
        backend.DrawQuad(UnitQuadOver(localToScreen, local), texture, UvRect::Full(), c);
    }
}

}  // namespace eng
