// The concrete colliders: box, circle, polygon (any simple outline) and edge chain. Their
// sizes are in the object's local units and follow the transform's scale.
#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
  public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t) {
        Collider2D::Reflect(t);
        t.Field("size", &BoxCollider2D::size_);
    }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const override;

  private:
    Vec2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
  public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t) {
        Collider2D::Reflect(t);
        t.Field("radius", &CircleCollider2D::radius_);
    }
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const override;

  private:
    float radius_ = 0.5f;
};

/// A closed outline of any simple shape; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
  public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t) {
        Collider2D::Reflect(t);
        t.Field("points", &PolygonCollider2D::points_);
    }
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }

  protected:
    void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The convex split depends only on the points, so it is kept between rebuilds.
    mutable std::vector<std::vector<Vec2>> convexCache_;
    mutable std::vector<Vec2> cachedFor_;
};

/// An open chain of segments, solid from both sides (ground lines, drawn strokes).
class EdgeCollider2D : public Collider2D {
  public:
    static void Reflect(TypeBuilder<EdgeCollider2D>& t) {
        Collider2D::Reflect(t);
        t.Field("points", &EdgeCollider2D::points_);
    }
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }

  protected:
    void BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace eng
