// Marching squares. Each cell walks its four edges in one turning order; a crossing from
// outside to inside there is paired with the next crossing back out, and each crossing is an
// exit of one cell and the entry of its neighbour, so the pairs link into chains and loops.
#include "engine/geometry/contour_trace.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {
namespace {

class EdgeIndex {
  public:
    explicit EdgeIndex(const SampleGrid& grid) : w_(grid.width), h_(grid.height) {}
    /// The edge from sample (x, y) to (x + 1, y).
    int64_t Horizontal(int x, int y) const {
        return static_cast<int64_t>(y + 1) * (w_ + 1) + (x + 1);
    }
    /// The edge from sample (x, y) to (x, y + 1).
    int64_t Vertical(int x, int y) const {
        return horizontalCount() + static_cast<int64_t>(y + 1) * (w_ + 2) + (x + 1);
    }
    bool IsHorizontal(int64_t id) const { return id < horizontalCount(); }
    /// The first sample of an edge.
    void Start(int64_t id, int& x, int& y) const {
        if (IsHorizontal(id)) {
            x = static_cast<int>(id % (w_ + 1)) - 1;
            y = static_cast<int>(id / (w_ + 1)) - 1;
        } else {
            int64_t v = id - horizontalCount();
            x = static_cast<int>(v % (w_ + 2)) - 1;
            y = static_cast<int>(v / (w_ + 2)) - 1;
        }
    }

  private:
    int64_t horizontalCount() const { return static_cast<int64_t>(w_ + 1) * (h_ + 2); }
    int w_, h_;
};

/// Where the field crosses the threshold along an edge, always measured from the edge's first
/// sample so that the two cells sharing it agree to the last bit.
Vec2 CrossingPoint(const SampleGrid& grid, const EdgeIndex& edges, int64_t id, float threshold) {
    int x = 0, y = 0;
    edges.Start(id, x, y);
    bool horizontal = edges.IsHorizontal(id);
    int x1 = horizontal ? x + 1 : x, y1 = horizontal ? y : y + 1;
    float v0 = grid.At(x, y), v1 = grid.At(x1, y1);
    float t = v1 != v0 ? std::clamp((threshold - v0) / (v1 - v0), 0.0f, 1.0f) : 0.5f;
    return {static_cast<float>(x) + (horizontal ? t : 0.0f),
            static_cast<float>(y) + (horizontal ? 0.0f : t)};
}

struct Link {
    int64_t from = 0;
    int64_t to = 0;
};

std::vector<Link> CellLinks(const SampleGrid& grid, float threshold, int x0, int y0, int x1, int y1,
                            const EdgeIndex& edges) {
    std::vector<Link> links;
    x0 = std::max(x0, -1);
    y0 = std::max(y0, -1);
    x1 = std::min(x1, grid.width);
    y1 = std::min(y1, grid.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int cx[4] = {x, x + 1, x + 1, x};
            const int cy[4] = {y, y, y + 1, y + 1};
            bool in[4];
            for (int k = 0; k < 4; ++k) in[k] = grid.At(cx[k], cy[k]) >= threshold;
            if (in[0] == in[1] && in[1] == in[2] && in[2] == in[3]) continue;
            const int64_t edge[4] = {edges.Horizontal(x, y), edges.Vertical(x + 1, y),
                                     edges.Horizontal(x, y + 1), edges.Vertical(x, y)};
            int64_t crossing[4];
            bool entering[4];
            int count = 0;
            for (int k = 0; k < 4; ++k) {
                if (in[k] == in[(k + 1) % 4]) continue;
                crossing[count] = edge[k];
                entering[count] = !in[k];
                ++count;
            }
            for (int i = 0; i < count; ++i)
                if (entering[i]) links.push_back({crossing[i], crossing[(i + 1) % count]});
        }
    }
    return links;
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-12f) return Vec2::Distance(p, a);
    return std::fabs(Vec2::Cross(d, p - a)) / len;
}

void Reduce(const Polygon& points, size_t first, size_t last, float tolerance,
            std::vector<bool>& keep) {
    // Iterative, so that long outlines cannot exhaust the stack.
    std::vector<std::pair<size_t, size_t>> stack{{first, last}};
    while (!stack.empty()) {
        auto [i, j] = stack.back();
        stack.pop_back();
        if (j <= i + 1) continue;
        float worst = -1.0f;
        size_t at = i;
        for (size_t k = i + 1; k < j; ++k) {
            float d = DistanceToLine(points[k], points[i], points[j]);
            if (d > worst) {
                worst = d;
                at = k;
            }
        }
        if (worst > tolerance) {
            keep[at] = true;
            stack.push_back({i, at});
            stack.push_back({at, j});
        }
    }
}

}  // namespace

std::vector<Polygon> TraceTileChains(const SampleGrid& grid, float threshold, int x0, int y0,
                                     int x1, int y1, std::vector<bool>* closed) {
    EdgeIndex edges(grid);
    std::vector<Link> links = CellLinks(grid, threshold, x0, y0, x1, y1, edges);
    std::unordered_map<int64_t, size_t> byStart;
    std::unordered_map<int64_t, bool> isEnd;
    byStart.reserve(links.size() * 2);
    for (size_t i = 0; i < links.size(); ++i) {
        byStart[links[i].from] = i;
        isEnd[links[i].to] = true;
    }
    std::vector<bool> used(links.size(), false);
    std::vector<Polygon> out;
    if (closed) closed->clear();
    auto follow = [&](size_t start, bool loop) {
        Polygon chain;
        size_t i = start;
        chain.push_back(CrossingPoint(grid, edges, links[i].from, threshold));
        while (!used[i]) {
            used[i] = true;
            int64_t to = links[i].to;
            auto it = byStart.find(to);
            if (it == byStart.end()) {
                chain.push_back(CrossingPoint(grid, edges, to, threshold));
                break;
            }
            i = it->second;
            if (!(loop && used[i])) chain.push_back(CrossingPoint(grid, edges, to, threshold));
        }
        out.push_back(std::move(chain));
        if (closed) closed->push_back(loop);
    };
    // Open chains start where nothing inside the tile leads in; the rest are loops.
    for (size_t i = 0; i < links.size(); ++i)
        if (!used[i] && !isEnd.count(links[i].from)) follow(i, false);
    for (size_t i = 0; i < links.size(); ++i)
        if (!used[i]) follow(i, true);
    return out;
}

std::vector<TracedOutline> TraceOutlines(const SampleGrid& grid, float threshold) {
    std::vector<TracedOutline> out;
    if (grid.width <= 0 || grid.height <= 0) return out;
    std::vector<Polygon> loops = TraceTileChains(grid, threshold, -1, -1, grid.width, grid.height);
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < loops.size(); ++i)
        if (loops[i].size() >= 3) order.push_back({SignedArea(loops[i]), i});
    if (order.empty()) return out;
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        return std::fabs(x.first) > std::fabs(y.first);
    });
    // The largest outline is always an outer one: the field is empty beyond the grid.
    bool outerPositive = order.front().first > 0.0f;
    for (auto& [area, index] : order)
        out.push_back({std::move(loops[index]), (area > 0.0f) != outerPositive});
    return out;
}

Polygon SimplifyChain(const Polygon& chain, float tolerance) {
    if (chain.size() <= 2) return chain;
    std::vector<bool> keep(chain.size(), false);
    keep.front() = keep.back() = true;
    Reduce(chain, 0, chain.size() - 1, tolerance, keep);
    Polygon out;
    for (size_t i = 0; i < chain.size(); ++i)
        if (keep[i]) out.push_back(chain[i]);
    return out;
}

Polygon SimplifyLoop(const Polygon& loop, float tolerance) {
    size_t n = loop.size();
    if (n <= 3) return loop;
    // Split at the first corner and the corner farthest from it, then reduce both halves.
    size_t far = 0;
    float best = -1.0f;
    for (size_t i = 1; i < n; ++i) {
        float d = (loop[i] - loop[0]).SqrLength();
        if (d > best) {
            best = d;
            far = i;
        }
    }
    Polygon closedLoop = loop;
    closedLoop.push_back(loop[0]);
    std::vector<bool> keep(closedLoop.size(), false);
    keep[0] = keep[far] = keep.back() = true;
    Reduce(closedLoop, 0, far, tolerance, keep);
    Reduce(closedLoop, far, closedLoop.size() - 1, tolerance, keep);
    Polygon out;
    for (size_t i = 0; i + 1 < closedLoop.size(); ++i)
        if (keep[i]) out.push_back(closedLoop[i]);
    if (out.size() < 3) return Polygon{loop[0], loop[far], loop[((far + n) / 2) % n]};
    return out;
}

Polygon SimplifyLoopTo(const Polygon& loop, float tolerance, size_t maxPoints) {
    Polygon out = SimplifyLoop(loop, tolerance);
    float t = std::max(tolerance, 1e-4f);
    while (out.size() > std::max<size_t>(maxPoints, 3)) {
        t *= 1.5f;
        out = SimplifyLoop(loop, t);
    }
    return out;
}

}  // namespace eng
