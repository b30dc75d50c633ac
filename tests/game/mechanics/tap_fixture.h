// A small level for the tap and connect mechanics: a world with input, physics and a main
// camera that sees 100 screen pixels per world unit around the origin, and a level root
// that records its wins, losses and checks instead of reaching the game controller.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "game/core/core_components.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/mechanics/mechanics_components.h"
#include "tests/game/recording_level.h"

namespace tap_test {

constexpr float kFrame = 1.0f / 60.0f;

using level_world::RecordingLevel;

class TapWorld : public ::testing::Test {
  protected:
    TapWorld() {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        pondra::RegisterCoreComponents();
        pondra::RegisterTapComponents();
        pondra::RegisterConnectComponents();
        eng::Camera::SetFallbackScreenSize({1080.0f, 1920.0f});
        eng::GameObject* cam = world.CreateObject("Main Camera");
        cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
        cam->SetTag("MainCamera");  // before the camera is enabled, so it takes the role
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 9.6f;
        eng::GameObject* rootObject = world.CreateObject("Level");
        level = rootObject->AddComponent<RecordingLevel>();
        root = &rootObject->transform();
    }

    /// An object of the level at a world point.
    eng::GameObject* Object(const std::string& name, eng::Vec2 at, float z = 0.0f) {
        eng::GameObject* go = world.CreateObject(name, root);
        go->transform().SetPosition({at, z});
        return go;
    }
    /// An object with a box collider of `size` around its position.
    eng::GameObject* Box(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1.0f, 1.0f},
                         float z = 0.0f) {
        eng::GameObject* go = Object(name, at, z);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }

    static eng::Vec2 Screen(eng::Vec2 w) { return {540.0f + 100.0f * w.x, 960.0f - 100.0f * w.y}; }

    void Frame(const std::vector<eng::InputEvent>& events = {}) {
        // Colliders join the physics world at its first step; the pointer's per-object
        // messages are sent before it, so a scene gets one quiet frame before any touch.
        if (!events.empty() && !settled_) world.Frame(kFrame);
        settled_ = true;
        for (const eng::InputEvent& e : events) input.Push(e);
        world.Frame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Press(eng::Vec2 w) { Frame({eng::InputEvent::PointerDown(0, Screen(w))}); }
    void MoveTo(eng::Vec2 w) { Frame({eng::InputEvent::PointerMove(0, Screen(w))}); }
    void Release(eng::Vec2 w) { Frame({eng::InputEvent::PointerUp(0, Screen(w))}); }
    /// Down and up within one frame.
    void Tap(eng::Vec2 w) {
        Frame(
            {eng::InputEvent::PointerDown(0, Screen(w)), eng::InputEvent::PointerUp(0, Screen(w))});
    }

    eng::World world;
    eng::InputSystem& input = eng::InputSystem::Install(world);
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Install(world);
    eng::Camera* camera = nullptr;
    RecordingLevel* level = nullptr;
    eng::Transform* root = nullptr;

  private:
    bool settled_ = false;
};

}  // namespace tap_test
