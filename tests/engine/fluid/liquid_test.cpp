// The droplets as a liquid: a stream from a spout stays one body of water in the air
// where loose droplets break apart, poured water settles level in its container as one
// pool, and a settled pool falls asleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/engine/fluid/fluid_fixture.h"

namespace {

using eng::Vec2;

/// Droplets closer than this are drawn as one body of water (the default falloff reaches
/// 2.2 droplet radii; two falloffs merge up to about 1.4 of that apart).
constexpr float kMerge = 0.23f;

/// The share of droplets in the largest group whose members lie within `link` of one
/// another.
float LargestGroupShare(const std::vector<Vec2>& points, float link) {
    const size_t n = points.size();
    if (n == 0) return 0.0f;
    std::vector<size_t> parent(n);
    std::iota(parent.begin(), parent.end(), size_t{0});
    auto root = [&](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (Vec2::Distance(points[i], points[j]) < link) parent[root(i)] = root(j);
    std::vector<size_t> size(n, 0);
    for (size_t i = 0; i < n; ++i) ++size[root(i)];
    return static_cast<float>(*std::max_element(size.begin(), size.end())) / static_cast<float>(n);
}

/// A spout 2.8 m above the floor of a box 5 m wide, pouring straight down.
struct Spout : fluid_test::FluidScene {
    explicit Spout(bool cohesive) {
        Box(5.0f);
        water = Spawner({-1.5f, 2.8f});
        water->dropInterval = 0.02f;  // one a step
        water->dropVelocity = {0.0f, -2.5f};
        water->dropSpread = 0.12f;
        if (!cohesive) water->cohesion = water->viscosity = 0.0f;
    }
    /// The mean share of the falling droplets that hang together as one stream, over
    /// `frames` frames once the stream reached the floor.
    float StreamShare(int frames) {
        water->StartDrop();
        Steps(40);
        float sum = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            std::vector<Vec2> falling;
            for (Vec2 p : Positions(*water))
                if (p.y > 0.8f) falling.push_back(p);
            sum += LargestGroupShare(falling, kMerge);
        }
        return sum / static_cast<float>(frames);
    }
    eng::FluidSpawner* water = nullptr;
};

TEST(Liquid, CohesionKeepsAPouredStreamTogetherWhereLooseDropletsBreakApart) {
    Spout cohesive(true), loose(false);
    const float together = cohesive.StreamShare(80);
    const float apart = loose.StreamShare(80);
    EXPECT_GE(together, 0.99f);
    EXPECT_LT(apart, together - 0.03f);
}

TEST(Liquid, PouredWaterSettlesLevelAsOnePool) {
    fluid_test::FluidScene scene;
    scene.Box(2.0f);  // a glass 2 m wide
    eng::FluidSpawner* water = scene.Spawner({-0.6f, 2.5f});
    water->dropInterval = 0.02f;
    water->dropVelocity = {0.0f, -2.0f};
    water->StartDrop();
    scene.Steps(200);
    water->StopDrop();
    scene.Steps(300);
    std::vector<Vec2> pool = fluid_test::FluidScene::Positions(*water);
    ASSERT_EQ(pool.size(), 200u);
    EXPECT_GE(LargestGroupShare(pool, kMerge), 0.98f);
    // Level: the top droplet of every strip across the glass at about the same height,
    // although it was all poured in at the left.
    float lowest = 10.0f, highest = -10.0f;
    for (float x = -0.9f; x < 0.9f; x += 0.3f) {
        float top = -10.0f;
        for (Vec2 p : pool)
            if (p.x >= x && p.x < x + 0.3f) top = std::max(top, p.y);
        lowest = std::min(lowest, top);
        highest = std::max(highest, top);
    }
    EXPECT_LT(highest - lowest, 0.3f);
    EXPECT_LT(highest, 3.0f);  // below the rim: none of it stayed up
}

TEST(Liquid, ASettledPoolFallsAsleep) {
    fluid_test::FluidScene scene;
    scene.Box(2.0f);
    eng::FluidSpawner* water = scene.Spawner({0.0f, 1.5f});
    water->dropInterval = 0.04f;
    water->StartDrop();
    scene.Steps(120);
    water->StopDrop();
    scene.Steps(400);
    int awake = 0;
    for (const eng::FluidDroplet* d : water->activeDroplets())
        awake += d->body()->IsAwake() ? 1 : 0;
    EXPECT_EQ(water->activeCount(), 60);
    EXPECT_EQ(awake, 0);
}

}  // namespace
