// The field behind a liquid surface: every droplet's soft falloff summed on a coarse grid,
// smoothed, and turned into triangles where it passes a threshold (marching squares with
// the outline found between grid nodes), so that droplets close together merge into one
// body of water. It knows nothing of droplets or drawing: points and radii in, triangles out.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {

/// Triangles in world units, three indices each.
struct FluidMesh {
    std::vector<Vec2> points;
    std::vector<int> indices;

    void Clear() {
        points.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The area the triangles cover, in square world units.
    float Area() const;
};

class MetaballField {
  public:
    /// Grid nodes per side at most; a larger area gets larger cells.
    static constexpr int kMaxNodesPerSide = 512;

    /// Covers `area` with square cells of `cellSize` (grown when the area would need more
    /// than kMaxNodesPerSide nodes a side), every node 0.
    void Reset(Rect area, float cellSize);
    /// Adds a falloff of (1 - (d / radius)²)² around `center`, 1 at the centre and 0 from
    /// `radius` on: smooth, so that the outline of merging droplets is smooth too.
    void Splat(Vec2 center, float radius, float weight = 1.0f);
    /// A 1-2-1 blur along x and y: takes the corners of the coarse grid off the outline.
    void Smooth();

    /// The triangles covering where the field is at least `threshold`.
    void Fill(float threshold, FluidMesh& out) const;
    /// The triangles covering where the field is at least `outer` and below `inner`: the
    /// band around Fill(inner), so that the two never overlap (a see-through colour is not
    /// drawn twice).
    void Band(float outer, float inner, FluidMesh& out) const;

    /// The field at grid node (i, j), 0 outside the grid.
    float At(int i, int j) const;
    /// The field at a world point, interpolated between the nodes around it.
    float Sample(Vec2 point) const;

    int columns() const { return columns_; }  // nodes along x
    int rows() const { return rows_; }        // nodes along y
    float cellSize() const { return cell_; }
    Vec2 origin() const { return origin_; }
    Vec2 NodePosition(int i, int j) const {
        return {origin_.x + static_cast<float>(i) * cell_,
                origin_.y + static_cast<float>(j) * cell_};
    }

  private:
    /// Appends the convex pieces of cell (i, j) where the field is at least `threshold`
    /// (at most two, at a saddle) to `pieces`, each a run of points counter-clockwise.
    void CellPieces(int i, int j, float threshold, std::vector<std::vector<Vec2>>& pieces) const;
    bool CellAllAbove(int i, int j, float threshold) const;

    std::vector<float> values_;
    std::vector<float> scratch_;
    int columns_ = 0;
    int rows_ = 0;
    float cell_ = 1.0f;
    Vec2 origin_;
};

}  // namespace eng
