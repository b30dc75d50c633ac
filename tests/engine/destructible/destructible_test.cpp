// Destructible sprites: stamps remove what the brush covers and keep the opaque count right
// (hard and half-hard, one pass or two), only on the stamped layers; the drag tool leaves no
// gaps; the pixel collider follows what is left, so a ball falls through a dug tunnel.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/destructible/destructible_components.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/stamp_tool.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace {

using eng::Vec2;

// Stamps holes into sprites made of solid pixels and compares the reported counts with the image
// itself. Map() creates a sprite in the world, Square() describes a stamp whose result can be
// worked out by hand, and Recount() tallies the alpha bytes independently of the count the sprite
// keeps. Stamps reach the sprite directly, through StampDestructibles for a choice of layers, or
// through a StampTool drag. The last test also runs physics frames, so that a ball shows where the
// collider still is.
eng::SpritePtr Opaque(int w, int h, float ppu) {
    return eng::Sprite::FromPixels(eng::PixelImage::Filled(w, h, {0.5f, 0.3f, 0.1f, 1.0f}), ppu);
}

/// A square brush that covers its whole rectangle.
eng::SpritePtr SquareBrush() {
    // 8 pixels at 8 pixels a unit make a brush one unit wide. It is opaque throughout, so each
    // pixel under it receives the full hardness.
    return eng::Sprite::FromPixels(eng::PixelImage::Filled(8, 8, eng::Color::White()), 8.0f);
}

// Pixels are stored as four bytes with alpha last, so the scan starts at 3 and steps by 4. The
// result matches alphaCount() only while `threshold` agrees with the sprite's own idea of a pixel
// that counts.
int Recount(const eng::PixelImage& image, uint8_t threshold = 26) {
    int n = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] >= threshold;
    return n;
}

class DestructibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        eng::RegisterDestructibleComponents();
        eng::PhysicsWorld::Install(world);
    }
    eng::DestructibleSprite* Map(Vec2 at, eng::SpritePtr sprite, int layer = 0,
                                 bool collider = false) {
        eng::GameObject* go = world.CreateObject("Map");
        go->SetLayer(layer);
        go->transform().SetPosition({at, 0});
        // The object is inactive while it is put together, so DestructibleSprite wakes with its
        // sprite and collider setting already in place.
        go->SetActive(false);
        go->AddComponent<eng::SpriteRenderer>()->sprite = std::move(sprite);
        auto* d = go->AddComponent<eng::DestructibleSprite>();
        d->pixelCollider = collider;
        go->SetActive(true);
        return d;
    }
    // `side` is in world units: 0.2 on a sprite with 100 pixels a unit covers 20 x 20 pixels.
    // Stamps that share a pass number other than 0 affect a pixel once, while stamps with pass 0
    // each count separately.
    eng::StampParams Square(Vec2 at, float side, float hardness = 1.0f, uint32_t pass = 0) {
        eng::StampParams p;
        p.texture = SquareBrush();
        p.position = at;
        p.size = {side, side};
        p.hardness = hardness;
        p.pass = pass;
        return p;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }
    eng::World world;
};

TEST_F(DestructibleTest, HardStampRemovesWhatTheBrushCovers) {
    auto* map = Map({0, 0}, Opaque(100, 100, 100.0f));  // one unit square, 100 pixels a unit
    EXPECT_EQ(map->startAlphaCount(), 10000);
    EXPECT_EQ(map->Stamp(Square({0, 0}, 0.2f)), 400);  // 20 x 20 pixels
    EXPECT_EQ(map->alphaCount(), 9600);
    EXPECT_EQ(map->startAlphaCount(), 10000);
    EXPECT_EQ(Recount(*map->pixels()), map->alphaCount());
    // Pixels that are already gone are not counted a second time.
    EXPECT_EQ(map->Stamp(Square({0, 0}, 0.2f)), 0) << "nothing left there";
    EXPECT_NEAR(map->remaining(), 0.96f, 1e-6f);
}

TEST_F(DestructibleTest, HalfHardnessTakesHalfTheOpacityOncePerPass) {
    struct Case {
        const char* name;
        uint32_t firstPass, secondPass;
        int countAfterTwo;
    };
    // Each stamp subtracts 0.5, so a second effective one takes the 400 pixels from 0.5 to 0. Were
    // the opacity halved instead, 0.25 would remain, a byte of about 64, which Recount still
    // counts. With 7 and 7 the second stamp belongs to the same pass and changes nothing.
    for (const Case& c :
         {Case{"two separate stamps", 0, 0, 10000 - 400},
          Case{"one drag over the same spot", 7, 7, 10000}, Case{"two drags", 7, 8, 10000 - 400}}) {
        auto* map = Map({0, 0}, Opaque(100, 100, 100.0f));
        EXPECT_EQ(map->Stamp(Square({0, 0}, 0.2f, 0.5f, c.firstPass)), 0) << c.name;
        EXPECT_EQ(map->alphaCount(), 10000) << c.name << ": half opaque still counts";
        // The tolerance is needed because a byte cannot hold 0.5 exactly: 127/255 is 0.498 and
        // 128/255 is 0.502.
        EXPECT_NEAR(map->pixels()->At(50, 50).a, 0.5f, 0.01f) << c.name;
        map->Stamp(Square({0, 0}, 0.2f, 0.5f, c.secondPass));
        EXPECT_EQ(map->alphaCount(), c.countAfterTwo) << c.name;
        EXPECT_EQ(Recount(*map->pixels()), map->alphaCount()) << c.name;
        map->gameObject().SetActive(false);
    }
}

TEST_F(DestructibleTest, StampsOnlyTheLayersAsked) {
    auto* a = Map({0, 0}, Opaque(50, 50, 50.0f), 1);
    auto* b = Map({0, 0}, Opaque(50, 50, 50.0f), 2);
    eng::StampParams p = Square({0, 0}, 0.4f);
    // A bit mask with one bit per layer, so this selects layer 1 alone. Both maps lie on the same
    // spot, and only the mask protects the second.
    p.layers = 1u << 1;
    EXPECT_EQ(eng::StampDestructibles(world, p), 400);
    EXPECT_EQ(a->alphaCount(), 2500 - 400);
    EXPECT_EQ(b->alphaCount(), 2500);
}

TEST_F(DestructibleTest, CountStaysExactUnderManyTurnedStampsOnATurnedSprite) {
    auto* map = Map({0.3f, -0.2f}, Opaque(120, 80, 60.0f));
    map->transform().SetRotation(30.0f);
    map->GetComponent<eng::SpriteRenderer>()->flipX = true;
    // The fixed seed repeats the same stamps on every run, so a failure can be reproduced.
    eng::Random random(5);
    int removed = 0;
    for (int i = 0; i < 60; ++i) {
        eng::StampParams p;  // the round brush
        p.position = {random.Range(-1.0f, 1.5f), random.Range(-1.0f, 0.8f)};
        p.size = {random.Range(0.05f, 0.4f), random.Range(0.05f, 0.4f)};
        p.angle = random.Range(0.0f, 180.0f);
        p.hardness = random.Range(0.2f, 1.0f);
        removed += map->Stamp(p);
    }
    EXPECT_GT(removed, 0);
    // Holds only if each pixel is reported as removed exactly once, in the stamp that takes it
    // below the threshold, even after several partial stamps.
    EXPECT_EQ(map->startAlphaCount() - removed, map->alphaCount());
    EXPECT_EQ(Recount(*map->pixels()), map->alphaCount());
}

TEST_F(DestructibleTest, FastDragLeavesNoGaps) {
    auto* map = Map({0, 0}, Opaque(100, 100, 100.0f));
    eng::GameObject* toolObject = world.CreateObject("Tool");
    auto* tool = toolObject->AddComponent<eng::StampTool>();
    tool->followPointer = false;
    tool->size = {0.1f, 0.1f};
    tool->BeginDrag({-0.4f, 0.0f});
    tool->DragTo({0.4f, 0.0f});  // one jump of eight brush widths
    tool->EndDrag();
    const eng::PixelImage& pixels = *map->pixels();
    // The sprite is centred on 0 with 100 pixels a unit, so the drag from -0.4 to 0.4 runs from
    // pixel 10 to 90 along the middle row. Row 30 below is 20 pixels away, well beyond the brush's
    // half width of 5.
    for (int x = 10; x <= 90; ++x) EXPECT_EQ(pixels.At(x, 50).a, 0.0f) << "pixel " << x;
    EXPECT_GT(pixels.At(50, 30).a, 0.9f) << "outside the brush stays";
    EXPECT_EQ(toolObject->transform().position().x, 0.4f);
    EXPECT_EQ(tool->removedThisDrag(), map->startAlphaCount() - map->alphaCount());
}

TEST_F(DestructibleTest, BallFallsThroughADugTunnel) {
    // Ground two units wide and one high, 50 pixels a unit, with a collider along its pixels.
    auto* map = Map({0, 0}, Opaque(100, 50, 50.0f), 0, true);
    eng::GameObject* ball = world.CreateObject("Ball");
    ball->transform().SetPosition({0, 1.0f, 0});
    ball->AddComponent<eng::Rigidbody2D>();
    ball->AddComponent<eng::CircleCollider2D>()->SetRadius(0.12f);
    Steps(60);
    // The ground is one unit high around 0, so its top is at 0.5 and a resting ball has its centre
    // one radius above that.
    EXPECT_NEAR(ball->transform().position().y, 0.5f + 0.12f, 0.05f) << "rests on the ground";

    int tiles = map->lastRebuiltTiles();
    map->Stamp(Square({1.0f, 0.5f}, 0.1f));  // a nick in one corner
    // Rebuilds at once, so that lastRebuiltTiles() describes this stamp without waiting for a
    // frame.
    map->RebuildColliderNow();
    EXPECT_GT(map->lastRebuiltTiles(), 0);
    EXPECT_LT(map->lastRebuiltTiles(), 3) << "only the tiles around the nick";
    (void)tiles;

    // The squares are 0.4 wide and 0.05 apart, so they overlap into one shaft, wider than the
    // ball's 0.24. They reach 0.2 past their centres, so the ground's underside at -0.5 is cut
    // through even if rounding drops the last step. The frames that follow have to bring the
    // collider up to date, as no rebuild is requested here.
    for (float y = 0.6f; y >= -0.6f; y -= 0.05f) map->Stamp(Square({0, y}, 0.4f));
    Steps(60);
    EXPECT_LT(ball->transform().position().y, -0.6f) << "fell through the tunnel";
}

}  // namespace
