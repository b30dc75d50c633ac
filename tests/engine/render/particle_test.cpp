// Particles: emission, bursts, lifetimes, and the same particles for the same seed.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"

namespace {

// Checks the particle system by driving it through time and reading its particle list and counts.
// RunEffect plays one effect in a world of its own and flattens what is left into a Snapshot, so
// two runs can be compared value by value. The fixture's tests start from a silenced system, set
// only the settings they need, and advance it by hand with Simulate, so each expected count can be
// worked out from the times given.
struct Snapshot {
    std::vector<float> values;
    bool operator==(const Snapshot&) const = default;
};

Snapshot RunEffect(uint64_t seed, int frames) {
    eng::World world(seed);
    auto* go = world.CreateObject("fx");
    go->transform().SetPosition({1, 2, 0});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->emissionRate = 30;
    ps->startSpeed = {1, 4};
    ps->startLifetime = {0.5f, 1.5f};
    ps->startSize = {0.1f, 0.3f};
    ps->shape = eng::ParticleShape::Circle;
    ps->shapeRadius = 0.5f;
    ps->gravity = {0, -9.81f};
    // 90 frames make 1.5 seconds, long enough at 30 a second for early particles to have died, so
    // random lifetimes shape the result too.
    for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60);
    Snapshot s;
    for (const auto& p : ps->particles())
        s.values.insert(s.values.end(), {p.position.x, p.position.y, p.size, p.age});
    return s;
}

TEST(ParticleTest, SameSeedGivesTheSameParticles) {
    Snapshot a = RunEffect(42, 90), b = RunEffect(42, 90), other = RunEffect(43, 90);
    // Two empty snapshots would compare equal, so the run must first be shown to leave particles.
    ASSERT_FALSE(a.values.empty());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == other);
}

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        ps = world.CreateObject("fx")->AddComponent<eng::ParticleSystem>();
        // Stopped and at rate zero, the system emits just what a test asks for.
        ps->Stop();
        ps->emissionRate = 0;
    }
    eng::World world;
    eng::ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndRateAddsUp) {
    ps->bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->duration = 1.0f;
    ps->looping = true;
    ps->startLifetime = {10, 10};
    ps->Play();
    // Time runs 0.25, 0.75, 1.25: the burst at 0 gives 5, the one at 0.5 makes 8, and the next
    // cycle's first makes 13. Lifetimes of 10 keep deaths out of the count.
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Simulate(0.5f);  // crosses into the second cycle: its first burst again
    EXPECT_EQ(ps->particleCount(), 13);

    ps->Clear();
    ps->bursts.clear();
    ps->emissionRate = 10;
    ps->Play();
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 2);  // 2.5 due: the half carries over
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ABurstAddedWhilePlayingFiresInThatCycle) {
    ps->duration = 1.0f;
    ps->startLifetime = {10, 10};
    ps->Play();
    ps->Simulate(0.1f);
    ps->bursts.push_back({0.5f, 4});
    // Time goes from 0.1 to 0.6 and so passes the new burst at 0.5.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, NonLoopingStopsAndParticlesDieAtTheirLifetime) {
    ps->duration = 0.5f;
    ps->looping = false;
    ps->emissionRate = 20;
    ps->startLifetime = {0.3f, 0.3f};
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // Longer than the 0.3 lifetime, so even a particle born at the very end of emission is gone.
    ps->Simulate(0.31f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, GravityBendsAndCapLimitsTheCount) {
    ps->maxParticles = 4;
    ps->startSpeed = {0, 0};
    ps->gravity = {0, -10};
    ps->startLifetime = {5, 5};
    ps->Emit(10);
    ASSERT_EQ(ps->particleCount(), 4);
    ps->Simulate(0.5f);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -5.0f, 1e-4f);
    // One step of 0.5 at the updated velocity moves 5 * 0.5 = 2.5 down; exact motion would give
    // just 1.25.
    EXPECT_LT(ps->particles()[0].position.y, -2.0f);
}

TEST_F(ParticleSystemTest, RangesReadFromNumberOrPair) {
    const auto* type = eng::Registry::Global().Find("ParticleSystem");
    ASSERT_NE(type, nullptr);
    eng::LoadContext ctx("fx.json");
    // The pair is given high end first and must come out ordered, as 1 to 3.
    ASSERT_TRUE(type->FindField("startSpeed")->read(*ps, eng::Json::array({3, 1}), ctx));
    EXPECT_EQ(ps->startSpeed, (eng::FloatRange{1, 3}));
    ASSERT_TRUE(type->FindField("startSize")->read(*ps, 0.5, ctx));
    EXPECT_EQ(ps->startSize, (eng::FloatRange{0.5f, 0.5f}));
    EXPECT_FALSE(type->FindField("startSize")->read(*ps, "big", ctx));
    EXPECT_FALSE(type->FindField("bursts")->read(*ps, eng::Json::parse(R"([{"time": 0}])"), ctx));
    // One error for each refused value; the two good reads added none.
    EXPECT_EQ(ctx.errors().size(), 2u);
}

}  // namespace
