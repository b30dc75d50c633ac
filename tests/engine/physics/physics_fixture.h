// A world with physics, helpers to build bodies and colliders, and a component that writes
// down every contact message it hears.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace physics_test {

// Gives each physics test a fresh world, builders that turn positions and sizes into objects with
// colliders and bodies, and a component that turns contact callbacks into strings and counters.
// SetUp comes first, because it registers the component types and installs physics into the world
// that the builders fill. A test then builds its objects, attaches recorders through Record,
// advances time with Steps and reads the log, for example with Count.
class ContactRecorder : public eng::Component {
  public:
    std::vector<std::string> log;  // "TriggerEnter:Other", "CollisionExit:Other" ...
    int triggerStays = 0;
    int collisionStays = 0;
    // Copied from the latest collision enter; trigger enters and exits leave it as it is, so it
    // still holds the old contact after the two have parted.
    eng::Collision2D lastEnter;
    // Runs after the entry is in the log, and for collisions after lastEnter is set, so the
    // callback can read both.
    std::function<void(ContactRecorder&)> onEnter;

    void OnTriggerEnter2D(eng::Collider2D& other) override { Enter("TriggerEnter", other); }
    void OnTriggerStay2D(eng::Collider2D&) override { ++triggerStays; }
    void OnTriggerExit2D(eng::Collider2D& other) override {
        log.push_back("TriggerExit:" + other.gameObject().name());
    }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        lastEnter = c;
        Enter("CollisionEnter", *c.other);
    }
    // Stays go to a counter, not the log, so the log can be compared whole however many steps a
    // contact lasts.
    void OnCollisionStay2D(const eng::Collision2D&) override { ++collisionStays; }
    void OnCollisionExit2D(const eng::Collision2D& c) override {
        log.push_back("CollisionExit:" + c.other->gameObject().name());
    }

  private:
    void Enter(const char* what, eng::Collider2D& other) {
        log.push_back(std::string(what) + ":" + other.gameObject().name());
        // Calling an empty std::function throws, and tests that only read the log leave it unset.
        if (onEnter) onEnter(*this);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterPhysicsComponents();
        physics = &eng::PhysicsWorld::Install(world);
    }

    eng::GameObject* Object(const std::string& name, eng::Vec2 position,
                            eng::Transform* parent = nullptr) {
        eng::GameObject* go = world.CreateObject(name, parent);
        go->transform().SetPosition({position, 0.0f});
        return go;
    }
    eng::GameObject* StaticBox(const std::string& name, eng::Vec2 position, eng::Vec2 size) {
        eng::GameObject* go = Object(name, position);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    // The centre at y = -0.5 with a height of 1 puts the top at y = 0, so the heights of other
    // objects read as heights above the ground.
    eng::GameObject* Ground() { return StaticBox("Ground", {0.0f, -0.5f}, {40.0f, 1.0f}); }
    /// A dynamic circle of radius 0.5.
    eng::GameObject* Ball(const std::string& name, eng::Vec2 position) {
        eng::GameObject* go = Object(name, position);
        go->AddComponent<eng::Rigidbody2D>();
        go->AddComponent<eng::CircleCollider2D>();
        return go;
    }
    /// A rigidbody object "Body" whose circle collider sits on its child "Foot".
    eng::GameObject* BodyWithFoot(eng::Vec2 position) {
        eng::GameObject* body = Object("Body", position);
        body->AddComponent<eng::Rigidbody2D>();
        Object("Foot", position, &body->transform())->AddComponent<eng::CircleCollider2D>();
        return body;
    }
    eng::GameObject* Trigger(const std::string& name, eng::Vec2 position, eng::Vec2 size) {
        eng::GameObject* go = StaticBox(name, position, size);
        go->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        return go;
    }
    // Dereferenced unchecked: the object must already have a Rigidbody2D.
    static eng::Rigidbody2D& Body(eng::GameObject* go) {
        return *go->GetComponent<eng::Rigidbody2D>();
    }
    // Attaches the recorder on first use and returns the same one later. Call it before the steps
    // of interest, since contacts reported before that are not in the log.
    static ContactRecorder& Record(eng::GameObject* go) {
        auto* r = go->GetComponent<ContactRecorder>();
        return r ? *r : *go->AddComponent<ContactRecorder>();
    }
    static bool Touching(eng::GameObject* a, eng::GameObject* b) {
        return eng::Physics2D::IsTouching(*a->GetComponent<eng::Collider2D>(),
                                          *b->GetComponent<eng::Collider2D>());
    }
    /// Runs whole frames of exactly one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }

    eng::World world;
    eng::PhysicsWorld* physics = nullptr;
};

// Matches whole entries: "TriggerExit:Zone" does not count "TriggerExit:Zone 2".
inline int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace physics_test
