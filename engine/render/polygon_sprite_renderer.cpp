// Polygon sprite drawing: the outline is split into convex pieces once per change, each fanned
// into triangles; every corner takes its texture coordinate from the local → picture map.
#include "engine/render/polygon_sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/geometry/polygon.h"
#include "engine/geometry/polygon_decomposition.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void PolygonSpriteRenderer::Reflect(TypeBuilder<PolygonSpriteRenderer>& t) {
    Renderer::Reflect(t);
    t.Field("sprite", &PolygonSpriteRenderer::sprite)
        .Field("color", &PolygonSpriteRenderer::color)
        .Field("points", &PolygonSpriteRenderer::points)
        .Field("uvOrigin", &PolygonSpriteRenderer::uvOrigin)
        .Field("uvAxisX", &PolygonSpriteRenderer::uvAxisX)
        .Field("uvAxisY", &PolygonSpriteRenderer::uvAxisY)
        .Method("SetColor", &PolygonSpriteRenderer::SetColor);
}

Affine2 PictureUvMap(Rect rect, bool flipX, bool flipY) {
    if (!(rect.width != 0.0f) || !(rect.height != 0.0f)) return {};
    // Local point p is the picture point F p (F mirrors the flipped axes); the picture point q
    // has u = (q.x - left) / width and v = 1 - (q.y - bottom) / height.
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    Affine2 picture{
        1.0f / rect.width,          0.0f, 0.0f, -1.0f / rect.height, -rect.x / rect.width,
        1.0f + rect.y / rect.height};
    return picture * Affine2{fx, 0.0f, 0.0f, fy, 0.0f, 0.0f};
}

void PolygonSpriteRenderer::SetPicture(Rect rect, bool flipX, bool flipY) {
    SetUvMap(PictureUvMap(rect, flipX, flipY));
}

Affine2 PolygonSpriteRenderer::uvMap() const {
    return {uvAxisX.x, uvAxisX.y, uvAxisY.x, uvAxisY.y, uvOrigin.x, uvOrigin.y};
}

void PolygonSpriteRenderer::SetUvMap(const Affine2& map) {
    uvOrigin = {map.tx, map.ty};
    uvAxisX = {map.a, map.b};
    uvAxisY = {map.c, map.d};
}

void PolygonSpriteRenderer::Triangulate() const {
    if (triangulatedFor_ == points) return;
    triangulatedFor_ = points;
    triangles_.clear();
    for (const auto& convex : DecomposePolygon(points, 64))
        for (size_t i = 1; i + 1 < convex.size(); ++i) {
            triangles_.push_back(convex[0]);
            triangles_.push_back(convex[i]);
            triangles_.push_back(convex[i + 1]);
        }
}

bool PolygonSpriteRenderer::GetWorldBounds(Rect& bounds) const {
    if (points.empty()) return false;
    bounds = TransformedBounds(transform().localToWorld(), PolygonBounds(points));
    return true;
}

void PolygonSpriteRenderer::Draw(RenderContext& context) {
    if (!sprite || color.a <= 0.0f || points.size() < 3) return;
    const Texture* texture = sprite->GetTexture(context.backend);
    if (!texture) return;
    Triangulate();
    Affine2 toScreen = context.worldToScreen * transform().localToWorld();
    Affine2 uv = uvMap();
    vertexScratch_.clear();
    indexScratch_.clear();
    for (Vec2 p : triangles_) {
        indexScratch_.push_back(static_cast<int>(vertexScratch_.size()));
        vertexScratch_.push_back({toScreen.Apply(p), color, uv.Apply(p)});
    }
    context.backend.DrawTriangles(texture, vertexScratch_, indexScratch_);
}

}  // namespace eng
