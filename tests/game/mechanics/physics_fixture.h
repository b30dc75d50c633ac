// A small physics level for the contact, ball, pad, block and portal mechanics: the tap
// mechanics' level (input, physics, a main camera showing 10.8 by 19.2 units at 100 screen
// pixels a unit, a level root that records its wins and losses, pointer helpers) with every
// mechanics family registered, and helpers that make bodies, triggers and balls.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "game/mechanics/mechanics_components.h"
#include "tap_fixture.h"

namespace physics_level {

class PhysicsLevelWorld : public tap_test::TapWorld {
  protected:
    PhysicsLevelWorld() { pondra::RegisterMechanicsComponents(); }

    /// An object under `parent`.
    eng::GameObject* Child(const std::string& name, eng::Vec2 at, eng::Transform* parent) {
        eng::GameObject* go = world.CreateObject(name, parent);
        go->transform().SetPosition({at, 0.0f});
        return go;
    }
    /// A static trigger box.
    eng::GameObject* Trigger(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}) {
        eng::GameObject* go = Box(name, at, size);
        go->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        return go;
    }
    /// A body with a box collider, tagged.
    eng::GameObject* Rigid(const std::string& name, eng::Vec2 at, const std::string& tag,
                           eng::Vec2 size = {1, 1},
                           eng::BodyType2D type = eng::BodyType2D::Dynamic) {
        eng::GameObject* go = Object(name, at);
        go->SetTag(tag);
        go->AddComponent<eng::Rigidbody2D>()->SetBodyType(type);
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

    /// Runs frames until `done` holds, at most `seconds`; true when it held.
    template <typename Done>
    bool FramesUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

}  // namespace physics_level
