// The effect manager: the 40-frame pulse, both firework sets with the firework sound, the
// static entry points, and the one-shot particle.
#include <cmath>

#include "effects_fixture.h"
#include "game/presentation/effect_manager.h"
#include "game/presentation/effect_object_instance.h"
#include "sound_fixture.h"

namespace {

using pondra::EffectManager;

// Runs an EffectManager beside the sound fixture, so that both the particles and the sounds it
// starts can be checked. SetUp gives it two win systems that are switched on and two challenge
// systems that are switched off. The manager publishes itself in its first frame, and the static
// entry points reach it through that, so tests run one frame before calling them. A second,
// smaller fixture covers the one-shot particle, which needs no sound.
class EffectManagerTest : public presentationtest::SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        pondra::RegisterEffectsComponents();
        audio->AddClip(MakeClip("firework"));
        // Ties the effect's sound id to the clip added above; the challenge test looks for that
        // clip name among the plays.
        set->clips.push_back({pondra::SFX::firework, "firework"});
        // The instance is static, so one left by an earlier test would hide whether this manager
        // publishes itself.
        EffectManager::Instance.Reset();
        effects = world.CreateObject("EffectManager")->AddComponent<EffectManager>();
        for (int i = 0; i < 2; ++i) {
            effects->fireworks.push_back(Burst("win" + std::to_string(i), true));
            effects->fireworks2.push_back(Burst("challenge" + std::to_string(i), false));
        }
    }
    // The systems become children of the manager, so it has to exist before this is called, and
    // destroying it takes them along.
    eng::ParticleSystem* Burst(const std::string& name, bool active) {
        auto* go = world.CreateObject(name, &effects->transform());
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->Stop();  // it woke up playing
        go->SetActive(active);
        return ps;
    }
    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, PulseFollowsTheSineOfAPhaseThatTurnsEvery40Frames) {
    EXPECT_FALSE(EffectManager::Instance);  // published when it starts
    Frames(1);
    EXPECT_EQ(EffectManager::Instance.get(), effects);
    // A frame reads the sine first and steps the phase after, so the first frame yields sin 0.
    EXPECT_FLOAT_EQ(effects->GetSinValue(), 0.0f);
    Frames(10);  // the 11th frame reads the phase of ten steps: π / 2
    EXPECT_NEAR(effects->GetSinValue(), 1.0f, 1e-5f);
    // The 21st frame reads twenty steps, which is π.
    Frames(10);
    EXPECT_NEAR(effects->GetSinValue(), 0.0f, 1e-5f);
    // The 31st frame reads thirty steps, 3π / 2, the lowest point.
    Frames(10);
    EXPECT_NEAR(effects->GetSinValue(), -1.0f, 1e-5f);
    Frames(9);  // 40 frames: the phase has come round to 0
    EXPECT_FLOAT_EQ(effects->a, 0.0f);
    // The 41st frame reads the phase of 0 again and then moves on by a single step.
    Frames(1);
    EXPECT_FLOAT_EQ(effects->GetSinValue(), 0.0f);
    EXPECT_NEAR(effects->a, EffectManager::kPhaseStep, 1e-6f);
}

TEST_F(EffectManagerTest, WinFireworksPlayEverySystem) {
    Frames(1);
    EffectManager::PlayFireworksEffect();
    for (const auto& ps : effects->fireworks) EXPECT_TRUE(ps->isPlaying());
    for (const auto& ps : effects->fireworks2) EXPECT_FALSE(ps->isPlaying());
    // The win set is silent here; the firework sound belongs to the challenge set.
    EXPECT_TRUE(PlaysOn(eng::AudioChannel::Effects).empty());
}

TEST_F(EffectManagerTest, ChallengeFireworksSoundSwitchOnPlayAndStopSwitchesOff) {
    Frames(1);
    EffectManager::PlaySecondFireworksEffect();
    auto plays = PlaysOn(eng::AudioChannel::Effects);
    // One sound for the whole set, not one for each system.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "firework");
    EXPECT_FLOAT_EQ(plays[0].gain, 1.0f);
    for (const auto& ps : effects->fireworks2) {
        // These systems started switched off, so playing has to switch their objects on as well.
        EXPECT_TRUE(ps->gameObject().activeSelf());
        EXPECT_TRUE(ps->isPlaying());
    }
    EffectManager::StopFireworksEffect();
    for (const auto& ps : effects->fireworks2) EXPECT_FALSE(ps->gameObject().activeSelf());
}

TEST_F(EffectManagerTest, EntryPointsDoNothingWithoutAManagerOrWithGoneFireworks) {
    // Destroyed before the manager's first frame, so the list keeps an entry that points to
    // nothing.
    world.DestroyImmediate(&effects->fireworks2[0]->gameObject());
    Frames(1);
    EffectManager::StopFireworksEffect();  // a missing entry is skipped
    EXPECT_FALSE(effects->fireworks2[1]->gameObject().activeSelf());
    world.DestroyImmediate(&effects->gameObject());
    // The published instance empties itself with its object, which is how the static calls below
    // notice there is no manager.
    EXPECT_FALSE(EffectManager::Instance);
    EffectManager::StopFireworksEffect();
    EffectManager::PlayFireworksEffect();
    EffectManager::PlaySecondFireworksEffect();
    EXPECT_TRUE(PlaysOn(eng::AudioChannel::Effects).empty());
}

class OneShotTest : public effectstest::EffectsTest {};

TEST_F(OneShotTest, ActiveEffectPlaysItsParticleAtTheTarget) {
    auto* holder = world.CreateObject("OneShot");
    auto* ps = holder->AddComponent<eng::ParticleSystem>();
    ps->Stop();
    // Added after the particle system, because it looks for one on its own object as it is added.
    // It is published at that moment too, without waiting for a frame.
    auto* one = holder->AddComponent<pondra::EffectObjectInstance>();
    EXPECT_EQ(pondra::EffectObjectInstance::Instance.get(), one);
    EXPECT_EQ(one->par.get(), ps);  // its own system when none is set
    auto* target = world.CreateObject("Target");
    target->transform().SetPosition({3, -2, 0});

    // Calls the method by name through the registry, the way a callback in a template would, so
    // the registration is tested too. The 1 is the number of arguments.
    const eng::ComponentType* type = eng::Registry::Global().Find("EffectObjectInstance");
    ASSERT_NE(type->FindMethod("ActiveEffect", 1), nullptr);
    type->FindMethod("ActiveEffect", 1)->invoke(*one, {eng::Ref<eng::GameObject>(target)});
    effectstest::ExpectNear(ps->transform().position(), {3, -2, 0});
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
