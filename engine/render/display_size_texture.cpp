// Pictures made once for their size on screen.
#include "engine/render/display_size_texture.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/sprite.h"

namespace eng {
namespace {

/// The picture resampled to width × height by SDL's own linear filter (the one a scaled
/// copy uses), so the result matches what drawing it scaled would show.
PixelImage Resample(const PixelImage& source, int width, int height) {
    PixelImage out(width, height);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(source.rgba.data()), source.width, source.height, 32, source.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.rgba.data(), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    if (!ok) return {};
    return out;
}

}  // namespace

void DisplaySizeTexture::Reset() {
    texture_.reset();
    made_ = {};
}

const Texture* DisplaySizeTexture::Get(RenderBackend& backend, const Sprite& sprite,
                                       Affine2& unitToScreen, uint64_t frame) {
    auto own = [&] {
        Reset();
        return sprite.GetTexture(backend);
    };
    int width = 0, height = 0;
    // Pictures painted into at run time change under a copy; the others never do.
    if (sprite.source() == SpriteSource::Pixels ||
        !RenderBackend::RectangularCopySize(unitToScreen, width, height) || width <= 0 ||
        height <= 0 || (width == sprite.pixelWidth() && height == sprite.pixelHeight()))
        return own();

    Key key{&sprite, &backend, width, height, {}, 0.0f, 0.0f};
    const int64_t screenArea = static_cast<int64_t>(backend.width()) * backend.height();
    if (static_cast<int64_t>(width) * height > screenArea) {
        // Larger than the screen: only a shape can be drawn for the part on screen; another
        // picture stays scaled rather than keep a copy mostly off screen.
        if (!sprite.shape()) return own();
        const PixelRect screen = backend.CurrentClip();
        const float x0 = std::max(unitToScreen.tx, static_cast<float>(screen.x));
        const float y0 = std::max(unitToScreen.ty, static_cast<float>(screen.y));
        const float x1 = std::min(unitToScreen.tx + static_cast<float>(width),
                                  static_cast<float>(screen.x + screen.width));
        const float y1 = std::min(unitToScreen.ty + static_cast<float>(height),
                                  static_cast<float>(screen.y + screen.height));
        if (x1 <= x0 || y1 <= y0) return own();
        key.window = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        key.window.width = static_cast<int>(std::ceil(x1)) - key.window.x;
        key.window.height = static_cast<int>(std::ceil(y1)) - key.window.y;
        key.x = unitToScreen.tx;
        key.y = unitToScreen.ty;
    }
    auto placed = [&]() -> const Texture* {
        if (made_.window.width > 0)
            unitToScreen = PixelRectAffine(
                static_cast<float>(made_.window.x), static_cast<float>(made_.window.y),
                static_cast<float>(made_.window.width), static_cast<float>(made_.window.height));
        return texture_.get();
    };
    if (texture_ && texture_->IsValid() && made_ == key) return placed();
    // A change waits one frame: what changes every frame is an animation, drawn scaled as it
    // goes and made for the screen once it rests.
    if (!(key == wanted_)) {
        wanted_ = key;
        wantedSince_ = frame;
    }
    if (texture_ && frame == wantedSince_ && frame != 0) return sprite.GetTexture(backend);

    PixelImage image;
    if (key.window.width > 0)
        image = RasterizeShapeWindow(
            *sprite.shape(), {unitToScreen.tx, unitToScreen.ty, unitToScreen.a, unitToScreen.d},
            key.window);
    else
        image = Resample(sprite.pixels(), width, height);
    if (image.empty()) return own();
    texture_ = backend.CreateTexture(image);
    if (!texture_) return own();
    made_ = key;
    return placed();
}

}  // namespace eng
