// A collider along a drawn stroke: quads along its segments, wedges in its bends and round
// ends (see stroke_shape.h), with the width running from start to end.
#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace eng {

class StrokeCollider2D : public Collider2D {
  public:
    static void Reflect(TypeBuilder<StrokeCollider2D>& t);

    const std::vector<Vec2>& points() const { return points_; }
    void SetStroke(std::vector<Vec2> points, float startWidth, float endWidth);
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }

  protected:
    void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const override;

  private:
    std::vector<Vec2> points_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    bool roundEnds_ = true;
};

}  // namespace eng
