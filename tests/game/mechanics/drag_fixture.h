// A bare world for the drag mechanics: input, physics and tweens, a portrait camera of the
// game's scale, a level root the pieces live under, and helpers that press, move and release
// at world positions. Sounds can be switched on to hear what a drop plays.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/drag/point_check.h"
#include "game/mechanics/mechanics_components.h"
#include "game/presentation/presentation_components.h"
#include "tests/game/silent_sounds.h"

namespace drag_test {

// Turns world positions into screen pixels, queues them as pointer events, and steps the world in
// fixed slices so a drag plays out the same on each run. Pieces, points and the controller are
// built under one level root, and the controller is handed that root as its map. A test places its
// objects first, runs a frame or more, then drags and lets time pass before it reads the result.
constexpr float kFrame = 1.0f / 60.0f;

/// 1080 × 1920 pixels seeing 5.625 × 10 world units around the origin, as the game's camera.
class PortraitCamera : public eng::IMainCamera {
  public:
    static constexpr float kPixelsPerUnit = 192.0f;
    // Screen y grows downwards and world y upwards, hence the flipped subtraction: pixel (540, 0)
    // becomes world (0, 5).
    eng::Vec2 ScreenToWorld(eng::Vec2 s) const override {
        return {(s.x - 540.0f) / kPixelsPerUnit, (960.0f - s.y) / kPixelsPerUnit};
    }
    // Exact inverse of ScreenToWorld, so the two must change together. The touch helpers go
    // through here: world (1, 1) becomes pixel (732, 768).
    eng::Vec2 WorldToScreen(eng::Vec3 w) const override {
        return {w.x * kPixelsPerUnit + 540.0f, 960.0f - w.y * kPixelsPerUnit};
    }
    eng::Vec2 ScreenSize() const override { return {1080.0f, 1920.0f}; }
};

/// The interface covers the top `barHeight` pixels (the in-game bar).
class TopBar : public eng::IInterfaceHitTest {
  public:
    // In world terms the bar starts above y = (960 - 200) / 192, about 3.96, so touches meant for
    // the level have to stay below that height.
    float barHeight = 200.0f;
    bool IsOverInterface(eng::Vec2 s) const override { return s.y < barHeight; }
};

class DragFixture : public ::testing::Test {
  protected:
    // Derived fixtures call this first, because Object needs `level` and Controller needs `root`.
    void SetUp() override {
        pondra::RegisterDragComponents();
        world.ProvideService<eng::IMainCamera>(&camera);
        world.ProvideService<eng::IInterfaceHitTest>(&bar);
        level = world.CreateObject("Level");
        root = level->AddComponent<pondra::VizirIravLevelMap>();
    }
    // PrefInfo may still point at `store` and `clock`, which die with this fixture, so the binding
    // is cleared even when InstallSounds was not called.
    void TearDown() override { pondra::PrefInfo::Bind(nullptr, nullptr); }

    // ----- Scene pieces --------------------------------------------------------------

    eng::GameObject* Object(const std::string& name, eng::Vec2 at) {
        eng::GameObject* o = world.CreateObject(name, &level->transform());
        o->transform().SetPosition({at.x, at.y, 0.0f});
        return o;
    }
    eng::BoxCollider2D* Box(eng::GameObject* o, float size, bool trigger) {
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize({size, size});
        box->SetIsTrigger(trigger);
        return box;
    }
    pondra::DragableObj* Piece(const std::string& name, eng::Vec2 at, int id) {
        eng::GameObject* o = Object(name, at);
        // The order of 5 is what the drop test expects to find again once the piece has landed.
        o->AddComponent<eng::SpriteRenderer>()->sortingOrder = 5;
        Box(o, 0.5f, false);
        auto* piece = o->AddComponent<pondra::DragableObj>();
        piece->id = id;
        return piece;
    }
    pondra::PointCheck* Point(const std::string& name, eng::Vec2 at, int id) {
        eng::GameObject* o = Object(name, at);
        Box(o, 0.8f, true);
        auto* point = o->AddComponent<pondra::PointCheck>();
        point->id = id;
        return point;
    }
    pondra::DragController* Controller(const std::vector<pondra::DragableObj*>& pieces) {
        auto* c = Object("DragController", {0, 0})->AddComponent<pondra::DragController>();
        c->map = root;
        // The controller refers to the pieces by game object, so they have to be created before
        // it.
        for (pondra::DragableObj* p : pieces) c->dragObjs.emplace_back(&p->gameObject());
        return c;
    }

    // ----- Time and touches ----------------------------------------------------------

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Adding a half rounds to the nearest frame. Without it, a quotient such as 2.9999 for 0.05 s
    // would be cut to 2 frames instead of 3.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    eng::Vec2 Screen(eng::Vec2 at) const { return camera.WorldToScreen({at.x, at.y, 0.0f}); }
    void Press(eng::Vec2 at) {
        // The event waits in the input system until the world steps, so each touch helper spends
        // one frame of game time.
        input.Push(eng::InputEvent::PointerDown(0, Screen(at)));
        Frames(1);
    }
    void MoveTo(eng::Vec2 at) {
        input.Push(eng::InputEvent::PointerMove(0, Screen(at)));
        Frames(1);
    }
    void Release(eng::Vec2 at) {
        input.Push(eng::InputEvent::PointerUp(0, Screen(at)));
        Frames(1);
    }
    /// Press, glide to `to` over `moves` frames, hold still a few frames, lift.
    void Drag(eng::Vec2 from, eng::Vec2 to, int moves = 8) {
        // With the default eight moves a whole drag takes 1 + 8 + 3 + 1 = 13 frames, about 0.22 s,
        // which counts towards any timer already running.
        Press(from);
        // Starting at 1 makes the last move land exactly on `to`, as i / moves is then 1. The cast
        // keeps the division from being done in whole numbers.
        for (int i = 1; i <= moves; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / moves));
        Frames(3);
        Release(to);
    }
    static eng::Vec2 XY(const eng::GameObject& o) {
        eng::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }

    // ----- Sounds ---------------------------------------------------------------------

    /// A sound manager over a silent device that knows the answer sounds and an appear clip.
    void InstallSounds() {
        pondra::RegisterPresentationComponents();
        pondra::PrefInfo::Bind(&store, &clock);
        backend = level_world::InstallSilentSounds(
            world,
            {{pondra::SFX::trueAnswer, "trueAnswer"}, {pondra::SFX::falseAnswer, "falseAnswer"}},
            "appear");
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        // Without InstallSounds there is no backend and the list is empty, so an expectation of
        // silence means something only after that call.
        if (backend)
            for (const auto& play : backend->plays()) clips.push_back(play.clip);
        return clips;
    }

    eng::World world;
    // Members are initialised in the order they are declared, so `world` must stay above the two
    // systems installed into it.
    eng::InputSystem& input = eng::InputSystem::Install(world);
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Install(world);
    PortraitCamera camera;
    TopBar bar;
    eng::GameObject* level = nullptr;
    pondra::VizirIravLevelMap* root = nullptr;
    eng::MemoryStore store;
    eng::ManualClock clock;
    eng::NullAudioBackend* backend = nullptr;
};

}  // namespace drag_test
