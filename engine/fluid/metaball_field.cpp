// Summing, smoothing and outlining the metaball field.
#include "engine/fluid/metaball_field.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/polygon.h"

namespace eng {

namespace {

using Piece = std::vector<Vec2>;

/// Keeps the part of convex `in` on the left of a→b (`left`) or on its right.
Piece ClipHalfPlane(const Piece& in, Vec2 a, Vec2 b, bool left) {
    Piece out;
    const size_t n = in.size();
    if (n == 0) return out;
    Vec2 along = b - a;
    // Signed distance from the line, scaled by its length: positive on the kept side, whichever
    // side that is. A point exactly on the line gives 0 and is kept for both values of `left`, so
    // the two halves of a cut share their border.
    auto side = [&](Vec2 p) {
        float s = Vec2::Cross(along, p - a);
        return left ? s : -s;
    };
    for (size_t k = 0; k < n; ++k) {
        Vec2 p = in[k], q = in[(k + 1) % n];
        float sp = side(p), sq = side(q);
        if (sp >= 0.0f) out.push_back(p);
        // The signs differ here, so sp - sq cannot be 0. With sp = 3 and sq = -1 the cut lies 3 /
        // 4 of the way from p to q.
        if ((sp >= 0.0f) != (sq >= 0.0f)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return out;
}

void AddFan(const Piece& piece, FluidMesh& out) {
    if (piece.size() < 3) return;
    // Indices count from the points already in `out`, so many pieces can share one mesh: a
    // four-point piece added after 10 points gives the triangles 10, 11, 12 and 10, 12, 13. A fan
    // from the first point covers the piece only because it is convex.
    const int base = static_cast<int>(out.points.size());
    out.points.insert(out.points.end(), piece.begin(), piece.end());
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
        out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
}

void AddQuad(Vec2 bottomLeft, Vec2 topRight, FluidMesh& out) {
    AddFan({bottomLeft, {topRight.x, bottomLeft.y}, topRight, {bottomLeft.x, topRight.y}}, out);
}

/// `from` less the convex `hole`, as convex pieces: each edge of the hole cuts off what lies
/// beyond it, and what is left inside every edge is the hole itself.
void Subtract(const std::vector<Piece>& from, const Piece& hole, std::vector<Piece>& out) {
    for (const Piece& piece : from) {
        Piece rest = piece;
        // The hole must run counter-clockwise, so that its inside is on the left of every edge.
        // Each edge takes its share from what the earlier edges left over, which keeps the pieces
        // from overlapping.
        for (size_t k = 0; k < hole.size() && rest.size() >= 3; ++k) {
            Vec2 a = hole[k], b = hole[(k + 1) % hole.size()];
            Piece beyond = ClipHalfPlane(rest, a, b, false);
            // The area test drops slivers left where an edge of the hole runs along an edge of the
            // piece. It is signed, so pieces must be counter-clockwise to survive it.
            if (beyond.size() >= 3 && SignedArea(beyond) > 1e-9f) out.push_back(std::move(beyond));
            rest = ClipHalfPlane(rest, a, b, true);
        }
    }
}

}  // namespace

float FluidMesh::Area() const {
    float sum = 0.0f;
    // Written as t + 2 < size because size() - 2 would wrap round on an empty mesh.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec2 a = points[static_cast<size_t>(indices[t])];
        Vec2 b = points[static_cast<size_t>(indices[t + 1])];
        Vec2 c = points[static_cast<size_t>(indices[t + 2])];
        // The absolute value makes winding irrelevant; triangles that overlap are counted twice.
        sum += std::abs(Vec2::Cross(b - a, c - a)) * 0.5f;
    }
    return sum;
}

void MetaballField::Reset(Rect area, float cellSize) {
    // Keeps the divisions by cell_ below and in Splat and Sample away from zero.
    cell_ = std::max(cellSize, 1e-4f);
    const float widest = std::max(area.width, area.height);
    // An area 100 wide with cells of 0.04 would need about 2501 nodes, so the cell grows to 100 /
    // 511, roughly 0.196.
    if (widest / cell_ + 1.0f > static_cast<float>(kMaxNodesPerSide))
        cell_ = widest / static_cast<float>(kMaxNodesPerSide - 1);
    // One node more than there are cells, rounded up so that the grid reaches the far edge: width
    // 1 with cells of 0.3 gives 4 cells and 5 nodes. Two nodes is the least that forms a cell,
    // even for an empty area.
    columns_ = std::max(2, static_cast<int>(std::ceil(area.width / cell_)) + 1);
    rows_ = std::max(2, static_cast<int>(std::ceil(area.height / cell_)) + 1);
    origin_ = {area.x, area.y};
    values_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0.0f);
}

void MetaballField::Splat(Vec2 center, float radius, float weight) {
    if (radius <= 0.0f || values_.empty()) return;
    const float inv = 1.0f / cell_;
    // Rounding inwards visits just the nodes within reach: with origin 0, cell 0.5, centre 1.2 and
    // radius 0.6, nodes 2 to 3. A droplet wholly off the grid leaves the range empty.
    const int i0 = std::max(0, static_cast<int>(std::ceil((center.x - radius - origin_.x) * inv)));
    const int i1 =
        std::min(columns_ - 1, static_cast<int>(std::floor((center.x + radius - origin_.x) * inv)));
    const int j0 = std::max(0, static_cast<int>(std::ceil((center.y - radius - origin_.y) * inv)));
    const int j1 =
        std::min(rows_ - 1, static_cast<int>(std::floor((center.y + radius - origin_.y) * inv)));
    const float invR2 = 1.0f / (radius * radius);
    for (int j = j0; j <= j1; ++j) {
        const float dy = origin_.y + static_cast<float>(j) * cell_ - center.y;
        float* row = &values_[static_cast<size_t>(j) * static_cast<size_t>(columns_)];
        for (int i = i0; i <= i1; ++i) {
            const float dx = origin_.x + static_cast<float>(i) * cell_ - center.x;
            const float t = 1.0f - (dx * dx + dy * dy) * invR2;
            // The test matters because squaring a negative t would add to nodes in the corners of
            // the square, beyond the radius. At half the radius t is 0.75 and the node gains
            // 0.5625 of the weight.
            if (t > 0.0f) row[i] += weight * t * t;
        }
    }
}

void MetaballField::Smooth() {
    if (values_.empty()) return;
    // The x pass writes to scratch_ and the y pass reads it back, so neither pass reads a value it
    // has already blurred.
    scratch_.resize(values_.size());
    const size_t w = static_cast<size_t>(columns_);
    for (int j = 0; j < rows_; ++j) {
        const float* in = &values_[static_cast<size_t>(j) * w];
        float* out = &scratch_[static_cast<size_t>(j) * w];
        for (int i = 0; i < columns_; ++i) {
            // Neighbours beyond the grid count as 0, so values at the border sink. A lone 1 away
            // from the border becomes 0.25, 0.5, 0.25 along x and ends as 0.25 at its own node
            // after both passes.
            float left = i > 0 ? in[i - 1] : 0.0f;
            float right = i + 1 < columns_ ? in[i + 1] : 0.0f;
            out[i] = (left + 2.0f * in[i] + right) * 0.25f;
        }
    }
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            size_t at = static_cast<size_t>(j) * w + static_cast<size_t>(i);
            float below = j > 0 ? scratch_[at - w] : 0.0f;
            float above = j + 1 < rows_ ? scratch_[at + w] : 0.0f;
            values_[at] = (below + 2.0f * scratch_[at] + above) * 0.25f;
        }
}

float MetaballField::At(int i, int j) const {
    if (i < 0 || j < 0 || i >= columns_ || j >= rows_) return 0.0f;
    return values_[static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i)];
}

float MetaballField::Sample(Vec2 point) const {
    const float fx = (point.x - origin_.x) / cell_, fy = (point.y - origin_.y) / cell_;
    // Floor, not a plain cast, keeps the fraction in range left of or below the origin: -0.3 gives
    // cell -1 and fraction 0.7.
    const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(i), ty = fy - static_cast<float>(j);
    const float bottom = mathf::Lerp(At(i, j), At(i + 1, j), tx);
    const float top = mathf::Lerp(At(i, j + 1), At(i + 1, j + 1), tx);
    return mathf::Lerp(bottom, top, ty);
}

bool MetaballField::CellAllAbove(int i, int j, float threshold) const {
    return At(i, j) >= threshold && At(i + 1, j) >= threshold && At(i + 1, j + 1) >= threshold &&
           At(i, j + 1) >= threshold;
}

void MetaballField::CellPieces(int i, int j, float threshold, std::vector<Piece>& pieces) const {
    // Corners counter-clockwise from the bottom left.
    const Vec2 corner[4] = {NodePosition(i, j), NodePosition(i + 1, j), NodePosition(i + 1, j + 1),
                            NodePosition(i, j + 1)};
    const float value[4] = {At(i, j), At(i + 1, j), At(i + 1, j + 1), At(i, j + 1)};
    bool in[4] = {};
    int inside = 0;
    for (int k = 0; k < 4; ++k) inside += (in[k] = value[k] >= threshold) ? 1 : 0;
    if (inside == 0) return;
    auto crossing = [&](int a, int b) {
        // Called only for edges with one end in and one out, so the values differ and t stays
        // within the edge: 0.2 to 0.8 at threshold 0.5 crosses halfway.
        float t = (threshold - value[a]) / (value[b] - value[a]);
        return corner[a] + (corner[b] - corner[a]) * t;
    };
    // Opposite corners in and the others out: the centre decides whether they join.
    const bool saddle = inside == 2 && in[0] == in[2];
    const float centre = (value[0] + value[1] + value[2] + value[3]) * 0.25f;
    // With corners 1, 0, 1, 0 the centre is 0.5: threshold 0.6 gives two separate triangles, while
    // 0.4 falls through to the walk below and gives one six-sided piece.
    if (saddle && centre < threshold) {
        for (int k = 0; k < 4; ++k)
            if (in[k])
                pieces.push_back({corner[k], crossing(k, (k + 1) % 4), crossing((k + 3) % 4, k)});
        return;
    }
    Piece piece;
    // Points are added in order along the cell's border, so the piece is convex and
    // counter-clockwise, as AddFan and Subtract need. One corner inside gives a triangle, three
    // give a pentagon.
    for (int k = 0; k < 4; ++k) {
        int next = (k + 1) % 4;
        if (in[k]) piece.push_back(corner[k]);
        if (in[k] != in[next]) piece.push_back(crossing(k, next));
    }
    pieces.push_back(std::move(piece));
}

void MetaballField::Fill(float threshold, FluidMesh& out) const {
    std::vector<Piece> pieces;
    for (int j = 0; j + 1 < rows_; ++j) {
        int runStart = -1;  // whole cells inside are joined into one quad per run
        for (int i = 0; i + 1 < columns_; ++i) {
            if (CellAllAbove(i, j, threshold)) {
                if (runStart < 0) runStart = i;
                continue;
            }
            if (runStart >= 0) {
                // Cell i is not part of the run, so the quad stops at its left side.
                AddQuad(NodePosition(runStart, j), NodePosition(i, j + 1), out);
                runStart = -1;
            }
            pieces.clear();
            CellPieces(i, j, threshold, pieces);
            for (const Piece& p : pieces) AddFan(p, out);
        }
        // A run that reaches the last column has no later cell to end it.
        if (runStart >= 0)
            AddQuad(NodePosition(runStart, j), NodePosition(columns_ - 1, j + 1), out);
    }
}

void MetaballField::Band(float outer, float inner, FluidMesh& out) const {
    std::vector<Piece> ring, holes, cut;
    for (int j = 0; j + 1 < rows_; ++j) {
        int runStart = -1;  // whole cells inside the band, joined as in Fill
        for (int i = 0; i + 1 < columns_; ++i) {
            const bool wholeBand = CellAllAbove(i, j, outer) && At(i, j) < inner &&
                                   At(i + 1, j) < inner && At(i + 1, j + 1) < inner &&
                                   At(i, j + 1) < inner;
            if (wholeBand) {
                if (runStart < 0) runStart = i;
                continue;
            }
            if (runStart >= 0) {
                AddQuad(NodePosition(runStart, j), NodePosition(i, j + 1), out);
                runStart = -1;
            }
            // Such a cell belongs wholly to Fill(inner).
            if (CellAllAbove(i, j, inner)) continue;
            ring.clear();
            CellPieces(i, j, outer, ring);
            if (ring.empty()) continue;
            holes.clear();
            CellPieces(i, j, inner, holes);
            // A saddle can give two holes, so the second is cut from what the first left. With no
            // hole the ring goes out whole. The holes come from the same CellPieces call that
            // Fill(inner) makes, so both meshes follow the same outline.
            for (const Piece& hole : holes) {
                cut.clear();
                Subtract(ring, hole, cut);
                ring.swap(cut);
            }
            for (const Piece& p : ring) AddFan(p, out);
        }
        if (runStart >= 0)
            AddQuad(NodePosition(runStart, j), NodePosition(columns_ - 1, j + 1), out);
    }
}

}  // namespace eng
