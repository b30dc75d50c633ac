// What the effect and character-animation tests share: a world with the effect components
// registered, frame stepping, short-lived particle systems and a log recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_library.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/presentation/effects_components.h"

namespace effectstest {

// Gives the effect tests a fresh world per test with the effect components registered and the
// skeleton library pointed at the source tree's content. Tests build small objects with AddBurst
// and AddSprite, then let time pass through Frames or RunSeconds in fixed steps, so results do not
// depend on the machine's speed. LogRecorder and ExpectNear serve for checking what came out.
constexpr float kFrame = 1.0f / 60.0f;

class EffectsTest : public ::testing::Test {
  protected:
    // A derived fixture that overrides this has to call it first, before it adds effect
    // components.
    void SetUp() override {
        pondra::RegisterEffectsComponents();
        eng::SkeletonLibrary::Global().SetContentRoot(PONDRA_SOURCE_DIR "/content");
    }
    // The library is global and outlives the test, so its root must not stay set for the next one.
    void TearDown() override { eng::SkeletonLibrary::Global().SetContentRoot(""); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Rounds to the nearest whole frame: 0.35 s gives 21. Without the added half, a quotient just
    // under 21 would be cut to 20.
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    /// A one-shot burst that is over in about 0.3 s.
    eng::ParticleSystem* AddBurst(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->Stop();  // it woke up playing
        ps->duration = 0.1f;
        ps->emissionRate = 0.0f;
        // With the steady rate at 0, the five particles at time 0 are all that is emitted.
        ps->bursts = {{0.0f, 5}};
        ps->startLifetime = {0.2f, 0.2f};
        return ps;
    }

    eng::SpriteRenderer* AddSprite(const std::string& name,
                                   eng::Color color = eng::Color::White()) {
        auto* sr = world.CreateObject(name)->AddComponent<eng::SpriteRenderer>();
        eng::ShapeDesc square;
        square.size = {2.0f, 1.0f};
        sr->sprite = eng::SpriteLibrary::Global().Shape(square);
        sr->color = color;
        return sr;
    }

    eng::World world;
    // Has to stay below the world, since members are initialised in the order they are declared.
    eng::TweenSystem& tweens = eng::Tweens(world);
};

/// Collects log lines while alive.
class LogRecorder {
  public:
    // The sink holds a pointer to this object, so it must be removed before the recorder goes
    // away.
    LogRecorder() {
        previous_ = eng::Log::SetSink(
            [this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogRecorder() { eng::Log::SetSink(previous_); }
    bool Contains(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    eng::Log::Sink previous_;
};

// The tolerance holds for each axis by itself, not for the distance.
inline void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace effectstest
