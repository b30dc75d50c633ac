// Splitting polygons along segments: a segment that crosses the whole polygon splits it (a
// concave one into as many pieces as chords), one that ends inside or misses leaves it whole.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry/polygon.h"

namespace {

using eng::Polygon;
using eng::SplitOutcome;
using eng::Vec2;

const Polygon kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// A cup: two arms joined at the bottom, open between x = -0.6 and 0.6 above y = 0.4.
const Polygon kCup{{-1, 0},      {1, 0},        {1, 2},     {0.6f, 2},
                   {0.6f, 0.4f}, {-0.6f, 0.4f}, {-0.6f, 2}, {-1, 2}};

struct SplitCase {
    const char* name;
    Polygon polygon;
    Vec2 a, b;
    SplitOutcome outcome;
    size_t pieces;
    /// The segment runs through the whole polygon, so every piece is on one side of it.
    bool throughAll = true;
};

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, OutcomeAndPiecesThatCoverThePolygon) {
    const SplitCase& c = GetParam();
    eng::PolygonSplit split = eng::SplitPolygon(c.polygon, c.a, c.b);
    EXPECT_EQ(split.outcome, c.outcome);
    ASSERT_EQ(split.pieces.size(), c.pieces);
    if (c.pieces == 0) return;
    float total = 0.0f;
    for (const Polygon& piece : split.pieces) {
        float area = eng::SignedArea(piece);
        EXPECT_GT(area, 0.0f) << "pieces are counter-clockwise";
        total += area;
        if (!c.throughAll) continue;
        Vec2 d = c.b - c.a;
        float side = Vec2::Cross(d, eng::PolygonCentroid(piece) - c.a);
        for (Vec2 p : piece) EXPECT_GE(Vec2::Cross(d, p - c.a) * side, -1e-4f);
    }
    EXPECT_NEAR(total, std::fabs(eng::SignedArea(c.polygon)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SplitCases,
    ::testing::Values(
        SplitCase{"across", kSquare, {-2, 0.2f}, {2, 0.2f}, SplitOutcome::Split, 2},
        SplitCase{"across clockwise",
                  {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}},
                  {0.3f, -3},
                  {0.3f, 3},
                  SplitOutcome::Split,
                  2},
        SplitCase{"corner to corner", kSquare, {-2, -2}, {2, 2}, SplitOutcome::Split, 2},
        SplitCase{"only enters", kSquare, {-2, 0}, {0, 0}, SplitOutcome::Entered, 0},
        SplitCase{"wholly inside", kSquare, {-0.5f, 0}, {0.5f, 0.1f}, SplitOutcome::Entered, 0},
        SplitCase{"starts inside", kSquare, {0, 0}, {0, 3}, SplitOutcome::Entered, 0},
        SplitCase{"misses", kSquare, {-2, 3}, {2, 3}, SplitOutcome::Missed, 0},
        SplitCase{"short of the polygon", kSquare, {-4, 0}, {-2, 0}, SplitOutcome::Missed, 0},
        SplitCase{"cup through both arms", kCup, {-2, 1}, {2, 1}, SplitOutcome::Split, 3},
        SplitCase{"cup through one arm", kCup, {-2, 1}, {0, 1}, SplitOutcome::Split, 2, false},
        SplitCase{
            "cup arm into the gap and back", kCup, {-2, 1}, {0.8f, 1}, SplitOutcome::Entered, 0},
        SplitCase{"cup down through the base", kCup, {0, 3}, {0, -1}, SplitOutcome::Split, 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(PolygonSplitTest, SameCutSamePiecesToTheLastBit) {
    Polygon star;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 0.4f : 1.0f, a = 0.628318f * static_cast<float>(i);
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto first = eng::SplitPolygon(star, {-1.3f, -0.21f}, {1.4f, 0.33f});
    auto second = eng::SplitPolygon(star, {-1.3f, -0.21f}, {1.4f, 0.33f});
    ASSERT_EQ(first.outcome, SplitOutcome::Split);
    EXPECT_EQ(first.pieces, second.pieces);
}

TEST(PolygonSplitTest, EntryAndExitAreWhereTheSegmentMeetsTheOutline) {
    auto split = eng::SplitPolygon(kSquare, {-3, 0}, {3, 0});
    EXPECT_NEAR(split.entry.x, -1.0f, 1e-5f);
    EXPECT_NEAR(split.exit.x, 1.0f, 1e-5f);
}

TEST(PolygonMeasuresTest, CentroidAndAreaOfAnLShape) {
    // Two unit squares side by side and one on top of the left: centroid (5/6, 5/6)... of
    // area 3: squares centred at (0.5, 0.5), (1.5, 0.5), (0.5, 1.5).
    Polygon l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_NEAR(eng::SignedArea(l), 3.0f, 1e-6f);
    Vec2 c = eng::PolygonCentroid(l);
    EXPECT_NEAR(c.x, 2.5f / 3.0f, 1e-5f);
    EXPECT_NEAR(c.y, 2.5f / 3.0f, 1e-5f);
    EXPECT_TRUE(eng::PolygonContains(l, {0.5f, 1.5f}));
    EXPECT_FALSE(eng::PolygonContains(l, {1.5f, 1.5f}));
}

}  // namespace
