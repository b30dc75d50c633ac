// A world with physics and the slicing components, and helpers that make sliceable sprites.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/polygon_sprite_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sliceable.h"
#include "engine/slicing/slicing_components.h"
#include "engine/slicing/sprite_slicing.h"

namespace slicing_test {

// Gives each test a fresh world with physics installed and the component types registered, ready
// to be cut. Block builds the usual target, with Rect supplying its picture; tests then slice the
// world, measure pieces with Area and let physics run with Steps. Objects belong to the world, so
// the pointers handed out last no longer than the object does there.
class SlicingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        eng::RegisterSlicingComponents();
        eng::PhysicsWorld::Install(world);
    }

    static eng::SpritePtr Rect(eng::Vec2 size, eng::Color fill = {0.9f, 0.5f, 0.2f, 1.0f}) {
        eng::ShapeDesc shape;
        shape.size = size;
        shape.fill = fill;
        shape.pixelsPerUnit = 50.0f;
        return eng::SpriteLibrary::Global().Shape(shape);
    }

    /// A sliceable sprite on `layer`, with a dynamic body and a box collider of its size.
    eng::GameObject* Block(const std::string& name, eng::Vec2 at, eng::Vec2 size, int layer = 0,
                           bool body = true) {
        eng::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition({at, 0.0f});
        go->SetLayer(layer);
        go->AddComponent<eng::SpriteRenderer>()->sprite = Rect(size);
        // Without a body the object gets no collider either: it is just a picture that can be
        // sliced.
        if (body) {
            go->AddComponent<eng::Rigidbody2D>();
            go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        }
        go->AddComponent<eng::Sliceable>();
        return go;
    }

    // The sign of the area follows the outline's winding, so it is dropped. Points are in the
    // piece's own space: this matches world area just while the piece is unscaled.
    static float Area(eng::GameObject* piece) {
        return std::fabs(
            eng::SignedArea(piece->GetComponent<eng::PolygonSpriteRenderer>()->points));
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }

    eng::World world;
};

}  // namespace slicing_test
