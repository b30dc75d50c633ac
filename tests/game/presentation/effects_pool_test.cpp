// The pooled effects: how each kind starts, counts as in use and goes back to the pool, and
// the ways of starting it does not support.
#include <functional>

#include "effects_fixture.h"
#include "game/presentation/effect_manager.h"
#include "game/presentation/explode_effect.h"
#include "game/presentation/fire_ps.h"
#include "game/presentation/smoke_effect.h"

namespace {

using effectstest::ExpectNear;
using pondra::EffectAbstract;

// Starts each kind of pooled effect by hand and follows it until it counts as free again. An
// effect waits on a switched-off object; Active places it, switches it on and plays its systems,
// and IsUsing tells whether it is taken. The kinds differ in when they become free: the bursts
// wait for their last particle, while smoke is free once its emission ends. The tests rely on
// AddBurst systems, which emit for 0.1 s and whose particles live 0.2 s. The last test reads the
// nested pool lists from JSON.
class EffectPoolTest : public effectstest::EffectsTest {
  protected:
    // T has to offer ps and debris. The systems are children of the effect's object, so switching
    // that off at the end puts the whole effect in its waiting state.
    template <typename T>
    T* MakeBurstEffect(const char* name) {
        auto* go = world.CreateObject(name);
        auto* effect = go->AddComponent<T>();
        effect->ps = AddBurst("Main", go);
        effect->debris = {AddBurst("Debris1", go), AddBurst("Debris2", go)};
        go->SetActive(false);
        return effect;
    }
};

TEST_F(EffectPoolTest, BurstEffectsPlayEverythingAtThePointThenReturnToThePool) {
    // Both kinds go through their common base, so the same checks hold for each.
    std::vector<pondra::DebrisBurstEffect*> effects = {
        MakeBurstEffect<pondra::ExplodeEffect>("Explode"),
        MakeBurstEffect<pondra::SmokeEffect2>("Smoke2")};
    for (auto* effect : effects) {
        SCOPED_TRACE(effect->gameObject().name());
        effect->Active(eng::Vec3{2, 3, 0}, eng::Color{1, 0, 0, 1});  // colour: ignored
        EXPECT_FALSE(effect->gameObject().activeSelf());
        // The call with a colour above did nothing, so this plain one is what switches the object
        // on.
        effect->Active(eng::Vec3{2, 3, 0});
        EXPECT_TRUE(effect->gameObject().activeSelf());
        ExpectNear(effect->transform().position(), {2, 3, 0});
        EXPECT_TRUE(effect->IsUsing());
        EXPECT_TRUE(effect->ps->isPlaying());
        for (const auto& d : effect->debris) EXPECT_TRUE(d->isPlaying());
        // The particles live 0.2 s, so at 0.1 s the effect must still count as in use.
        RunSeconds(0.1f);
        EXPECT_TRUE(effect->IsUsing());
        // 0.6 s in all, twice the 0.3 s that the emission and the last possible particle need.
        RunSeconds(0.5f);  // every particle has died: DonePlay put it away
        EXPECT_FALSE(effect->IsUsing());
        EXPECT_FALSE(effect->gameObject().activeSelf());
    }
}

TEST_F(EffectPoolTest, SmokeAtAPointOrUnderAParentIsInUseWhilePlaying) {
    auto* go = world.CreateObject("Smoke");
    auto* smoke = go->AddComponent<pondra::SmokeEffect>();
    smoke->ps = AddBurst("Puff", go);
    go->SetActive(false);

    smoke->Active(eng::Vec3{-1, 4, 0});
    ExpectNear(smoke->transform().position(), {-1, 4, 0});
    EXPECT_TRUE(smoke->IsUsing());
    // Past the 0.1 s of emission.
    RunSeconds(0.2f);
    EXPECT_FALSE(smoke->IsUsing());  // its emission is over

    auto* carrier = world.CreateObject("Carrier");
    carrier->transform().SetPosition({5, 5, 0});
    // Given a transform, smoke attaches itself to it and drops its old place at (-1, 4), landing
    // right on the carrier.
    smoke->Active(carrier->transform());
    EXPECT_EQ(smoke->transform().parent(), &carrier->transform());
    ExpectNear(smoke->transform().position(), {5, 5, 0});
    EXPECT_TRUE(smoke->IsUsing());
    smoke->Deactive();
    EXPECT_FALSE(go->activeSelf());
    // Deactive clears the flag as well as switching the object off.
    EXPECT_FALSE(smoke->isUsing);
}

TEST_F(EffectPoolTest, SmokeOverASpriteEmitsAcrossItsArea) {
    auto* go = world.CreateObject("Smoke");
    auto* smoke = go->AddComponent<pondra::SmokeEffect>();
    smoke->ps = AddBurst("Puff", go);
    smoke->otherPS = {AddBurst("Sparks", go)};
    go->SetActive(false);
    eng::SpriteRenderer* sprite = AddSprite("Box");  // 2 x 1 units
    sprite->transform().SetPosition({3, 1, 0});

    smoke->Active(*sprite);
    EXPECT_TRUE(go->activeSelf());
    // The extra systems get the same area as the main one.
    for (eng::ParticleSystem* ps : {smoke->ps.get(), smoke->otherPS[0].get()}) {
        EXPECT_EQ(ps->shape, eng::ParticleShape::Circle);
        // 0.5 is half the sprite's height of 1; half its width would be 1.
        EXPECT_NEAR(ps->shapeRadius, 0.5f, 0.02f);
        EXPECT_NEAR(ps->transform().position().x, 3.0f, 0.02f);
        EXPECT_NEAR(ps->transform().position().y, 1.0f, 0.02f);
    }
    EXPECT_TRUE(smoke->ps->isPlaying());
}

TEST_F(EffectPoolTest, FireIsPlacedByLocalPosition) {
    auto* holder = world.CreateObject("Holder");
    // Moves the parent away from the origin so that local and world placement give different
    // results: local x 1 becomes world x 11.
    holder->transform().SetPosition({10, 0, 0});
    auto* go = world.CreateObject("Fire", &holder->transform());
    auto* fire = go->AddComponent<pondra::FirePS>();
    fire->ps = AddBurst("Flame", go);
    go->SetActive(false);
    fire->Active(eng::Vec3{1, 2, 0});
    ExpectNear(fire->transform().localPosition(), {1, 2, 0});
    ExpectNear(fire->transform().position(), {11, 2, 0});
    EXPECT_TRUE(fire->IsUsing());
}

TEST_F(EffectPoolTest, UnsupportedWaysToStartAreRefused) {
    auto* smoke = world.CreateObject("Smoke")->AddComponent<pondra::SmokeEffect>();
    auto* fire = world.CreateObject("Fire")->AddComponent<pondra::FirePS>();
    auto* explode = world.CreateObject("Explode")->AddComponent<pondra::ExplodeEffect>();
    // Each case pairs a label with a call to run later, so the loop can name the one that fails.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"smoke with a colour", [&] { smoke->Active(eng::Vec3{}, eng::Color{}); }},
        {"smoke along a direction",
         [&] {
             smoke->Active(eng::Vec3{}, eng::Vec2{1, 0});
         }},
        {"fire with a colour", [&] { fire->Active(eng::Vec3{}, eng::Color{}); }},
        {"fire along a direction",
         [&] {
             fire->Active(eng::Vec3{}, eng::Vec2{1, 0});
         }},
        {"burst along a direction",
         [&] {
             explode->Active(eng::Vec3{}, eng::Vec2{1, 0});
         }},
    };
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        // These throw, unlike the burst effects, which ignore a call with a colour.
        EXPECT_THROW(start(), pondra::NotImplementedError);
    }
    // The defaults of the base do nothing.
    EffectAbstract& base = *fire;
    // Going through a base reference reaches these overloads even where a derived class declares
    // its own Active and so hides them.
    base.Active();
    base.Active(smoke->transform());
    // The base version leaves the parent alone, whereas smoke attaches itself to the transform it
    // is given.
    EXPECT_EQ(fire->transform().parent(), nullptr);
}

TEST_F(EffectPoolTest, PoolsAreReadFromTheTemplateAsListsOfEffects) {
    auto* root = world.CreateObject("Effects");
    auto* manager = root->AddComponent<pondra::EffectManager>();
    // The children's names are what the JSON lists below refer to.
    world.CreateObject("Explode", &root->transform())->AddComponent<pondra::ExplodeEffect>();
    world.CreateObject("Smoke", &root->transform())->AddComponent<pondra::SmokeEffect>();
    world.CreateObject("Fire", &root->transform())->AddComponent<pondra::FirePS>();

    const eng::FieldInfo* list = eng::Registry::Global().Find("EffectManager")->FindField("list");
    ASSERT_NE(list, nullptr);
    eng::LoadContext ctx("Effects.json");
    // Names are looked up from these objects, so both are set before the read.
    ctx.owner = root;
    ctx.templateRoot = root;
    ASSERT_TRUE(list->read(*manager, eng::Json::parse(R"([["Explode"], ["Smoke", "Fire"]])"), ctx));
    // Reading alone does not finish the references; they are resolved here, so the errors and the
    // list are checked after this step.
    ctx.RunDeferred();
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front().ToString();
    ASSERT_EQ(manager->list.size(), 2u);
    ASSERT_EQ(manager->list[1].size(), 2u);
    EXPECT_EQ(manager->list[1][1]->gameObject().name(), "Fire");

    eng::LoadContext bad("Effects.json");
    bad.owner = root;
    list->read(*manager, eng::Json::parse(R"([["Effects"]])"), bad);  // no effect there
    // The error is expected by the end of the deferred step, so the result of the read itself is
    // not checked.
    bad.RunDeferred();
    EXPECT_FALSE(bad.ok());
}

}  // namespace
