// StrokeCollider2D: the stroke's pieces mapped into the body's frame.
#include "engine/drawing/stroke_collider_2d.h"

#include <cmath>

#include "engine/geometry/stroke_shape.h"

namespace eng {

// Cuts a stroke into circles and polygons and gives them out in the body's frame. SetStroke
// replaces the path and widths and then reports the change through OutlineChanged. BuildPieces
// works everything out afresh from the stored fields on each call, so no derived shape is kept
// here that could go stale.
void StrokeCollider2D::Reflect(TypeBuilder<StrokeCollider2D>& t) {
    Collider2D::Reflect(t);
    t.Field("points", &StrokeCollider2D::points_)
        .Field("startWidth", &StrokeCollider2D::startWidth_)
        .Field("endWidth", &StrokeCollider2D::endWidth_)
        .Field("roundEnds", &StrokeCollider2D::roundEnds_);
}

void StrokeCollider2D::SetStroke(std::vector<Vec2> points, float startWidth, float endWidth) {
    points_ = std::move(points);
    startWidth_ = startWidth;
    endWidth_ = endWidth;
    OutlineChanged();
}

void StrokeCollider2D::BuildPieces(const Affine2& toBody, std::vector<ColliderPiece>& out) const {
    Vec2 o = offset();
    // A circle has one radius, so it takes the larger of the two axis scales: with a = 2 and d = 1
    // and no skew, a radius of 0.05 becomes 0.1.
    float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
    for (const StrokePiece& p : StrokePieces(points_, startWidth_, endWidth_, roundEnds_)) {
        ColliderPiece piece;
        if (p.circle) {
            piece.kind = ColliderPiece::Kind::Circle;
            piece.count = 1;
            piece.points[0] = toBody.Apply(o + p.centre);
            piece.radius = p.radius * scale;
        } else {
            piece.kind = ColliderPiece::Kind::Polygon;
            piece.count = static_cast<int>(std::min(p.polygon.size(), piece.points.size()));
            for (int i = 0; i < piece.count; ++i)
                piece.points[static_cast<size_t>(i)] =
                    toBody.Apply(o + p.polygon[static_cast<size_t>(i)]);
        }
        out.push_back(piece);
    }
}

}  // namespace eng
