// The outlines of the box, circle, polygon and edge colliders, mapped into their body's frame.
#include "engine/physics/shape_colliders_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/polygon_decomposition.h"

namespace eng {

// Turns each collider's local outline into pieces, which BuildPieces appends to out without
// clearing what is already there. The offset is added before toBody is applied, so it turns and
// scales with the shape. Setters store the new outline before calling OutlineChanged, so anything
// that call sets off reads the new values.
void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    OutlineChanged();
}

void BoxCollider2D::BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const {
    // The sign of a size is dropped: (2, -4) gives half extents 1 and 2, the same box as (2, 4).
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vec2 o = offset();
    ColliderPiece piece;
    piece.kind = ColliderPiece::Kind::Polygon;
    piece.count = 4;
    piece.points[0] = toBody.Apply(o + Vec2{-hx, -hy});
    piece.points[1] = toBody.Apply(o + Vec2{hx, -hy});
    piece.points[2] = toBody.Apply(o + Vec2{hx, hy});
    piece.points[3] = toBody.Apply(o + Vec2{-hx, hy});
    out.push_back(piece);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    OutlineChanged();
}

void CircleCollider2D::BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const {
    // A circle stays a circle: it takes the larger of the two axis scales.
    float scaleX = std::hypot(toBody.a, toBody.b), scaleY = std::hypot(toBody.c, toBody.d);
    ColliderPiece piece;
    piece.kind = ColliderPiece::Kind::Circle;
    piece.count = 1;
    piece.points[0] = toBody.Apply(offset());
    // With radius 0.5 and axis scales 2 and 3 the result is 1.5; a negative radius counts as
    // positive.
    piece.radius = std::fabs(radius_) * std::max(scaleX, scaleY);
    out.push_back(piece);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    OutlineChanged();
}

void PolygonCollider2D::BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const {
    // The split is redone only when the points differ from those it was made for. Offset and
    // toBody are applied afterwards, so changing them keeps the cache valid.
    if (cachedFor_ != points_) {
        // An affine map keeps convex pieces convex, so the split is made once in local space.
        convexCache_ = DecomposePolygon(points_, ColliderPiece::kMaxPoints);
        cachedFor_ = points_;
    }
    Vec2 o = offset();
    for (const auto& convex : convexCache_) {
        ColliderPiece piece;
        piece.kind = ColliderPiece::Kind::Polygon;
        // Bounded by the fixed size of the piece's point array, which the loop below writes into.
        piece.count = static_cast<int>(std::min(convex.size(), piece.points.size()));
        for (int i = 0; i < piece.count; ++i)
            piece.points[static_cast<size_t>(i)] = toBody.Apply(o + convex[static_cast<size_t>(i)]);
        out.push_back(piece);
    }
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    OutlineChanged();
}

void EdgeCollider2D::BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const {
    Vec2 o = offset();
    // Each point is joined to the one before it, so three points give two edges and the chain
    // stays open unless the last point repeats the first. Starting at 1 means that zero or one
    // point gives no piece.
    for (size_t i = 1; i < points_.size(); ++i) {
        ColliderPiece piece;
        piece.kind = ColliderPiece::Kind::Edge;
        piece.count = 2;
        piece.points[0] = toBody.Apply(o + points_[i - 1]);
        piece.points[1] = toBody.Apply(o + points_[i]);
        out.push_back(piece);
    }
}

}  // namespace eng
