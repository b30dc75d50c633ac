// Pixel pictures: access, PNG output through SDL_image, and loading any picture file.
#include "engine/render/pixel_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {
// Converts between float colours and RGBA bytes, and moves whole pictures to and from files
// through SDL surfaces. At and Set work on one pixel with bounds checks, and Filled is built on
// Set. Saving wraps the existing bytes in a surface without copying them, while loading converts
// the decoded picture to RGBA32 and copies it into a tightly packed buffer.
uint8_t ToByte(float v) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and
    // 1.0 becomes 255.5, which still fits as 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelImage::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = rgba.data() +
                 (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

PixelImage PixelImage::Filled(int w, int h, Color c) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, c);
    return image;
}

bool PixelImage::SavePng(const std::string& path) const {
    if (empty()) {
        LogError("cannot save an empty picture to ", path);
        return false;
    }
    // The surface borrows the bytes of rgba, so they must stay in place until SDL_FreeSurface,
    // which leaves borrowed pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError("cannot save ", path, ": ", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogError("cannot save ", path, ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

PixelImage PixelImage::Load(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read picture \"" + path + "\": " + IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert picture \"" + path + "\": " + SDL_GetError();
        return {};
    }
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so pitch can exceed w * 4; copying row by row leaves the padding
    // behind.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace eng
