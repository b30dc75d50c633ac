// Digging: the map marked with MapDig is the one sprite the level's digging tool cuts, so a
// drag across the ground and a rock beside it takes only the ground.
#include <gtest/gtest.h>

#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/stamp_tool.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/dig/map_dig.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;

// Builds two sprites that can be cut, marks one as the map, drags a stamp across both and compares
// their alphaCount before and after.
class DigTest : public physics_level::PhysicsLevelWorld {
  protected:
    eng::DestructibleSprite* Sprite(const std::string& name, Vec2 at, bool map) {
        eng::GameObject* go = Object(name, at);
        // The object stays inactive until its components are on it, so that it wakes with its
        // sprite, and MapDig where asked for, already in place.
        go->SetActive(false);
        go->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite::FromPixels(
            eng::PixelImage::Filled(40, 40, {0.5f, 0.3f, 0.1f, 1.0f}), 20.0f);
        auto* sprite = go->AddComponent<eng::DestructibleSprite>();
        if (map) go->AddComponent<pondra::MapDig>();
        go->SetActive(true);
        return sprite;
    }
};

TEST_F(DigTest, TheToolDigsOnlyTheMarkedMap) {
    eng::GameObject* shovel = Object("Shovel", {0, 0});
    auto* tool = shovel->AddComponent<eng::StampTool>();
    tool->texture =
        eng::Sprite::FromPixels(eng::PixelImage::Filled(8, 8, eng::Color::White()), 8.0f);
    tool->followPointer = false;
    eng::DestructibleSprite* ground = Sprite("Ground", {-1, 0}, true);
    eng::DestructibleSprite* rock = Sprite("Rock", {1, 0}, false);
    // A frame must pass before the drag so that the tool's map holds the ground.
    Frame();
    EXPECT_EQ(tool->map.get(), ground);
    const int groundBefore = ground->alphaCount();
    const int rockBefore = rock->alphaCount();
    // 40 pixels at 20 per unit make each sprite 2 units wide: the ground covers x from -2 to 0,
    // the rock 0 to 2, and the drag enters both.
    tool->BeginDrag({-1.8f, 0});
    tool->DragTo({1.8f, 0});
    tool->EndDrag();
    EXPECT_LT(ground->alphaCount(), groundBefore);
    EXPECT_EQ(rock->alphaCount(), rockBefore);
}

}  // namespace
