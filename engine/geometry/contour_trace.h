// Outlines of the solid part of a sampled field (a picture's alpha), by marching squares:
// closed loops around the whole field, or the open chains that cross one tile of it.
// Coordinates are in samples: sample (x, y) sits at (x, y), y growing with the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/geometry/polygon.h"

namespace eng {

/// A grid of values in 0..1 (alpha), row by row. Outside the grid the field is empty.
struct SampleGrid {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

struct TracedOutline {
    Polygon points;
    /// Holes run the other way round from outer outlines and say so here.
    bool hole = false;
};

/// Every closed outline of the region where the field is at least `threshold`, with the
/// edge placed between samples by interpolation. Largest first (by area).
std::vector<TracedOutline> TraceOutlines(const SampleGrid& grid, float threshold);

/// The pieces of outline inside the cells [x0, x1) × [y0, y1) (cell (x, y) spans samples x..x+1
/// and y..y+1; cells reach one sample beyond the grid so that outlines close). Chains that
/// leave the tile end exactly on its border, where the neighbouring tile's chains begin, so
/// tiles can be traced one at a time. Each chain keeps the solid side on the same hand.
std::vector<Polygon> TraceTileChains(const SampleGrid& grid, float threshold, int x0, int y0,
                                     int x1, int y1, std::vector<bool>* closed = nullptr);

/// Douglas–Peucker: keeps the corners that stray more than `tolerance` from the line through
/// their neighbours. Closed loops keep at least three corners; chains keep both ends.
Polygon SimplifyLoop(const Polygon& loop, float tolerance);
Polygon SimplifyChain(const Polygon& chain, float tolerance);
/// Simplifies with a growing tolerance until at most `maxPoints` corners are left.
Polygon SimplifyLoopTo(const Polygon& loop, float tolerance, size_t maxPoints);

}  // namespace eng
