// A bare world for the emoji mode's tests: input, physics and tweens, a level root that
// records when it is finished, a silent sound manager that records what it played, and
// helpers that drive the pointer in world units (no camera: screen and world coincide).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/tween/tween_system.h"
#include "game/core/pref_info.h"
#include "tests/game/recording_level.h"
#include "tests/game/silent_sounds.h"

namespace emojitest {

constexpr float kFrame = 1.0f / 60.0f;

using level_world::RecordingLevel;

class EmojiWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        pondra::PrefInfo::Bind(&store, &clock);
        input = &eng::InputSystem::Install(world);
        eng::PhysicsWorld::Install(world);
        eng::Tweens(world);
        backend = level_world::InstallSilentSounds(
            world,
            {{pondra::SFX::trueAnswer, "trueAnswer"}, {pondra::SFX::falseAnswer, "falseAnswer"}});
        eng::GameObject* rootObject = world.CreateObject("Level");
        level = rootObject->AddComponent<RecordingLevel>();
    }
    void TearDown() override { pondra::PrefInfo::Bind(nullptr, nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }
    double Now() const { return world.time().time; }

    void Press(eng::Vec2 at) {
        input->Push(eng::InputEvent::PointerDown(0, at));
        Frames(1);
    }
    void MovePointer(eng::Vec2 to) {
        input->Push(eng::InputEvent::PointerMove(0, to));
        Frames(1);
    }
    void Lift(eng::Vec2 at) {
        input->Push(eng::InputEvent::PointerUp(0, at));
        Frames(1);
    }
    /// Press at `from`, a few moves to `to`, and release there.
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i)
            MovePointer(from + (to - from) * (static_cast<float>(i) / 4.0f));
        Lift(to);
    }

    /// A sprite with a box collider of `size` at `at`.
    eng::GameObject* Box(const std::string& name, eng::Vec2 at, eng::Vec2 size, bool trigger,
                         eng::Transform* parent = nullptr) {
        eng::GameObject* object = world.CreateObject(name, parent);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<eng::SpriteRenderer>();
        auto* box = object->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }
    /// A marker object (right or wrong), authored hidden.
    eng::GameObject* Marker(const std::string& name) {
        eng::GameObject* marker = world.CreateObject(name);
        marker->AddComponent<eng::SpriteRenderer>();
        marker->SetActive(false);
        return marker;
    }

    /// The effects played so far with that clip name.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& play : backend->plays())
            if (play.clip == clip) ++n;
        return n;
    }
    int PlayedAny() const { return static_cast<int>(backend->plays().size()); }

    eng::MemoryStore store;
    eng::ManualClock clock;
    eng::World world;
    eng::InputSystem* input = nullptr;
    eng::NullAudioBackend* backend = nullptr;
    RecordingLevel* level = nullptr;
};

}  // namespace emojitest
