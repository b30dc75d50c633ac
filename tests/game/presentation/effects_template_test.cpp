// The effects template as the game scene loads it: everything resolves, the fireworks play
// and stop, and the pools' effects start and put themselves away.
#include "effects_fixture.h"
#include "engine/data/resources.h"
#include "game/presentation/effect_manager.h"
#include "game/presentation/effect_object_instance.h"

namespace {

using pondra::EffectManager;

// Loads the real Effects template from the content folder and runs its effects, so a broken name
// or value in the data fails here. SetUp installs the resources, creates the template and runs one
// frame, after which the manager is published and its static entry points work. The tests then
// check the references, play both firework sets and send one effect from each pool on its round
// trip.
class EffectsTemplateTest : public effectstest::EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Clears the static instance, so the check that this manager published itself cannot be
        // met by an older one.
        EffectManager::Instance.Reset();
        // Set before the template is created, so the sprites it names can be found while it loads.
        eng::SpriteLibrary::Global().SetContentRoot(PONDRA_SOURCE_DIR "/content");
        std::vector<eng::LoadError> errors;
        root = eng::Resources::Install(world, PONDRA_SOURCE_DIR "/content")
                   .Instantiate("Effects", nullptr, &errors);
        // Reports each load error as its own failure, so one run shows all the broken references.
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        // A fatal failure in SetUp skips the test body, so the tests may use root and manager
        // unchecked.
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<EffectManager>();
        ASSERT_NE(manager, nullptr);
        Frames(1);
    }
    eng::GameObject* root = nullptr;
    EffectManager* manager = nullptr;
};

TEST_F(EffectsTemplateTest, EveryReferenceResolves) {
    EXPECT_EQ(EffectManager::Instance.get(), manager);
    ASSERT_EQ(manager->list.size(), 4u);
    for (const auto& pool : manager->list) {
        // Stops at an empty pool; the round-trip test takes the front of each one.
        ASSERT_FALSE(pool.empty());
        for (const auto& effect : pool) {
            ASSERT_TRUE(effect);
            EXPECT_FALSE(effect->gameObject().activeSelf());  // waiting in the pool
            EXPECT_FALSE(effect->IsUsing());
        }
    }
    EXPECT_EQ(manager->fireworks.size(), 3u);
    EXPECT_EQ(manager->fireworks2.size(), 2u);
    for (const auto& ps : manager->fireworks) EXPECT_FALSE(ps->isPlaying());
    ASSERT_TRUE(pondra::EffectObjectInstance::Instance);
    EXPECT_TRUE(pondra::EffectObjectInstance::Instance->par);
}

TEST_F(EffectsTemplateTest, FireworksBurstAndTheChallengeOnesStop) {
    EffectManager::PlayFireworksEffect();
    EffectManager::PlaySecondFireworksEffect();
    RunSeconds(0.6f);
    // Counts live particles instead of asking whether the system plays, which would also hold for
    // one that emits nothing.
    for (const auto& ps : manager->fireworks) EXPECT_GT(ps->particleCount(), 0);
    for (const auto& ps : manager->fireworks2) EXPECT_GT(ps->particleCount(), 0);
    EffectManager::StopFireworksEffect();
    // Looks at the whole chain of parents, since a system may sit below the object that is
    // switched off.
    for (const auto& ps : manager->fireworks2) EXPECT_FALSE(ps->gameObject().activeInHierarchy());
}

TEST_F(EffectsTemplateTest, PooledEffectsComeOutAndGoBack) {
    for (const auto& pool : manager->list) {
        pondra::EffectAbstract* effect = pool.front().get();
        SCOPED_TRACE(effect->gameObject().name());
        effect->Active(eng::Vec3{1, 1, 0});
        EXPECT_TRUE(effect->gameObject().activeSelf());
        EXPECT_TRUE(effect->IsUsing());
        // Leaves time for the effect to run out, whichever kind the pool holds.
        RunSeconds(4.0f);
        EXPECT_FALSE(effect->IsUsing());
    }
}

}  // namespace
