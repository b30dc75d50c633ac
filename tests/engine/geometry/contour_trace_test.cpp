// Tracing outlines from sampled alpha: areas match the solid region, holes are told apart,
// tiles traced one by one join into the same outline, and simplification stays within its
// tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/geometry/contour_trace.h"

namespace {

using eng::Polygon;
using eng::SampleGrid;
using eng::Vec2;

// Samples made-up alpha fields at whole coordinates, row by row, so the value at (x, y) lands at
// index y * w + x, and hands them to the tracer with a threshold of 0.5. Results are judged by
// measures, not by point lists: absolute area for closed outlines, summed length for tile chains,
// and distance to the nearest edge for simplified shapes. Tests that build on discs know the
// expected outline because the field passes 0.5 exactly at the radius.
SampleGrid Field(int w, int h, const std::function<float(float, float)>& f) {
    SampleGrid g;
    g.width = w;
    g.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g.values.push_back(f(static_cast<float>(x), static_cast<float>(y)));
    return g;
}

float Disc(float x, float y, float cx, float cy, float r) {
    // A smooth edge, as anti-aliased pictures have.
    float d = std::hypot(x - cx, y - cy) - r;
    // The value is 1 from half a unit inside the circle, 0 from half a unit outside and 0.5 on it.
    // With r = 20, a sample 20.25 from the centre gives 0.25.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float Perimeter(const Polygon& p, bool closed) {
    float sum = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) sum += Vec2::Distance(p[i - 1], p[i]);
    // With two points the closing edge would count the same segment twice.
    if (closed && p.size() > 2) sum += Vec2::Distance(p.back(), p.front());
    return sum;
}

TEST(ContourTraceTest, DiscGivesOneOutlineOfItsArea) {
    SampleGrid g = Field(64, 64, [](float x, float y) { return Disc(x, y, 31.5f, 31.5f, 20.0f); });
    auto outlines = eng::TraceOutlines(g, 0.5f);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_FALSE(outlines[0].hole);
    // The absolute value leaves the winding open. One percent of about 1256.6 allows for the
    // outline being straight pieces between samples.
    EXPECT_NEAR(std::fabs(eng::SignedArea(outlines[0].points)), eng::kPi * 400.0f,
                0.01f * eng::kPi * 400.0f);
}

TEST(ContourTraceTest, FullGridOutlineRunsHalfwayToTheEmptyOutside) {
    // A value of 1 beside an outside of 0 crosses 0.5 midway. A cut corner loses a triangle with
    // legs of 0.5, which is 0.125, so the expected area is 59.5.
    SampleGrid g = Field(10, 6, [](float, float) { return 1.0f; });
    auto outlines = eng::TraceOutlines(g, 0.5f);
    ASSERT_EQ(outlines.size(), 1u);
    // A 10 x 6 box from -0.5 to 9.5 and 5.5, each corner cut by a half-sample diagonal.
    EXPECT_NEAR(std::fabs(eng::SignedArea(outlines[0].points)), 60.0f - 4 * 0.125f, 1e-4f);
}

TEST(ContourTraceTest, RingHasAHoleAndIslandsAreSeparate) {
    SampleGrid ring = Field(64, 64, [](float x, float y) {
        return Disc(x, y, 32, 32, 24) * (1.0f - Disc(x, y, 32, 32, 10));
    });
    auto outlines = eng::TraceOutlines(ring, 0.5f);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_FALSE(outlines[0].hole);
    EXPECT_TRUE(outlines[1].hole);
    // A hole winds against its outer outline, so the product of the signed areas is negative.
    EXPECT_LT(eng::SignedArea(outlines[0].points) * eng::SignedArea(outlines[1].points), 0.0f);

    SampleGrid two = Field(64, 32, [](float x, float y) {
        return std::max(Disc(x, y, 14, 16, 10), Disc(x, y, 48, 16, 8));
    });
    auto islands = eng::TraceOutlines(two, 0.5f);
    ASSERT_EQ(islands.size(), 2u);
    EXPECT_FALSE(islands[0].hole);
    EXPECT_FALSE(islands[1].hole);
    // Radii 10 and 8 give areas near 314 and 201; the larger island must come first.
    EXPECT_GT(std::fabs(eng::SignedArea(islands[0].points)),
              std::fabs(eng::SignedArea(islands[1].points)));
}

TEST(ContourTraceTest, NothingSolidTracesNothing) {
    EXPECT_TRUE(eng::TraceOutlines(Field(8, 8, [](float, float) { return 0.2f; }), 0.5f).empty());
    EXPECT_TRUE(eng::TraceOutlines(SampleGrid{}, 0.5f).empty());
}

TEST(ContourTraceTest, TilesTracedApartJoinIntoTheWholeOutline) {
    SampleGrid g = Field(40, 40, [](float x, float y) { return Disc(x, y, 19, 21, 13); });
    float whole = Perimeter(eng::TraceOutlines(g, 0.5f)[0].points, true);
    float tiled = 0.0f;
    int openEnds = 0;
    // Starting at -1 takes in the half-sample margin outside the grid. The tiles start at -1, 15
    // and 31, and the disc, spanning x 6 to 32 and y 8 to 34, crosses the borders between them.
    for (int ty = -1; ty < 40; ty += 16)
        for (int tx = -1; tx < 40; tx += 16) {
            std::vector<bool> closed;
            auto chains = eng::TraceTileChains(g, 0.5f, tx, ty, tx + 16, ty + 16, &closed);
            for (size_t i = 0; i < chains.size(); ++i) {
                // Closing an open chain would add a line across the tile that is no part of the
                // outline.
                tiled += Perimeter(chains[i], closed[i]);
                if (closed[i]) continue;
                // An open chain ends on its tile's border.
                for (Vec2 end : {chains[i].front(), chains[i].back()}) {
                    bool onBorder = std::fabs(end.x - static_cast<float>(tx)) < 1e-4f ||
                                    std::fabs(end.x - static_cast<float>(tx + 16)) < 1e-4f ||
                                    std::fabs(end.y - static_cast<float>(ty)) < 1e-4f ||
                                    std::fabs(end.y - static_cast<float>(ty + 16)) < 1e-4f;
                    EXPECT_TRUE(onBorder) << end.x << ", " << end.y;
                    ++openEnds;
                }
            }
        }
    // Without this, the border check could pass by having had no open chain to look at.
    EXPECT_GT(openEnds, 0);
    EXPECT_NEAR(tiled, whole, 1e-3f * whole);
}

float DistanceToOutline(Vec2 p, const Polygon& outline) {
    float best = 1e30f;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], e = b - a;
        // The floor on the divisor keeps two equal corners from dividing by zero; t is then 0 and
        // the distance is taken to a.
        float t = std::clamp(Vec2::Dot(p - a, e) / std::max(e.SqrLength(), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance(p, a + e * t));
    }
    return best;
}

TEST(SimplifyTest, FewerCornersWithinTheTolerance) {
    Polygon circle;
    for (int i = 0; i < 200; ++i) {
        float a = 2.0f * eng::kPi * static_cast<float>(i) / 200.0f;
        circle.push_back({10.0f * std::cos(a), 10.0f * std::sin(a)});
    }
    Polygon simple = eng::SimplifyLoop(circle, 0.1f);
    // At radius 10 a chord sagging by 0.1 spans about 16 degrees, so some 23 corners are enough
    // and 40 leaves room.
    EXPECT_LT(simple.size(), 40u);
    EXPECT_GE(simple.size(), 8u);
    for (Vec2 p : circle) EXPECT_LE(DistanceToOutline(p, simple), 0.1f + 1e-4f);
    // Twelve even chords sag by about 0.34, more than the tolerance, so the corner limit has to
    // win over it.
    EXPECT_LE(eng::SimplifyLoopTo(circle, 0.1f, 12).size(), 12u);
    Polygon chain(circle.begin(), circle.begin() + 50);
    Polygon simpleChain = eng::SimplifyChain(chain, 0.1f);
    EXPECT_EQ(simpleChain.front(), chain.front());
    EXPECT_EQ(simpleChain.back(), chain.back());
}

}  // namespace
