// Polygon sprites: the picture is drawn inside the outline only, with texture coordinates
// that follow the local → picture map (moved pieces keep their part of the picture).
#include "engine/render/polygon_sprite_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kBlue{0, 0, 1, 1};
const eng::Color kBlack{0, 0, 0, 1};

/// 2 x 1 units: the left half red, the right half blue.
eng::SpritePtr HalfAndHalf() {
    eng::PixelImage image(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) image.Set(x, y, x < 20 ? kRed : kBlue);
    return eng::Sprite::FromPixels(image, 20.0f);
}

class PolygonSpriteTest : public RenderFixture {
  protected:
    eng::PolygonSpriteRenderer* Piece(eng::Vec2 at, std::vector<eng::Vec2> points,
                                      eng::Affine2 uv) {
        auto* go = world.CreateObject("Piece");
        go->transform().SetPosition({at, 0});
        auto* r = go->AddComponent<eng::PolygonSpriteRenderer>();
        r->sprite = sprite;
        r->points = std::move(points);
        r->SetUvMap(uv);
        return r;
    }
    /// The colour at a world point (40 pixels a unit, origin at (100, 200)).
    static eng::Color At(const eng::PixelImage& image, eng::Vec2 world) {
        return image.At(100 + static_cast<int>(world.x * 40), 200 - static_cast<int>(world.y * 40));
    }
    eng::SpritePtr sprite = HalfAndHalf();
};

TEST_F(PolygonSpriteTest, DrawsOnlyInsideTheOutline) {
    // A triangle over the whole picture: its lower-left half is drawn.
    Piece({0, 0}, {{-1, -0.5f}, {1, -0.5f}, {-1, 0.5f}},
          eng::PictureUvMap(sprite->LocalRect(), false, false));
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(At(image, {-0.8f, -0.3f}), kRed));
    EXPECT_TRUE(ColorNear(At(image, {0.5f, -0.4f}), kBlue));
    EXPECT_TRUE(ColorNear(At(image, {0.8f, 0.3f}), kBlack)) << "outside the triangle";
}

TEST_F(PolygonSpriteTest, MovedPieceKeepsItsPartOfThePicture) {
    // The right half, re-centred on its own origin and placed at x = 2.
    eng::Affine2 uv =
        eng::PictureUvMap(sprite->LocalRect(), false, false) * eng::Affine2{1, 0, 0, 1, 0.5f, 0.0f};
    Piece({2, 0}, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, uv);
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(At(image, {1.7f, 0.1f}), kBlue));
    EXPECT_TRUE(ColorNear(At(image, {2.3f, -0.1f}), kBlue));
    EXPECT_TRUE(ColorNear(At(image, {1.2f, 0.0f}), kBlack));
}

TEST_F(PolygonSpriteTest, FlippedPictureMirrorsAboutTheOrigin) {
    Piece({0, 0}, {{-1, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-1, 0.5f}},
          eng::PictureUvMap(sprite->LocalRect(), true, false));
    eng::PixelImage image = Render();
    EXPECT_TRUE(ColorNear(At(image, {-0.5f, 0.0f}), kBlue));
}

}  // namespace
}  // namespace render_test
