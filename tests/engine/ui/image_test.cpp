// Interface images drawn offscreen (fills for bars and rings, kept proportions, nine-slicing)
// and the registry entries templates are read through.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

/// White pixels in [x0, x1) × [y0, y1).
int Lit(const eng::PixelImage& image, int x0, int y0, int x1, int y1) {
    // Looks at red alone, which is enough for the white and black used here. The ranges are
    // half-open, so neighbouring regions never count a pixel twice.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.At(x, y).r > 0.5f) ++count;
    return count;
}

class ImageTest : public uitest::UiWorld {
  protected:
    void SetUp() override {
        // Added before the base set-up runs. The target is 1080 × 1920 and a canvas unit comes out
        // as one pixel, so the tests can use layout sizes directly as pixel counts.
        render = &world.AddSystem<eng::RenderSystem>(
            world, eng::RenderBackend::CreateOffscreen(1080, 1920));
        UiWorld::SetUp();
        // A 400 × 200 image whose top-left is at (100, 100) on screen.
        image = Element("Bar", nullptr, {0, 1}, {0, 1}, {0, 1}, {100, -100}, {400, 200})
                    ->GetComponent<eng::Image>();
    }
    // Draws the interface as it stands and copies the pixels back. A picture taken earlier does
    // not follow later changes, so take a new one after each.
    eng::PixelImage Shot() {
        render->RenderFrame();
        return render->backend().ReadPixels();
    }
    eng::RenderSystem* render = nullptr;
    eng::Image* image = nullptr;
};

// The count is exact, with no soft edges allowed for, and the bands above and below the image must
// stay dark.
TEST_F(ImageTest, WithoutASpriteItIsAFlatBox) {
    auto shot = Shot();
    EXPECT_EQ(Lit(shot, 100, 100, 500, 300), 400 * 200);
    EXPECT_EQ(Lit(shot, 0, 0, 1080, 100) + Lit(shot, 0, 300, 1080, 1920), 0);
}

// A quarter of 400 px is 100, so the fill covers x 100 to 200 from the left and 400 to 500 from
// the right. The tolerance of 400 pixels is two columns of 200, and the dark checks start 5 px
// past the edge for the same reason.
TEST_F(ImageTest, HorizontalFillShowsItsShareFromTheOrigin) {
    image->type = eng::ImageType::Filled;
    image->fillMethod = eng::FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    auto shot = Shot();
    EXPECT_NEAR(Lit(shot, 100, 100, 200, 300), 100 * 200, 400);
    EXPECT_EQ(Lit(shot, 205, 100, 500, 300), 0);
    image->fillOrigin = eng::FillOrigin::Right;
    shot = Shot();
    EXPECT_NEAR(Lit(shot, 400, 100, 500, 300), 100 * 200, 400);
    EXPECT_EQ(Lit(shot, 100, 100, 395, 300), 0);
    // An empty fill must draw nothing at all, not even a thin line at the origin.
    image->SetFillAmount(0.0f);
    EXPECT_EQ(Lit(Shot(), 0, 0, 1080, 1920), 0);
}

// A straight line through the centre halves a rectangle at any angle, so half a turn covers half
// the area wherever the fill begins. The tolerance is 1% of the box.
TEST_F(ImageTest, RadialFillCoversItsShareOfTheBox) {
    image->type = eng::ImageType::Filled;
    image->fillMethod = eng::FillMethod::Radial360;
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(Lit(Shot(), 100, 100, 500, 300), 400 * 200 / 2, 800);
}

// A square sprite in a 400 × 200 box is limited by the height: it becomes 200 × 200, centred at x
// 200 to 400, with a dark strip 100 px wide on each side.
TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheBox) {
    image->sprite = eng::Sprite::FromPixels(eng::PixelImage::Filled(50, 50, eng::Color::White()));
    image->preserveAspect = true;
    auto shot = Shot();
    EXPECT_EQ(Lit(shot, 100, 100, 200, 300) + Lit(shot, 400, 100, 500, 300), 0);
    EXPECT_NEAR(Lit(shot, 200, 100, 400, 300), 200 * 200, 400);
    image->SetNativeSize();  // 50 pixels at 100 pixels a unit: 50 canvas units
    EXPECT_EQ(image->rectTransform().size(), (eng::Vec2{50, 50}));
}

TEST_F(ImageTest, SlicedKeepsTheBorderThicknessWhenStretched) {
    // A 30 × 30 sprite: a 10-pixel white frame around a black middle.
    eng::PixelImage frame = eng::PixelImage::Filled(30, 30, eng::Color::White());
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) frame.Set(x, y, eng::Color::Black());
    image->sprite = eng::Sprite::FromPixels(frame);
    image->type = eng::ImageType::Sliced;
    // Given in sprite pixels, matching the white frame drawn above. The corners keep this size
    // while the middle takes up the stretch.
    image->sliceBorder = {10, 10};
    auto shot = Shot();
    EXPECT_NEAR(Lit(shot, 100, 100, 110, 300), 10 * 200, 200);  // left border: 10 wide
    // This is the check that tells slicing from plain stretching, which would widen the left
    // border to 400 × 10 / 30 ≈ 133 px and light part of this region. The strip tested above would
    // be white either way.
    EXPECT_LE(Lit(shot, 115, 115, 485, 285), 200);              // the middle stays dark
}

TEST(UiRegistryTest, ControlsAreRegisteredWithTheirFieldsAndDefaults) {
    // Each registry test registers for itself, so it can run alone or after the others. Calling
    // this again in the same process must therefore leave the registry usable.
    eng::RegisterUiComponents();
    const auto& registry = eng::Registry::Global();
    for (const char* name : {"Canvas", "RectTransform", "Image", "Text", "Button", "Toggle",
                             "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                             "GridLayoutGroup", "CanvasGroup", "RectMask2D", "Mask", "TextMesh"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
    // Defaults come back as JSON, with enum values as their names, so they can be compared with
    // the text an author would write.
    auto button = registry.Find("Button")->Defaults();
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["transition"], "ColorTint");
    // The type query also accepts the name of a base, not just the component's own name.
    EXPECT_TRUE(registry.Find("Button")->Is("Selectable"));
    EXPECT_TRUE(registry.Find("Text")->Is("Graphic"));
    auto canvas = registry.Find("Canvas")->Defaults();
    EXPECT_EQ(canvas["referenceResolution"], eng::Json::array({1080.0, 1920.0}));

    // Fields read from authored data, and bad data is an error at its pointer.
    eng::GridLayoutGroup grid;
    eng::LoadContext ctx("screen.json");
    const auto* type = registry.Find("GridLayoutGroup");
    // Array entries are taken in the order of the offset's own fields. The two good reads come
    // before the bad one, because an error stays in the context they share.
    EXPECT_TRUE(type->FindField("padding")->read(grid, eng::Json::array({1, 2, 3, 4}), ctx));
    EXPECT_TRUE(type->FindField("constraint")->read(grid, "FixedColumnCount", ctx));
    EXPECT_EQ(grid.padding, (eng::RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(grid.constraint, eng::GridConstraint::FixedColumnCount);
    // A wrong shape is reported twice over: the read returns false and the context is no longer
    // ok, so a caller may check either.
    EXPECT_FALSE(type->FindField("padding")->read(grid, eng::Json::object({{"middle", 3}}), ctx));
    EXPECT_FALSE(ctx.ok());
}

// ----- The image's kind in templates ------------------------------------------------------

// "type" names the component in a template, so a field of that name could never be set.
TEST(UiRegistryTest, NoControlHasAFieldUnderAKeyTheLoaderKeeps) {
    eng::RegisterUiComponents();
    // Walks all registered types rather than a fixed list, so a newly added component is covered
    // as well.
    for (const auto& type : eng::Registry::Global().types())
        for (const auto& field : type->fields) {
            EXPECT_NE(field.name, "type") << type->name;
            EXPECT_NE(field.name, "enabled") << type->name;
        }
}

struct ImageTypeCase {
    const char* text;
    eng::ImageType expected;
};

class ImageTypeFieldTest : public ::testing::TestWithParam<ImageTypeCase> {};

TEST_P(ImageTypeFieldTest, ImageTypeKeySetsTheKind) {
    eng::RegisterUiComponents();
    // The key is "imageType" although the member is called type, since the plain name is taken by
    // the loader.
    const eng::FieldInfo* field = eng::Registry::Global().Find("Image")->FindField("imageType");
    ASSERT_NE(field, nullptr);
    eng::Image image;
    // Start from another kind, so the read is what sets it.
    image.type = GetParam().expected == eng::ImageType::Filled ? eng::ImageType::Simple
                                                               : eng::ImageType::Filled;
    eng::LoadContext ctx("screen.json");
    EXPECT_TRUE(field->read(image, GetParam().text, ctx));
    EXPECT_TRUE(ctx.ok());
    EXPECT_EQ(image.type, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageTypeFieldTest,
                         ::testing::Values(ImageTypeCase{"Simple", eng::ImageType::Simple},
                                           ImageTypeCase{"Sliced", eng::ImageType::Sliced},
                                           ImageTypeCase{"Filled", eng::ImageType::Filled}));

// A failed read must leave the field as it was: the image starts as Simple and still is after the
// unknown name.
TEST(ImageTypeKeyTest, UnknownKindIsALoadErrorAndKeepsTheDefault) {
    eng::RegisterUiComponents();
    const auto* type = eng::Registry::Global().Find("Image");
    EXPECT_EQ(type->Defaults()["imageType"], "Simple");
    eng::Image image;
    eng::LoadContext ctx("screen.json");
    EXPECT_FALSE(type->FindField("imageType")->read(image, "Tiled", ctx));
    EXPECT_FALSE(ctx.ok());
    EXPECT_EQ(image.type, eng::ImageType::Simple);
}

}  // namespace
