// A small physics level for the contact, ball, pad, block and portal mechanics: a world with
// input, physics and a main camera that sees 100 screen pixels per world unit around the
// origin (10.8 by 19.2 units), a level root that records its wins and losses, and helpers
// that make bodies, triggers and balls and press the screen at world points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "game/core/core_components.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/mechanics/mechanics_components.h"
#include "tests/game/recording_level.h"

namespace physics_level {

constexpr float kFrame = 1.0f / 60.0f;

using level_world::RecordingLevel;

class PhysicsLevelWorld : public ::testing::Test {
  protected:
    PhysicsLevelWorld() {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        pondra::RegisterCoreComponents();
        pondra::RegisterMechanicsComponents();
        eng::Camera::SetFallbackScreenSize({1080.0f, 1920.0f});
        eng::GameObject* cam = world.CreateObject("Main Camera");
        cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 9.6f;
        eng::GameObject* rootObject = world.CreateObject("Level");
        level = rootObject->AddComponent<RecordingLevel>();
        root = &rootObject->transform();
    }

    eng::GameObject* Object(const std::string& name, eng::Vec2 at,
                            eng::Transform* parent = nullptr) {
        eng::GameObject* go = world.CreateObject(name, parent ? parent : root);
        go->transform().SetPosition({at, 0.0f});
        return go;
    }
    /// A static trigger box.
    eng::GameObject* Trigger(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}) {
        eng::GameObject* go = Object(name, at);
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    /// A static solid box.
    eng::GameObject* Solid(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}) {
        eng::GameObject* go = Object(name, at);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    /// A body with a box collider, tagged.
    eng::GameObject* Box(const std::string& name, eng::Vec2 at, const std::string& tag,
                         eng::Vec2 size = {1, 1}, eng::BodyType2D type = eng::BodyType2D::Dynamic) {
        eng::GameObject* go = Object(name, at);
        go->SetTag(tag);
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(type);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    /// A body with a circle collider, tagged.
    eng::GameObject* Circle(const std::string& name, eng::Vec2 at, const std::string& tag,
                            float radius = 0.25f) {
        eng::GameObject* go = Object(name, at);
        go->SetTag(tag);
        go->AddComponent<eng::Rigidbody2D>();
        go->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static eng::Rigidbody2D& Body(eng::GameObject* go) {
        return *go->GetComponent<eng::Rigidbody2D>();
    }
    static eng::Vec2 At(const eng::GameObject* go) { return go->transform().position().xy(); }

    static eng::Vec2 Screen(eng::Vec2 w) { return {540.0f + 100.0f * w.x, 960.0f - 100.0f * w.y}; }

    void Frame(const std::vector<eng::InputEvent>& events = {}) {
        // Colliders join the physics world at its first step: a scene gets one quiet frame
        // before any touch.
        if (!events.empty() && !settled_) world.Frame(kFrame);
        settled_ = true;
        for (const eng::InputEvent& e : events) input.Push(e);
        world.Frame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Runs frames until `done` holds, at most `seconds`; true when it held.
    template <typename Done>
    bool FramesUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Press(eng::Vec2 w) { Frame({eng::InputEvent::PointerDown(0, Screen(w))}); }
    void MoveTo(eng::Vec2 w) { Frame({eng::InputEvent::PointerMove(0, Screen(w))}); }
    void Release(eng::Vec2 w) { Frame({eng::InputEvent::PointerUp(0, Screen(w))}); }

    eng::World world;
    eng::InputSystem& input = eng::InputSystem::Install(world);
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Install(world);
    eng::Camera* camera = nullptr;
    RecordingLevel* level = nullptr;
    eng::Transform* root = nullptr;

  private:
    bool settled_ = false;
};

}  // namespace physics_level
