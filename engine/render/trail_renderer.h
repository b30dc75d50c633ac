// A fading ribbon behind a moving object (a thrown ball, a swipe): points are dropped where
// the object passes and vanish after `time` seconds.
#pragma once

#include <deque>

#include "engine/render/line_mesh.h"
#include "engine/render/renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
  public:
    /// Seconds a point stays.
    float time = 0.5f;
    float startWidth = 0.2f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    /// A new point is added once the object moved this far (world units).
    float minVertexDistance = 0.05f;
    bool emitting = true;
    int capVertices = 0;

    static void Reflect(TypeBuilder<TrailRenderer>& t);

    /// Forgets every point (after a teleport, say).
    void Clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

  private:
    struct TrailPoint {
        Vec2 position;
        double born = 0.0;
    };
    std::deque<TrailPoint> points_;  // oldest first
    LineMesh mesh_;
    std::vector<StripPoint> strip_;
};

}  // namespace eng
