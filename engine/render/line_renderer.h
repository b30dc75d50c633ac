// A polyline drawn in the world: ropes, drawn roads and connections between points.
#pragma once

#include <vector>

#include "engine/core/services.h"
#include "engine/render/line_mesh.h"
#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer, public IColorTarget {
  public:
    std::vector<Vec3> positions;
    /// Positions are world coordinates; otherwise local to the object.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Joins the last point back to the first.
    bool loop = false;
    /// Segments of each round end cap; 0 leaves the ends square.
    int capVertices = 0;

    static void Reflect(TypeBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }

    Color GetColor() const override { return startColor; }
    /// Tints the whole line (both ends).
    void SetColor(Color c) override { startColor = endColor = c; }

    /// The points in world coordinates.
    std::vector<Vec2> WorldPoints() const;
    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  private:
    LineMesh mesh_;
    std::vector<StripPoint> strip_;
};

}  // namespace eng
