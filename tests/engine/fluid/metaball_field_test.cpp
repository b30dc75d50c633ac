// The metaball field: a lone droplet's outline sits where its falloff passes the
// threshold, droplets close together merge and far apart do not, a saddle cell is decided
// by its centre, and the edge band and the fill tile the outline without overlapping.
#include "engine/fluid/metaball_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using eng::FluidMesh;
using eng::MetaballField;
using eng::Vec2;

constexpr float kPi = 3.14159265f;
constexpr float kReach = 0.2f;  // falloff radius of the droplets below
constexpr float kCell = 0.01f;

/// Whether `p` lies in one of the mesh's triangles.
bool Covers(const FluidMesh& mesh, Vec2 p) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vec2 a = mesh.points[static_cast<size_t>(mesh.indices[t])];
        Vec2 b = mesh.points[static_cast<size_t>(mesh.indices[t + 1])];
        Vec2 c = mesh.points[static_cast<size_t>(mesh.indices[t + 2])];
        float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
              d3 = Vec2::Cross(a - c, p - c);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

MetaballField FieldAround(std::initializer_list<Vec2> droplets) {
    MetaballField field;
    field.Reset({-1.0f, -1.0f, 2.0f, 2.0f}, kCell);
    for (Vec2 d : droplets) field.Splat(d, kReach);
    return field;
}

class LoneDroplet : public ::testing::TestWithParam<float> {};

TEST_P(LoneDroplet, IsADiscWhereItsFalloffPassesTheThreshold) {
    const float threshold = GetParam();
    MetaballField field = FieldAround({{0.013f, -0.027f}});
    FluidMesh mesh;
    field.Fill(threshold, mesh);
    // (1 - (r / R)²)² = threshold
    const float r = kReach * std::sqrt(1.0f - std::sqrt(threshold));
    EXPECT_NEAR(mesh.Area(), kPi * r * r, kPi * r * r * 0.02f);
    EXPECT_TRUE(Covers(mesh, {0.013f + r * 0.95f, -0.027f}));
    EXPECT_FALSE(Covers(mesh, {0.013f + r * 1.05f, -0.027f}));
    EXPECT_FALSE(Covers(mesh, {0.013f, -0.027f + r * 1.05f}));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LoneDroplet, ::testing::Values(0.2f, 0.5f, 0.85f),
                         [](const auto& info) {
                             return "At" + std::to_string(static_cast<int>(info.param * 100));
                         });

struct PairCase {
    const char* name;
    float gap;  // centre to centre, in falloff radii
    bool merged;
};

class DropletPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(DropletPair, MergeWhenCloseAndStayApartWhenFar) {
    const float half = GetParam().gap * kReach * 0.5f;
    MetaballField pair = FieldAround({{-half, 0.0f}, {half, 0.0f}});
    MetaballField one = FieldAround({{0.0f, 0.0f}});
    FluidMesh both, single;
    pair.Fill(0.5f, both);
    one.Fill(0.5f, single);
    EXPECT_EQ(Covers(both, {0.0f, 0.0f}), GetParam().merged);
    if (GetParam().merged)
        EXPECT_GT(both.Area(), 2.0f * single.Area() * 1.01f);  // the bridge between them
    else
        EXPECT_NEAR(both.Area(), 2.0f * single.Area(), single.Area() * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DropletPair,
                         ::testing::Values(PairCase{"Touching", 0.9f, true},
                                           PairCase{"ADropletApart", 1.3f, true},
                                           PairCase{"JustOutOfReach", 1.6f, false},
                                           PairCase{"FarApart", 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetaballSaddle, TheCellCentreDecidesWhetherOppositeCornersJoin) {
    // One cell with two droplets on opposite corners: the corners are 1, the other two 0,
    // the centre 0.5 on average.
    MetaballField field;
    field.Reset({0.0f, 0.0f, 1.0f, 1.0f}, 1.0f);
    ASSERT_EQ(field.columns(), 2);
    field.Splat({0.0f, 0.0f}, 1.0f);
    field.Splat({1.0f, 1.0f}, 1.0f);
    FluidMesh joined, apart;
    field.Fill(0.4f, joined);
    field.Fill(0.6f, apart);
    EXPECT_TRUE(Covers(joined, {0.5f, 0.5f}));
    EXPECT_FALSE(Covers(apart, {0.5f, 0.5f}));
    EXPECT_EQ(apart.triangleCount(), 2);  // one corner triangle each
    EXPECT_TRUE(Covers(apart, {0.05f, 0.05f}));
    EXPECT_TRUE(Covers(apart, {0.95f, 0.95f}));
}

TEST(MetaballBand, TheEdgeAndTheFillTileTheOutlineWithoutOverlapping) {
    // A cluster of droplets of varied spacing, smoothed as the liquid draws it.
    MetaballField field;
    field.Reset({-1.0f, -1.0f, 2.0f, 2.0f}, 0.04f);
    for (int i = 0; i < 40; ++i) {
        float a = static_cast<float>(i) * 2.4f, r = 0.02f * static_cast<float>(i);
        field.Splat({r * std::cos(a), r * std::sin(a) * 0.6f}, 0.18f);
    }
    field.Smooth();
    FluidMesh outline, fill, band;
    field.Fill(0.5f, outline);
    field.Fill(0.85f, fill);
    field.Band(0.5f, 0.85f, band);
    ASSERT_GT(fill.Area(), 0.0f);
    ASSERT_GT(band.Area(), 0.0f);
    EXPECT_NEAR(band.Area() + fill.Area(), outline.Area(), outline.Area() * 1e-4f);
    // Sampled across the cluster: never in both, and in one of them exactly where the
    // outline is.
    int inBoth = 0, mismatched = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            Vec2 p{-0.9f + 0.03f * static_cast<float>(x) + 0.0013f,
                   -0.9f + 0.03f * static_cast<float>(y) + 0.0017f};
            bool f = Covers(fill, p), b = Covers(band, p);
            inBoth += f && b ? 1 : 0;
            mismatched += (f || b) != Covers(outline, p) ? 1 : 0;
        }
    EXPECT_EQ(inBoth, 0);
    EXPECT_EQ(mismatched, 0);
}

TEST(MetaballGrid, AHugeAreaGetsLargerCellsNotMoreThanTheLimit) {
    MetaballField field;
    field.Reset({0.0f, 0.0f, 100.0f, 10.0f}, 0.01f);
    EXPECT_LE(field.columns(), MetaballField::kMaxNodesPerSide);
    EXPECT_GE(field.cellSize(), 100.0f / (MetaballField::kMaxNodesPerSide - 1) - 1e-4f);
    FluidMesh mesh;
    field.Fill(0.5f, mesh);
    EXPECT_TRUE(mesh.empty());  // nothing splatted, nothing drawn
}

TEST(MetaballGrid, SmoothingSoftensWithoutLosingTheLiquid) {
    MetaballField field = FieldAround({{0.0f, 0.0f}});
    float before = 0.0f, after = 0.0f;
    for (int j = 0; j < field.rows(); ++j)
        for (int i = 0; i < field.columns(); ++i) before += field.At(i, j);
    const float peak = field.Sample({0.0f, 0.0f});
    field.Smooth();
    for (int j = 0; j < field.rows(); ++j)
        for (int i = 0; i < field.columns(); ++i) after += field.At(i, j);
    EXPECT_NEAR(after, before, before * 1e-4f);
    EXPECT_LT(field.Sample({0.0f, 0.0f}), peak);
}

}  // namespace
