// A picture kept at the size it is shown on screen. The software renderer resamples a scaled
// copy on every draw; resampling once, with the same linear filter, and copying pixel for
// pixel afterwards gives the same picture for a fraction of the cost. A vector shape shown
// larger than the screen (a level's background) is drawn at screen resolution instead, for
// the part on screen only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace eng {

class Sprite;

class DisplaySizeTexture {
  public:
    /// The texture to draw `sprite` with over the quad `unitToScreen`: the sprite's own when it
    /// lands unscaled or as triangles, else one made for its size on screen (`unitToScreen`
    /// then says where that one goes). While the size keeps changing from frame to frame (an
    /// animation) the sprite's own texture is returned and scaled by the backend as before;
    /// `frame` is the world's frame count. Null when the sprite has no texture.
    const Texture* Get(RenderBackend& backend, const Sprite& sprite, Affine2& unitToScreen,
                       uint64_t frame);
    /// Lets the texture made for the screen go.
    void Reset();

  private:
    struct Key {
        const Sprite* sprite = nullptr;
        const RenderBackend* backend = nullptr;
        int width = 0;
        int height = 0;
        PixelRect window;  // shapes drawn for the screen: the part on screen
        float x = 0.0f;    // and where the whole picture lands
        float y = 0.0f;
        bool operator==(const Key&) const = default;
    };
    std::shared_ptr<Texture> texture_;
    Key made_;
    Key wanted_;
    uint64_t wantedSince_ = 0;
};

}  // namespace eng
