// Splitting outlines into convex pieces: convex ones stay whole, concave ones are covered
// exactly by convex pieces of at most eight corners, degenerate ones give nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry/polygon_decomposition.h"

namespace {

using eng::Vec2;

// Runs a table of outlines through the decomposition and checks properties of the pieces rather
// than exact corners, so a different but valid cut still passes. The signed area serves twice: its
// sign shows that a piece is counter-clockwise, and the sum over the pieces is compared with the
// size of the outline. A self-crossing outline is tested apart, because it has no area to compare
// with.
float Area(const std::vector<Vec2>& polygon) {
    return 0.5f * eng::SignedDoubleArea(polygon);
}

// Corners run counter-clockwise from (radius, 0), and the first is not repeated at the end.
std::vector<Vec2> Circle(int corners, float radius) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        float a = 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
    // Otherwise an upper limit, not an exact count.
    size_t maxPieces;  // 0: expect none at all
};

class DecomposeCases : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(DecomposeCases, PiecesAreConvexSmallCounterClockwiseAndCoverTheOutline) {
    const OutlineCase& c = GetParam();
    auto pieces = eng::DecomposePolygon(c.outline);
    if (c.maxPieces == 0) {
        EXPECT_TRUE(pieces.empty()) << c.name;
        return;
    }
    ASSERT_FALSE(pieces.empty()) << c.name;
    EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
    float total = 0.0f;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), 8u) << c.name;
        EXPECT_TRUE(eng::IsConvex(piece)) << c.name;
        EXPECT_GT(Area(piece), 0.0f) << c.name;
        total += Area(piece);
    }
    // The outline may be clockwise and so have a negative area, while the pieces are positive. The
    // tolerance scales with the area: for the tiny triangle of 5e-7 it is 5e-10, where a fixed one
    // could hide a total loss.
    EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-3f * std::fabs(Area(c.outline))) << c.name;
}

// A cut between two corners adds two corners to the total, so k pieces of the circle hold 40 + 2(k
// - 1). With at most eight each, that needs k = 7, and the limit of 8 allows one more.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeCases,
    ::testing::Values(
        OutlineCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        OutlineCase{"square with repeated and straight corners",
                    {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
                    1},
        OutlineCase{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        OutlineCase{
            "U cup",
            {{-2, 0}, {2, 0}, {2, 2}, {1.6f, 2}, {1.6f, 0.4f}, {-1.6f, 0.4f}, {-1.6f, 2}, {-2, 2}},
            3},
        OutlineCase{"star",
                    {{0, 3},
                     {0.7f, 1},
                     {3, 1},
                     {1.2f, -0.4f},
                     {2, -3},
                     {0, -1.2f},
                     {-2, -3},
                     {-1.2f, -0.4f},
                     {-3, 1},
                     {-0.7f, 1}},
                    6},
        OutlineCase{"forty-corner circle", Circle(40, 1.0f), 8},
        OutlineCase{"tiny triangle", {{0, 0}, {1e-3f, 0}, {0, 1e-3f}}, 1},
        OutlineCase{"collinear", {{0, 0}, {1, 1}, {2, 2}}, 0},
        OutlineCase{"two points", {{0, 0}, {1, 0}}, 0},
        OutlineCase{"one repeated point", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "L shape" becomes L_shape. Names
        // must still differ after this.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The two diagonals cross at (1, 1) and the signed area comes to 0. No count is asked for, so an
// empty result passes too.
TEST(DecomposePolygonTest, SelfCrossingOutlineGivesWhatCanBeCutWithoutFailing) {
    std::vector<Vec2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    auto pieces = eng::DecomposePolygon(bowtie);
    for (const auto& piece : pieces) EXPECT_TRUE(eng::IsConvex(piece));
}

}  // namespace
