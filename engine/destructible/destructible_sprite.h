// A sprite whose pixels can be removed by stamping: it keeps its own copy of the picture, the
// count of opaque pixels now and at the start, and optionally edge colliders that follow the
// remaining pixels, traced again only in the tiles a stamp changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/geometry/contour_trace.h"
#include "engine/render/sprite.h"

namespace eng {

class EdgeCollider2D;
class SpriteRenderer;

/// One stamp: the brush picture (its alpha says how much goes; none is a round brush) placed at
/// `position` with `size` world units turned by `angle` degrees. Hardness 1 clears what the brush
/// covers, less removes that share of full opacity. Stamps of one pass (a non-zero `pass`, the
/// same for every stamp of one drag) remove at most the hardness once from each pixel, however
/// often the drag goes over it.
struct StampParams {
    SpritePtr texture;
    Vec2 position;
    Vec2 size{1.0f, 1.0f};
    float angle = 0.0f;
    float hardness = 1.0f;
    uint32_t layers = 0xffffffffu;
    uint32_t pass = 0;
};

class DestructibleSprite : public Component {
  public:
    /// Alpha (0..1) from which a pixel counts as opaque; a stamp that takes a pixel below it
    /// clears it, so what is counted and what is seen agree.
    float opaqueAlpha = 0.1f;
    /// Edge colliders along the remaining pixels (for ground a ball can dig through).
    bool pixelCollider = false;
    /// The collider's sampling step and tile side, in pixels and in samples.
    int colliderStep = 4;
    int colliderTile = 16;
    /// How far (in samples) the collider's chains may stray from the traced outline.
    float colliderTolerance = 0.35f;
    float friction = 0.4f;
    float bounciness = 0.0f;

    static void Reflect(TypeBuilder<DestructibleSprite>& t);

    int alphaCount() const { return alphaCount_; }
    int startAlphaCount() const { return startAlphaCount_; }
    /// alphaCount / startAlphaCount (1 before anything was removed, 0 for an empty picture).
    float remaining() const;
    /// Stamps this sprite if its layer is in `params.layers`; returns the pixels that stopped
    /// counting as opaque.
    int Stamp(const StampParams& params);
    /// The picture as it is now (empty until the component has started on a sprite).
    const PixelImage* pixels() const;
    /// Tiles traced again by the last collider rebuild (for tests and statistics).
    int lastRebuiltTiles() const { return lastRebuiltTiles_; }
    /// Traces the changed tiles now instead of at the next physics step.
    void RebuildColliderNow();

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    bool Prepare();
    Affine2 PixelToWorld() const;
    void MarkChanged(int x0, int y0, int x1, int y1);
    void BuildSamples();
    void RebuildTile(int tx, int ty);

    Ref<SpriteRenderer> renderer_;
    SpritePtr own_;
    int alphaCount_ = 0;
    int startAlphaCount_ = 0;
    uint8_t threshold_ = 26;
    std::vector<uint8_t> coverage_;  // what the current pass removed from each pixel
    uint32_t coveragePass_ = 0;

    SampleGrid samples_;
    int tilesX_ = 0;
    int tilesY_ = 0;
    std::vector<bool> dirtyTiles_;
    bool anyDirty_ = false;
    std::vector<std::vector<Ref<EdgeCollider2D>>> tileColliders_;
    int lastRebuiltTiles_ = 0;
};

/// Stamps every destructible sprite of the world on `params.layers`; returns the opaque pixels
/// removed in all.
int StampDestructibles(World& world, const StampParams& params);

}  // namespace eng
