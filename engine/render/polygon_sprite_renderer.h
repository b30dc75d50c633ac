// Draws a sprite's picture inside a polygon: textured triangles whose texture coordinates come
// from one fixed mapping of the object's local space onto the picture, so a piece cut from a
// sprite shows exactly the part of the picture it covered, unstretched.
#pragma once

#include <vector>

#include "engine/core/services.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class PolygonSpriteRenderer : public Renderer, public IColorTarget {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    /// The outline in local units; any simple polygon.
    std::vector<Vec2> points;
    /// Texture coordinates (0..1, v down) of local (0, 0), and their change per local unit
    /// along x and along y.
    Vec2 uvOrigin{0.5f, 0.5f};
    Vec2 uvAxisX{1.0f, 0.0f};
    Vec2 uvAxisY{0.0f, -1.0f};

    static void Reflect(TypeBuilder<PolygonSpriteRenderer>& t);

    /// Maps the picture onto the local rectangle `rect` (x left, y bottom) as a SpriteRenderer
    /// draws it, mirrored when asked.
    void SetPicture(Rect rect, bool flipX = false, bool flipY = false);
    /// The local → texture mapping as one affine.
    Affine2 uvMap() const;
    void SetUvMap(const Affine2& map);
    Vec2 UvAt(Vec2 local) const { return uvMap().Apply(local); }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  private:
    void Triangulate() const;

    mutable std::vector<Vec2> triangles_;  // three corners a triangle, local units
    mutable std::vector<Vec2> triangulatedFor_;
    std::vector<RenderVertex> vertexScratch_;
    std::vector<int> indexScratch_;
};

/// The local → texture mapping that draws `rect` with the whole picture (flips mirror it
/// about the local origin, as SpriteRenderer does).
Affine2 PictureUvMap(Rect rect, bool flipX, bool flipY);

}  // namespace eng
