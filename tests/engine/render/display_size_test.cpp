// Drawing at the size shown: translucent fills, pictures resampled once and shapes drawn for
// the screen give the pixels the plain SDL paths give, and an animated size is not cached.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/display_size_texture.h"
#include "engine/render/render_backend.h"
#include "engine/render/shape_rasterizer.h"
#include "engine/render/sprite.h"

namespace {

// Compares the renderer's faster or size-specific drawing with a plain reference, mostly byte for
// byte. Translucent fills are checked against an SDL software renderer, DisplaySizeTexture copies
// against the same sprite drawn scaled, and shape windows against the fully rasterised shape. The
// sprite tests share GradientDisc, which goes through the global SpriteLibrary, so they clear that
// library when they finish. Offscreen backends hold the pictures, and ReadPixels brings them back
// for comparison.
constexpr int kWidth = 256;
constexpr int kHeight = 64;

/// Every column a different colour, so a blend meets every channel value.
void PaintColumns(eng::RenderBackend& backend) {
    backend.Clear(eng::Color::Black());
    for (int x = 0; x < kWidth; ++x) {
        // Dividing by 255 makes column x hold exactly the byte x in red and 255 - x in green. Blue
        // steps by 7 modulo 256, which also visits each value once because 7 is odd: column 100 is
        // (100, 155, 188).
        const float v = static_cast<float>(x) / 255.0f;
        backend.DrawRect(static_cast<float>(x), 0.0f, 1.0f, kHeight, nullptr, eng::UvRect::Full(),
                         {v, 1.0f - v, static_cast<float>((x * 7) % 256) / 255.0f, 1.0f});
    }
}

// Exact equality with no tolerance; a difference of one in a single channel fails.
bool SamePixels(const eng::PixelImage& a, const eng::PixelImage& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// Mixes a translucent gradient, an opaque outline and round corners, so that colour, alpha and
// edge pixels all take part in the comparisons.
eng::SpritePtr GradientDisc() {
    eng::ShapeDesc shape;
    shape.kind = eng::ShapeKind::RoundedRect;
    shape.size = {1.3f, 0.9f};
    shape.radius = 0.3f;
    shape.fill = {0.9f, 0.4f, 0.2f, 0.8f};
    shape.outline = {0.1f, 0.2f, 0.6f, 1.0f};
    shape.outlineWidth = 0.05f;
    shape.gradient = {true, {0.2f, 0.8f, 0.3f, 1.0f}, {0.9f, 0.1f, 0.5f, 0.7f}, 30.0f};
    return eng::SpriteLibrary::Global().Shape(shape);
}

TEST(TranslucentFillTest, BlendsExactlyAsSdlDoes) {
    auto ours = eng::RenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(ours);
    // SDL's own renderer on a surface of the same format, drawing the same fills.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // This renderer draws straight into the surface's memory, which is why the test can fill and
    // read the pixels through the surface.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    // 1 and 254 are the extremes that still need blending; 0 would be invisible and 255 opaque.
    const Uint8 alphas[] = {1, 77, 128, 153, 254};
    for (size_t i = 0; i < std::size(alphas); ++i) {
        PaintColumns(*ours);
        const eng::Color tint{0.3f, 0.7f, 0.95f, static_cast<float>(alphas[i]) / 255.0f};
        ours->DrawRect(0.0f, 8.0f, kWidth, 40.0f, nullptr, eng::UvRect::Full(), tint);
        // This is the backend's own result; SDL's result ends up in reference.
        eng::PixelImage expected = ours->ReadPixels();

        // The reference: the columns copied in, then SDL's blended fill over them.
        SDL_LockSurface(surface);
        SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, expected.rgba.data(), kWidth * 4,
                          SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
        SDL_UnlockSurface(surface);
        PaintColumns(*ours);
        eng::PixelImage columns = ours->ReadPixels();
        SDL_LockSurface(surface);
        // Replaces every pixel of the surface, so the band blended for the previous alpha leaves
        // no trace under the next one.
        SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, columns.rgba.data(), kWidth * 4,
                          SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
        SDL_UnlockSurface(surface);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        // The tint as bytes: 0.3 * 255 = 76.5 gives 77, 0.7 * 255 = 178.5 gives 179, and 0.95 *
        // 255 = 242.25 gives 242.
        SDL_SetRenderDrawColor(sdl, 77, 179, 242, alphas[i]);
        SDL_Rect band{0, 8, kWidth, 40};
        SDL_RenderFillRect(sdl, &band);
        // SDL may batch render commands; without the flush the fill might not have reached the
        // surface when it is read below.
        SDL_RenderFlush(sdl);
        eng::PixelImage reference(kWidth, kHeight);
        SDL_LockSurface(surface);
        SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, reference.rgba.data(),
                          kWidth * 4);
        SDL_UnlockSurface(surface);
        EXPECT_TRUE(SamePixels(expected, reference)) << "alpha " << int(alphas[i]);
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(TranslucentFillTest, StaysInsideTheClip) {
    auto backend = eng::RenderBackend::CreateOffscreen(kWidth, kHeight);
    backend->Clear(eng::Color::Black());
    backend->PushClipRect({10, 10, 20, 20});
    backend->DrawRect(0.0f, 0.0f, kWidth, kHeight, nullptr, eng::UvRect::Full(),
                      {1.0f, 1.0f, 1.0f, 0.5f});
    backend->PopClipRect();
    eng::PixelImage image = backend->ReadPixels();
    // The clip starts at 10 and is 20 wide and high, so 10 to 29 are inside while 9 and 30 must
    // stay black. Half-transparent white over black gives about 0.5, hence the 0.4 limit.
    EXPECT_EQ(image.At(9, 15).r, 0.0f);
    EXPECT_GT(image.At(10, 15).r, 0.4f);
    EXPECT_GT(image.At(29, 29).r, 0.4f);
    EXPECT_EQ(image.At(30, 15).r, 0.0f);
    EXPECT_EQ(image.At(15, 30).r, 0.0f);
}

struct ScaledCase {
    const char* name;
    float scale;
    eng::Color tint;
};

class ResampledCopyTest : public ::testing::TestWithParam<ScaledCase> {
  protected:
    // Runs even when an ASSERT ends the test body early, so no sprite is carried over to the next
    // case.
    void TearDown() override { eng::SpriteLibrary::Global().Clear(); }
};

// Draws the sprite twice at the same place and size: once with its own texture stretched by the
// quad, once with a texture the cache has already resampled. The two pictures must match exactly,
// tint included.
TEST_P(ResampledCopyTest, LooksLikeTheScaledCopy) {
    const ScaledCase c = GetParam();
    eng::SpritePtr sprite = GradientDisc();
    auto scaled = eng::RenderBackend::CreateOffscreen(kWidth, 200);
    auto resampled = eng::RenderBackend::CreateOffscreen(kWidth, 200);
    const float w = static_cast<float>(sprite->pixelWidth()) * c.scale;
    const float h = static_cast<float>(sprite->pixelHeight()) * c.scale;
    const eng::Affine2 quad = eng::PixelRectAffine(12.0f, 7.0f, w, h);

    scaled->Clear({0.1f, 0.1f, 0.1f, 1.0f});
    scaled->DrawQuad(quad, sprite->GetTexture(*scaled), eng::UvRect::Full(), c.tint);
    eng::DisplaySizeTexture cache;
    // The cache gets its own copy of the quad, and that copy is what is drawn with the returned
    // texture; the direct draw keeps using quad.
    eng::Affine2 placed = quad;
    const eng::Texture* texture = cache.Get(*resampled, *sprite, placed, 1);
    ASSERT_TRUE(texture);
    // The cast drops the fraction, so a scaled width of 94.9 would need a texture 94 pixels wide.
    EXPECT_EQ(texture->width(), static_cast<int>(w));
    EXPECT_EQ(texture->height(), static_cast<int>(h));
    resampled->Clear({0.1f, 0.1f, 0.1f, 1.0f});
    resampled->DrawQuad(placed, texture, eng::UvRect::Full(), c.tint);
    EXPECT_TRUE(SamePixels(scaled->ReadPixels(), resampled->ReadPixels()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResampledCopyTest,
                         ::testing::Values(ScaledCase{"smaller", 0.73f, eng::Color::White()},
                                           ScaledCase{"larger", 1.6f, eng::Color::White()},
                                           ScaledCase{"tinted", 0.9f, {0.5f, 1.0f, 0.8f, 0.6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplaySizeTextureTest, AGrowingSizeIsDrawnScaledUntilItRests) {
    eng::SpritePtr sprite = GradientDisc();
    auto backend = eng::RenderBackend::CreateOffscreen(kWidth, 200);
    // Comparing pointers with this one tells whether the cache handed back the sprite's texture or
    // one it made.
    const eng::Texture* own = sprite->GetTexture(*backend);
    eng::DisplaySizeTexture cache;
    auto at = [&](float scale, uint64_t frame) {
        eng::Affine2 quad =
            eng::PixelRectAffine(0.0f, 0.0f, static_cast<float>(sprite->pixelWidth()) * scale,
                                 static_cast<float>(sprite->pixelHeight()) * scale);
        return cache.Get(*backend, *sprite, quad, frame);
    };
    const eng::Texture* first = at(0.5f, 1);
    EXPECT_NE(first, own);  // the first sight of a size is made at once
    EXPECT_EQ(at(0.6f, 2), own);
    EXPECT_EQ(at(0.7f, 3), own);
    const eng::Texture* rested = at(0.7f, 4);
    EXPECT_NE(rested, own);
    EXPECT_EQ(rested->width(), static_cast<int>(static_cast<float>(sprite->pixelWidth()) * 0.7f));
    // The same pointer again: a resting size is resampled once and then reused.
    EXPECT_EQ(at(0.7f, 5), rested);
    EXPECT_EQ(at(1.0f, 6), own);  // drawn at its own size: nothing to make
    eng::SpriteLibrary::Global().Clear();
}

TEST(ShapeWindowTest, TheWholePictureAtItsOwnSizeIsTheRasterisedShape) {
    eng::SpritePtr sprite = GradientDisc();
    const eng::ShapeDesc& shape = *sprite->shape();
    eng::RasterizedShape whole = eng::RasterizeShape(shape);
    // The first rectangle says where the whole shape lies, the second which pixels to produce.
    // With both at the shape's own size and origin there is no stretch or offset, so the result
    // must equal the plain rasterisation.
    eng::PixelImage window = eng::RasterizeShapeWindow(
        shape,
        {0.0f, 0.0f, static_cast<float>(whole.image.width), static_cast<float>(whole.image.height)},
        {0, 0, whole.image.width, whole.image.height});
    EXPECT_TRUE(SamePixels(whole.image, window));
    eng::SpriteLibrary::Global().Clear();
}

TEST(ShapeWindowTest, APartIsTheSameAsThatPartOfTheWhole) {
    eng::SpritePtr sprite = GradientDisc();
    const eng::ShapeDesc& shape = *sprite->shape();
    const eng::Rect picture{-30.5f, 12.0f, 400.0f, 280.0f};  // stretched, partly off screen
    // The picture spans x from -30.5 to 369.5 and y from 12 to 292, so this window reaches its
    // right and bottom edges and cuts off only the left. The half pixel keeps the samples off
    // whole-pixel positions.
    eng::PixelImage all = eng::RasterizeShapeWindow(shape, picture, {0, 0, 370, 292});
    eng::PixelImage part = eng::RasterizeShapeWindow(shape, picture, {100, 40, 60, 90});
    ASSERT_EQ(part.width, 60);
    ASSERT_EQ(part.height, 90);
    // Row y of the part is row 40 + y of the whole, starting 100 pixels in at four bytes each.
    for (int y = 0; y < part.height; ++y)
        EXPECT_EQ(0, std::memcmp(part.Row(y), all.Row(40 + y) + 100 * 4, 60 * 4)) << "row " << y;
    // Stretched 2.3 times, the outline is still there, sharp and not blurred over the fill.
    const eng::Color band = all.At(185, 18);
    EXPECT_GT(band.a, 0.9f);
    // Both ends of the gradient have red of at least 0.2 and blue of at most 0.5, so only the
    // outline, with red 0.1 and blue 0.6, passes both this check and the next.
    EXPECT_LT(band.r, 0.2f);  // the outline's blue, not the fill's orange-green
    EXPECT_GT(band.b, 0.5f);
    eng::SpriteLibrary::Global().Clear();
}

TEST(ShapeSpriteTest, ThePictureComesBackTheSameAfterItsUpload) {
    eng::SpritePtr sprite = GradientDisc();
    // A copy, not a reference, so it keeps the picture as it was before the upload.
    const eng::PixelImage before = sprite->pixels();
    const int width = sprite->pixelWidth(), height = sprite->pixelHeight();
    auto backend = eng::RenderBackend::CreateOffscreen(kWidth, 200);
    ASSERT_TRUE(sprite->GetTexture(*backend));
    // The sizes are read before pixels() is called again, so they must be right straight after the
    // upload.
    EXPECT_EQ(sprite->pixelWidth(), width);
    EXPECT_EQ(sprite->pixelHeight(), height);
    EXPECT_TRUE(SamePixels(sprite->pixels(), before));
    eng::SpriteLibrary::Global().Clear();
}

}  // namespace
