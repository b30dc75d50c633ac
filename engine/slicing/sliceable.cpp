// Sliceable: the outline in local units, from whichever renderer shows the sprite.
#include "engine/slicing/sliceable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/polygon_sprite_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sprite_outline.h"

namespace eng {
namespace {

// Finds the polygons a stroke cuts, in the object's local units, and keeps them until their inputs
// change. LocalOutlines does the work from Picture and LocalToUv, either taking given points or
// mapping the sprite's outline through the renderer's stretch and mirroring. Awake builds
// colliders from the result and WorldArea sums it. SameMap compares exactly, so even a tiny change
// of the mapping causes a recompute.
bool SameMap(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void Sliceable::Reflect(TypeBuilder<Sliceable>& t) {
    t.Field("outline", &Sliceable::outline)
        .Field("points", &Sliceable::points)
        .Field("alphaThreshold", &Sliceable::alphaThreshold)
        .Field("simplifyTolerance", &Sliceable::simplifyTolerance)
        .Field("maxOutlinePoints", &Sliceable::maxOutlinePoints)
        .Field("density", &Sliceable::density)
        .Field("minPieceArea", &Sliceable::minPieceArea)
        .Field("copyComponents", &Sliceable::copyComponents)
        .Field("addCollider", &Sliceable::addCollider)
        .Field("onSliced", &Sliceable::onSliced)
        .Field("generation", &Sliceable::generation);
}

void Sliceable::Awake() {
    // A collider of whatever kind already on the object wins, and nothing is added.
    if (!addCollider || GetComponent<Collider2D>()) return;
    const std::vector<Polygon>& outlines = LocalOutlines();
    if (outlines.empty()) return;
    // Islands past the first get colliders of their own on the same object.
    for (const Polygon& p : outlines) {
        auto* collider = gameObject().AddComponent<PolygonCollider2D>();
        collider->SetDensity(density);
        collider->SetPoints(p);
    }
}

SpritePtr Sliceable::Picture() const {
    // With both renderers present the SpriteRenderer wins. LocalToUv tests them in the same order,
    // and must, or the picture and its mapping would come from different renderers.
    if (auto* sr = GetComponent<SpriteRenderer>()) return sr->sprite;
    if (auto* pr = GetComponent<PolygonSpriteRenderer>()) return pr->sprite;
    return nullptr;
}

Affine2 Sliceable::LocalToUv() const {
    if (auto* sr = GetComponent<SpriteRenderer>())
        return PictureUvMap(sr->LocalRect(), sr->flipX, sr->flipY);
    if (auto* pr = GetComponent<PolygonSpriteRenderer>()) return pr->uvMap();
    return {};
}

const std::vector<Polygon>& Sliceable::LocalOutlines() {
    SpritePtr sprite = Picture();
    Affine2 uv = LocalToUv();
    // The outlined_ flag matters on the first call: an object without a sprite could otherwise
    // match the initial null pointer and pass for already computed. The returned reference is to
    // outlines_, whose contents are replaced at the next recompute.
    if (outlined_ && outlinedSprite_ == sprite.get() && SameMap(uv, outlinedUv_) &&
        outlinedKind_ == outline && outlinedPoints_ == points)
        return outlines_;
    outlined_ = true;
    outlinedSprite_ = sprite.get();
    outlinedUv_ = uv;
    outlinedKind_ = outline;
    outlinedPoints_ = points;
    outlines_.clear();

    auto* polygonRenderer = GetComponent<PolygonSpriteRenderer>();
    // Auto also takes this path when a PolygonSpriteRenderer is present, even with no points of
    // its own; the component's points go before the renderer's.
    bool usePoints = outline == SliceOutline::Points ||
                     (outline == SliceOutline::Auto && (!points.empty() || polygonRenderer));
    if (usePoints) {
        Polygon p = !points.empty()   ? points
                    : polygonRenderer ? polygonRenderer->points
                                      : Polygon{};
        // A negative signed area means clockwise: (0,0), (0,1), (1,0) gives -0.5 and is reversed.
        // Fewer than three points leave the result empty.
        if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
        if (p.size() >= 3) outlines_.push_back(std::move(p));
        return outlines_;
    }
    if (!sprite) return outlines_;
    OutlineSettings settings;
    settings.alphaThreshold = alphaThreshold;
    settings.tolerance = simplifyTolerance;
    settings.maxPoints = maxOutlinePoints;
    // Only the Alpha setting forces a trace of a vector shape; Auto and Shape let it give its
    // corners directly.
    std::vector<Polygon> own = SpriteOutline(sprite, settings, outline == SliceOutline::Alpha);
    // The outline is in the picture's own units; the renderer may stretch or mirror it. The
    // map from picture units to local units is the inverse of local → uv composed with the
    // picture's own picture → uv.
    Affine2 pictureToUv = PictureUvMap(sprite->LocalRect(), false, false);
    // Example: a picture 1 unit wide and centred, stretched to 3. Its right edge at 0.5 maps to u
    // 1, and the inverse of the shown mapping takes u 1 to local 1.5.
    Affine2 pictureToLocal = uv.Inverse() * pictureToUv;
    for (const Polygon& p : own) {
        Polygon local = TransformPolygon(p, pictureToLocal);
        // Mirroring on one axis reverses the winding, mirroring on both restores it, so the sign
        // is tested rather than the flip flags.
        if (SignedArea(local) < 0.0f) std::reverse(local.begin(), local.end());
        outlines_.push_back(std::move(local));
    }
    return outlines_;
}

float Sliceable::WorldArea() {
    // The determinant is the factor by which the transform scales areas: scale 2 by 3 turns 0.5
    // into 3. A mirrored object has a negative one, hence the absolute value.
    float scale = std::fabs(transform().localToWorld().Determinant());
    float area = 0.0f;
    for (const Polygon& p : LocalOutlines()) area += std::fabs(SignedArea(p));
    return area * scale;
}

}  // namespace eng
