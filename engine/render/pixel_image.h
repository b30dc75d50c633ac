// A CPU-side RGBA picture (8 bits a channel, straight alpha, rows top to bottom): what the
// shape rasteriser makes, what sprites upload and what a screen read-back returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    PixelImage() = default;
    PixelImage(int w, int h)
        : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) from the top-left; transparent black outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    const uint8_t* Row(int y) const {
        return rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    }

    /// Writes a PNG; false (and a logged reason) when it cannot.
    bool SavePng(const std::string& path) const;
    /// Reads a PNG or any format SDL_image knows; an empty picture when it cannot.
    static PixelImage Load(const std::string& path, std::string* error = nullptr);
    /// A flat colour, used as the stand-in for pictures that failed to load.
    static PixelImage Filled(int w, int h, Color c);
};

}  // namespace eng
