// Destructible sprites: stamping in pixel space through one affine map from the sprite's pixels
// to the brush, the opaque count kept by the pixels each stamp changes, and edge colliders
// traced by marching squares over a coarser grid of samples, one tile at a time.
#include "engine/destructible/destructible_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"

namespace eng {
namespace {

/// The brush's alpha at brush coordinates c (the brush spans -0.5..0.5 on both axes, y up).
class Brush {
  public:
    // Keeps a bare pointer into the texture's pixels, so the texture must outlive the brush.
    // Without a texture the brush is round, and edge_ is its diameter in pixels, held to at least
    // one so that a tiny brush still has some width.
    Brush(const SpritePtr& texture, float radiusInPixels)
        : image_(texture ? &texture->pixels() : nullptr),
          edge_(std::max(radiusInPixels, 0.5f) * 2.0f) {}

    float At(Vec2 c) const {
        if (!image_) {
            // A round brush with a one-pixel soft edge.
            float d = c.Length();
            // (0.5 - d) * edge_ is the distance inside the rim in pixels. With a radius of 10
            // pixels edge_ is 20: d = 0.475 gives 1, the rim itself at d = 0.5 gives 0.5, and d =
            // 0.525 gives 0.
            return std::clamp((0.5f - d) * edge_ + 0.5f, 0.0f, 1.0f);
        }
        float u = (c.x + 0.5f) * static_cast<float>(image_->width) - 0.5f;
        // Rows run downwards while brush y runs up, hence the reversed sign. The half subtracted
        // puts whole numbers on texel centres, so c.y = 0.5 gives v = -0.5, which blends rows -1
        // and 0, both clamped to row 0.
        float v = (0.5f - c.y) * static_cast<float>(image_->height) - 0.5f;
        int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
        // Clamped to the edge: the brush's own rectangle is its border, its alpha the shape.
        auto a = [&](int x, int y) {
            x = std::clamp(x, 0, image_->width - 1);
            y = std::clamp(y, 0, image_->height - 1);
            return static_cast<float>(
                       image_->rgba[(static_cast<size_t>(y) * image_->width + x) * 4 + 3]) /
                   255.0f;
        };
        float top = a(x0, y0) + (a(x0 + 1, y0) - a(x0, y0)) * fx;
        float bottom = a(x0, y0 + 1) + (a(x0 + 1, y0 + 1) - a(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

  private:
    const PixelImage* image_;
    float edge_;
};

// The range is tested first because shifting a 32-bit value by a negative amount or by 32 and more
// is undefined; an object on such a layer matches no mask.
bool OnLayers(const GameObject& go, uint32_t layers) {
    int layer = go.layer();
    return layer >= 0 && layer < 32 && ((layers >> layer) & 1u);
}

}  // namespace

void DestructibleSprite::Reflect(TypeBuilder<DestructibleSprite>& t) {
    t.Field("opaqueAlpha", &DestructibleSprite::opaqueAlpha)
        .Field("pixelCollider", &DestructibleSprite::pixelCollider)
        .Field("colliderStep", &DestructibleSprite::colliderStep)
        .Field("colliderTile", &DestructibleSprite::colliderTile)
        .Field("colliderTolerance", &DestructibleSprite::colliderTolerance)
        .Field("friction", &DestructibleSprite::friction)
        .Field("bounciness", &DestructibleSprite::bounciness);
}

void DestructibleSprite::Awake() {
    // The first trace happens here instead of waiting for FixedUpdate. If there is no sprite yet,
    // Prepare fails and a later Stamp tries again.
    if (Prepare() && pixelCollider) RebuildColliderNow();
}

// Ensures that the renderer shows a private copy whose counts, threshold and samples belong
// together. It is cheap to repeat: while the renderer still shows own_ nothing happens, but a
// different sprite assigned to it is copied afresh and all counts restart.
bool DestructibleSprite::Prepare() {
    if (!renderer_) renderer_ = GetComponent<SpriteRenderer>();
    SpriteRenderer* renderer = renderer_.get();
    if (!renderer || !renderer->sprite) return false;
    if (own_ && renderer->sprite == own_) return true;
    // A copy of our own: other objects may show the same picture.
    const Sprite& shown = *renderer->sprite;
    own_ = Sprite::FromPixels(shown.pixels(), shown.pixelsPerUnit(), shown.pivot(),
                              shown.name() + " (destructible)");
    renderer->sprite = own_;
    // Rounded to a byte so that it compares directly with stored alpha: 0.1 becomes 26. It is
    // worked out only when a copy is made, so changing opaqueAlpha later does not move it for the
    // current picture.
    threshold_ = static_cast<uint8_t>(std::clamp(opaqueAlpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    // A floor of 1 keeps fully transparent pixels from counting as opaque when opaqueAlpha is 0.
    threshold_ = std::max<uint8_t>(threshold_, 1);
    const PixelImage& image = *own_->EditablePixels();
    alphaCount_ = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) alphaCount_ += image.rgba[i] >= threshold_;
    startAlphaCount_ = alphaCount_;
    // The old coverage has the size of the previous picture. Clearing the pass number as well
    // makes the next stamp with a pass allocate it anew.
    coverage_.clear();
    coveragePass_ = 0;
    BuildSamples();
    return true;
}

float DestructibleSprite::remaining() const {
    if (!own_) return 1.0f;
    // A picture that had no opaque pixels to begin with reports 0 instead of dividing by zero.
    return startAlphaCount_ > 0
               ? static_cast<float>(alphaCount_) / static_cast<float>(startAlphaCount_)
               : 0.0f;
}

const PixelImage* DestructibleSprite::pixels() const {
    return own_ ? &own_->pixels() : nullptr;
}

// Needs renderer_ and own_ to be set, so Prepare must have succeeded first.
Affine2 DestructibleSprite::PixelToWorld() const {
    const SpriteRenderer& r = *renderer_;
    const PixelImage& image = own_->pixels();
    Rect rect = r.LocalRect();
    float sx = rect.width / static_cast<float>(image.width);
    float sy = rect.height / static_cast<float>(image.height);
    // Pixel (0, 0) goes to the top left of the rectangle and rows run down. For a 100 by 100
    // picture in a unit rectangle from (-0.5, -0.5), pixel (0, 0) lands on (-0.5, 0.5) and (100,
    // 100) on (0.5, -0.5).
    Affine2 pixelToPicture{sx, 0.0f, 0.0f, -sy, rect.x, rect.y + rect.height};
    Affine2 flip{r.flipX ? -1.0f : 1.0f, 0.0f, 0.0f, r.flipY ? -1.0f : 1.0f, 0.0f, 0.0f};
    // Applied from right to left: pixels to picture, then the mirroring about the local origin,
    // then the object's own transform.
    return transform().localToWorld() * flip * pixelToPicture;
}

int DestructibleSprite::Stamp(const StampParams& params) {
    // Written as a negated comparison so that a NaN hardness is refused along with zero and
    // negative values.
    if (!Prepare() || !OnLayers(gameObject(), params.layers) || !(params.hardness > 0.0f)) return 0;
    PixelImage& image = *own_->EditablePixels();
    Affine2 pixelToWorld = PixelToWorld();
    Affine2 worldToPixel = pixelToWorld.Inverse();
    Affine2 brushToWorld = Affine2::Trs(params.position, params.angle, params.size);
    // One combined map takes each pixel straight into brush space, so turning, scaling and
    // flipping cost nothing extra in the loop.
    Affine2 pixelToBrush = brushToWorld.Inverse() * pixelToWorld;

    // Finds the pixel box around the brush's four turned corners, with x1 and y1 exclusive. After
    // clipping to the picture, a brush wholly outside leaves an empty box and the stamp ends.
    int x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
    for (Vec2 corner :
         {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
        Vec2 p = worldToPixel.Apply(brushToWorld.Apply(corner));
        x0 = std::min(x0, static_cast<int>(std::floor(p.x)));
        y0 = std::min(y0, static_cast<int>(std::floor(p.y)));
        x1 = std::max(x1, static_cast<int>(std::ceil(p.x)));
        y1 = std::max(y1, static_cast<int>(std::ceil(p.y)));
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width);
    y1 = std::min(y1, image.height);
    if (x1 <= x0 || y1 <= y0) return 0;

    // The first stamp of a new pass starts from zero coverage; later stamps with the same number
    // build on it. Only one pass is remembered at a time.
    if (params.pass != 0 && params.pass != coveragePass_) {
        coverage_.assign(static_cast<size_t>(image.width) * image.height, 0);
        coveragePass_ = params.pass;
    }
    // The side of a square with the area of one pixel in the world. At 100 pixels per unit,
    // unscaled, it is 0.01, so a brush of size 0.5 has a radius of 0.25 / 0.01 = 25 pixels.
    float pixelWorld = std::sqrt(std::fabs(pixelToWorld.Determinant()));
    Brush brush(params.texture,
                0.5f * std::min(std::fabs(params.size.x), std::fabs(params.size.y)) / pixelWorld);
    float strength = std::min(params.hardness, 1.0f) * 255.0f;
    int removed = 0;
    // Starts inside out, so that it is still empty after the loop if no pixel changed.
    int cx0 = x1, cy0 = y1, cx1 = x0, cy1 = y0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 c =
                pixelToBrush.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // The box around a turned brush also holds pixels outside the brush itself.
            if (std::fabs(c.x) > 0.5f || std::fabs(c.y) > 0.5f) continue;
            size_t i = static_cast<size_t>(y) * image.width + x;
            uint8_t& alpha = image.rgba[i * 4 + 3];
            if (alpha == 0) continue;
            int take = static_cast<int>(strength * brush.At(c) + 0.5f);
            // Coverage holds the largest amount this pass has asked of the pixel, and only the
            // excess is taken. After a stamp of 128, one of 100 takes nothing and one of 200 takes
            // 72 more.
            if (params.pass != 0) {
                int already = coverage_[i];
                coverage_[i] = static_cast<uint8_t>(std::max(already, take));
                take = std::max(take - already, 0);
            }
            if (take <= 0) continue;
            int left = std::max(static_cast<int>(alpha) - take, 0);
            // Clears the faint rest: with a threshold of 26, alpha 150 less 128 leaves 22, which
            // becomes 0.
            if (left < threshold_) left = 0;
            bool wasOpaque = alpha >= threshold_;
            alpha = static_cast<uint8_t>(left);
            // Counts only the crossing from opaque to not opaque, so a pixel worn down over
            // several stamps is counted once.
            if (wasOpaque && left < threshold_) ++removed;
            cx0 = std::min(cx0, x);
            cy0 = std::min(cy0, y);
            cx1 = std::max(cx1, x + 1);
            cy1 = std::max(cy1, y + 1);
        }
    }
    // This tests for changed pixels and not for `removed`, since softened pixels must reach the
    // sprite and the samples even when none stopped being opaque.
    if (cx1 <= cx0) return 0;
    alphaCount_ -= removed;
    own_->PixelsChanged({cx0, cy0, cx1 - cx0, cy1 - cy0});
    MarkChanged(cx0, cy0, cx1, cy1);
    return removed;
}

// ----- The collider --------------------------------------------------------------------------

void DestructibleSprite::BuildSamples() {
    const PixelImage& image = own_->pixels();
    int step = std::max(colliderStep, 1);
    // Rounded up so that a partial step at the right or bottom edge still gets a sample: 101
    // pixels at a step of 4 make 26.
    samples_.width = (image.width + step - 1) / step;
    samples_.height = (image.height + step - 1) / step;
    samples_.values.assign(static_cast<size_t>(samples_.width) * samples_.height, 0.0f);
    // Marking the whole picture fills the samples and makes all tiles due for tracing. own_ must
    // already be the new copy.
    MarkChanged(0, 0, image.width, image.height);
}

void DestructibleSprite::MarkChanged(int x0, int y0, int x1, int y1) {
    if (!pixelCollider || samples_.width == 0) return;
    const PixelImage& image = own_->pixels();
    int step = std::max(colliderStep, 1), tile = std::max(colliderTile, 2);
    // Samples read the pixel at the middle of their step; a changed pixel changes the samples
    // around it, and those the cells (and tiles) around them.
    int i0 = std::max(x0 / step - 1, 0), i1 = std::min((x1 - 1) / step + 1, samples_.width - 1);
    // The box is half open, so the last changed row is y1 - 1. With a step of 4, rows 10 to 13
    // refresh samples 1 to 4, which read rows 6, 10, 14 and 18.
    int j0 = std::max(y0 / step - 1, 0), j1 = std::min((y1 - 1) / step + 1, samples_.height - 1);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // The middle of a partial last step can lie beyond the picture: for 101 pixels at a
            // step of 4, sample 25 would read 102 and is held to 100.
            int px = std::min(i * step + step / 2, image.width - 1);
            int py = std::min(j * step + step / 2, image.height - 1);
            samples_.values[static_cast<size_t>(j) * samples_.width + i] =
                static_cast<float>(
                    image.rgba[(static_cast<size_t>(py) * image.width + px) * 4 + 3]) /
                255.0f;
        }
    // Cells start at -1, one before the first sample, so there is one more cell than samples. 25
    // samples make 26 cells, which need 2 tiles of 16.
    int tilesX = (samples_.width + 1 + tile - 1) / tile,
        tilesY = (samples_.height + 1 + tile - 1) / tile;
    if (tilesX != tilesX_ || tilesY != tilesY_) {
        tilesX_ = tilesX;
        tilesY_ = tilesY;
        dirtyTiles_.assign(static_cast<size_t>(tilesX_) * tilesY_, false);
        tileColliders_.resize(static_cast<size_t>(tilesX_) * tilesY_);
    }
    // Cell x covers samples x and x + 1 and lies in tile (x + 1) / tile.
    int tx0 = std::max(i0 / tile, 0), tx1 = std::min((i1 + 1) / tile, tilesX_ - 1);
    // Sample j touches cells j - 1 and j, which may lie in different tiles. With tiles of 16,
    // sample 15 touches cell 14 in tile 0 and cell 15 in tile 1, so both are marked.
    int ty0 = std::max(j0 / tile, 0), ty1 = std::min((j1 + 1) / tile, tilesY_ - 1);
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx)
            dirtyTiles_[static_cast<size_t>(ty) * tilesX_ + tx] = true;
    anyDirty_ = true;
}

// Stamping only marks tiles, so any number of stamps between two physics steps costs one trace of
// each changed tile.
void DestructibleSprite::FixedUpdate() {
    if (anyDirty_) RebuildColliderNow();
}

void DestructibleSprite::RebuildColliderNow() {
    // Reset before the early return, so a call that does nothing reports 0 tiles.
    lastRebuiltTiles_ = 0;
    if (!pixelCollider || !own_) return;
    anyDirty_ = false;
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx) {
            size_t k = static_cast<size_t>(ty) * tilesX_ + tx;
            if (!dirtyTiles_[k]) continue;
            dirtyTiles_[k] = false;
            RebuildTile(tx, ty);
            ++lastRebuiltTiles_;
        }
}

void DestructibleSprite::RebuildTile(int tx, int ty) {
    int step = std::max(colliderStep, 1), tile = std::max(colliderTile, 2);
    // Brought to the 0..1 scale of the samples, so the outline follows the same limit as the
    // opaque count.
    float threshold = static_cast<float>(threshold_) / 255.0f;
    // The inverse of the (x + 1) / tile rule in MarkChanged: tile 0 starts at cell -1, and tile 1,
    // with a side of 16, at cell 15. The two must change together.
    int cx = tx * tile - 1, cy = ty * tile - 1;
    std::vector<bool> closed;
    std::vector<Polygon> chains =
        TraceTileChains(samples_, threshold, cx, cy, cx + tile, cy + tile, &closed);
    // Samples sit at the middle pixel of their step; then pixels → local units.
    const SpriteRenderer& r = *renderer_;
    const PixelImage& image = own_->pixels();
    Rect rect = r.LocalRect();
    float sx = rect.width / static_cast<float>(image.width);
    float sy = rect.height / static_cast<float>(image.height);
    // Points at the centre of the pixel that MarkChanged sampled: with a step of 4, sample 0 reads
    // pixel 2, whose centre is at 2.5, and sample 1 reads pixel 6, at 6.5.
    float s = static_cast<float>(step), half = static_cast<float>(step / 2) + 0.5f;
    Affine2 sampleToPixel{s, 0.0f, 0.0f, s, half, half};
    Affine2 pixelToPicture{sx, 0.0f, 0.0f, -sy, rect.x, rect.y + rect.height};
    Affine2 flip{r.flipX ? -1.0f : 1.0f, 0.0f, 0.0f, r.flipY ? -1.0f : 1.0f, 0.0f, 0.0f};
    Affine2 toLocal = flip * pixelToPicture * sampleToPixel;

    // The tile's edge colliders serve as a pool: chains refill them in order, and new ones are
    // added only when there are more chains than before.
    auto& colliders = tileColliders_[static_cast<size_t>(ty) * tilesX_ + tx];
    size_t used = 0;
    for (size_t i = 0; i < chains.size(); ++i) {
        Polygon simple = closed[i] ? SimplifyLoop(chains[i], colliderTolerance)
                                   : SimplifyChain(chains[i], colliderTolerance);
        if (simple.size() < 2) continue;
        // An edge is an open line, so a loop needs its first point again at the end, or a gap
        // would remain. It is added after simplifying, which works on the loop without the repeat.
        if (closed[i]) simple.push_back(simple.front());
        std::vector<Vec2> points = TransformPolygon(simple, toLocal);
        if (used == colliders.size()) {
            auto* edge = gameObject().AddComponent<EdgeCollider2D>();
            // Friction and bounciness are set only when an edge is created; reused edges keep what
            // they have.
            edge->SetFriction(friction);
            edge->SetBounciness(bounciness);
            colliders.push_back(edge);
        }
        if (EdgeCollider2D* edge = colliders[used].get()) edge->SetPoints(std::move(points));
        ++used;
    }
    // Surplus edges are emptied and kept for a later trace, and those already empty are left
    // untouched.
    for (size_t i = used; i < colliders.size(); ++i)
        if (EdgeCollider2D* edge = colliders[i].get(); edge && edge->pointCount() > 0)
            edge->SetPoints({});
}

// Walks the active, non-prototype roots and stamps the enabled components below them; the layer
// mask is checked in Stamp for each sprite's own object. Stamp only marks collider tiles, so no
// edge components are added during the walk.
int StampDestructibles(World& world, const StampParams& params) {
    int removed = 0;
    for (GameObject* root : world.roots()) {
        if (root->isPrototype() || !root->activeInHierarchy()) continue;
        for (DestructibleSprite* d : root->GetComponentsInChildren<DestructibleSprite>())
            if (d->isActiveAndEnabled()) removed += d->Stamp(params);
    }
    return removed;
}

}  // namespace eng
