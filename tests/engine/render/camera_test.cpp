// Camera conversions on every screen shape, and the main camera service.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_shape.h"

namespace {

using eng::Vec2;

// Checks the camera's conversions between screen, viewport and world on five portrait sizes, the
// limits of the screen shape buckets, and which camera the world publishes as its main one. The
// conversion tests get their screen size from an offscreen render system, while others run without
// one and rely on the static fallback size. The main camera tests change a flag, a tag, the
// enabled state or the object's life, then compare the eng::IMainCamera service with Camera::Main.
// A mark changed on a camera that is already enabled needs a world.Frame before the service is
// checked.
constexpr float kFrame = 1.0f / 60.0f;

struct ScreenCase {
    int width;
    int height;
    const char* bucket;
};

class CameraScreenTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        const ScreenCase& c = GetParam();
        world.AddSystem<eng::RenderSystem>(world,
                                           eng::RenderBackend::CreateOffscreen(c.width, c.height));
        auto* go = world.CreateObject("Main Camera");
        go->transform().SetPosition({2, -1, -10});  // off the origin, so offsets show
        camera = go->AddComponent<eng::Camera>();
        // Half the visible height in world units: the view is 12.8 units high on every screen, and
        // only its width follows the aspect ratio.
        camera->orthographicSize = 6.4f;
    }
    eng::World world;
    eng::Camera* camera = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_P(CameraScreenTest, ConvertsBetweenScreenViewportAndWorld) {
    const ScreenCase& c = GetParam();
    float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    float aspect = w / h;
    EXPECT_EQ(eng::ScreenShapeBucket(camera->aspect()), c.bucket);
    // For 1080x1920 the aspect is 0.5625 and halfW is 3.6, so the view runs from x = -1.6 to 5.6
    // around the camera's x of 2.
    float halfW = 6.4f * aspect;

    // Screen y grows downwards and world y upwards, so pixel row 0 is the highest world y, -1 +
    // 6.4 = 5.4.
    ExpectNear(camera->ScreenToWorld({0, 0}), {2 - halfW, -1 + 6.4f});  // top-left
    ExpectNear(camera->ScreenToWorld({w, h}), {2 + halfW, -1 - 6.4f});  // bottom-right
    ExpectNear(camera->ScreenToWorld({w / 2, h / 2}), {2, -1});
    ExpectNear(camera->ViewportToWorld({0, 0}), {2 - halfW, -1 - 6.4f});  // viewport: y up
    ExpectNear(camera->ViewportToWorld({1, 1}), {2 + halfW, -1 + 6.4f});
    // The z of 3 must not shift the result, as the projection is orthographic. The tolerance is
    // wider because it is in pixels: at 2400 rows one unit is 187.5 pixels, which magnifies
    // rounding.
    ExpectNear(camera->WorldToScreen({2 + halfW, -1 + 6.4f, 3}), {w, 0}, 0.05f);
    ExpectNear(camera->WorldToViewport({2, -1 - 6.4f, 0}), {0.5f, 0});
    Vec2 p{123.5f, 77.25f};
    // There and back again must give the same pixel, fractions included, so neither conversion may
    // round to whole pixels.
    ExpectNear(camera->WorldToScreen(camera->ScreenToWorld(p)), p, 0.01f);
    EXPECT_NEAR(camera->PixelsPerUnit(), h / 12.8f, 1e-3f);

    eng::Rect view = camera->ViewRect();
    EXPECT_NEAR(view.width, 2 * halfW, 1e-3f);
    EXPECT_NEAR(view.height, 12.8f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Buckets, CameraScreenTest,
    ::testing::Values(ScreenCase{1080, 2400, "9:20"}, ScreenCase{1080, 2280, "9:19"},
                      ScreenCase{1080, 2160, "9:18"}, ScreenCase{1080, 1920, "9:16"},
                      ScreenCase{1536, 2048, "3:4"}),
    [](const auto& info) {
        // Names tests by size, such as "1080x2400". The bucket would not do as a name, since gtest
        // allows no colon there.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The buckets do not go by the nearest ratio: each ends just above its own. 9/19 is about 0.4737,
// so 0.474 is still "9:19" and 0.475 is already "9:18". Likewise 0.452 is "9:19" though 0.45 is
// far closer. Ratios below 9:20 stay in that first bucket.
TEST(ScreenShapeBucketTest, BoundariesBelongToTheNarrowerBucket) {
    struct Case {
        float aspect;
        const char* bucket;
    };
    for (Case c :
         {Case{0.40f, "9:20"}, Case{0.451f, "9:20"}, Case{0.452f, "9:19"}, Case{0.474f, "9:19"},
          Case{0.475f, "9:18"}, Case{0.5f, "9:18"}, Case{0.5625f, "9:16"}, Case{0.563f, "9:16"},
          Case{0.6f, "3:4"}, Case{0.75f, "3:4"}})
        EXPECT_EQ(eng::ScreenShapeBucket(c.aspect), c.bucket) << c.aspect;
}

class MainCameraTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::RegisterRenderComponents(); }
    // Sets the tag before adding the camera, so a main camera is already marked when it is first
    // enabled.
    eng::Camera* AddCamera(const char* name, bool main) {
        auto* go = world.CreateObject(name);
        if (main) go->SetTag("MainCamera");
        return go->AddComponent<eng::Camera>();
    }
    eng::World world;
};

TEST_F(MainCameraTest, TaggedCameraIsPublishedAndHandsOverWhenDisabled) {
    AddCamera("other", false);
    eng::Camera* first = AddCamera("first", true);
    eng::Camera* second = AddCamera("second", false);
    // Marked and then disabled at once: a disabled camera must not hold the service, whatever its
    // mark.
    second->isMain = true;
    second->SetEnabled(false);
    EXPECT_EQ(world.GetService<eng::IMainCamera>(), static_cast<eng::IMainCamera*>(first));
    second->SetEnabled(true);  // a second main camera takes over while enabled
    EXPECT_EQ(eng::Camera::Main(world), second);
    second->SetEnabled(false);
    // Deactivating the object counts like disabling the camera. With second disabled too, only the
    // unmarked "other" is left, and it must not be promoted.
    first->gameObject().SetActive(false);
    EXPECT_EQ(world.GetService<eng::IMainCamera>(), nullptr);
    EXPECT_EQ(eng::Camera::Main(world), nullptr);
}

TEST_F(MainCameraTest, WithoutRenderSystemUsesTheFallbackScreen) {
    // The fallback size is static and so shared by all tests in the process; it is put back at the
    // end.
    eng::Vec2 saved = eng::Camera::FallbackScreenSize();
    eng::Camera::SetFallbackScreenSize({1000, 2000});
    eng::Camera* camera = AddCamera("cam", true);
    EXPECT_EQ(camera->ScreenSize(), (eng::Vec2{1000, 2000}));
    // 1000x2000 has aspect 0.5. With the camera at the origin and its default half height of 5,
    // the left edge is at -2.5 and the top at 5.
    ExpectNear(world.GetService<eng::IMainCamera>()->ScreenToWorld({0, 0}), {-2.5f, 5.0f});
    eng::Camera::SetFallbackScreenSize(saved);
}

// ----- Marked main after it was enabled ----------------------------------------------------

enum class Mark { Flag, Tag };

struct LateMarkCase {
    Mark mark;
    bool renderSystem;  // without one, the cameras notice the change themselves
};

// Cameras here are enabled before they are marked, so enabling alone cannot publish them. Each
// test runs for both kinds of mark, with and without a render system.
class LateMainCameraTest : public ::testing::TestWithParam<LateMarkCase> {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        if (GetParam().renderSystem)
            world.AddSystem<eng::RenderSystem>(world,
                                               eng::RenderBackend::CreateOffscreen(108, 192));
    }
    eng::Camera* AddCamera(const char* name) {
        return world.CreateObject(name)->AddComponent<eng::Camera>();
    }
    // Sets or takes away one kind of mark only, so each run shows that this kind is enough by
    // itself.
    void SetMain(eng::Camera* camera, bool main) {
        if (GetParam().mark == Mark::Flag)
            camera->isMain = main;
        else
            camera->gameObject().SetTag(main ? "MainCamera" : "Untagged");
    }
    eng::IMainCamera* Published() const { return world.GetService<eng::IMainCamera>(); }
    eng::World world;
};

TEST_P(LateMainCameraTest, BecomesTheMainCameraByTheNextFrame) {
    eng::Camera* camera = AddCamera("cam");
    world.Frame(kFrame);
    // A lone camera without a mark is not published.
    EXPECT_EQ(Published(), nullptr);
    SetMain(camera, true);
    world.Frame(kFrame);
    EXPECT_EQ(Published(), static_cast<eng::IMainCamera*>(camera));
    EXPECT_EQ(eng::Camera::Main(world), camera);
}

TEST_P(LateMainCameraTest, TakesOverAndHandsBackWhenUnmarked) {
    eng::Camera* first = AddCamera("first");
    SetMain(first, true);
    world.Frame(kFrame);
    eng::Camera* second = AddCamera("second");
    world.Frame(kFrame);
    EXPECT_EQ(eng::Camera::Main(world), first);
    SetMain(second, true);
    world.Frame(kFrame);
    EXPECT_EQ(Published(), static_cast<eng::IMainCamera*>(second));
    SetMain(second, false);
    // Main is asked before the next frame and must already pass over the unmarked camera. The
    // service is checked only after that frame.
    EXPECT_EQ(eng::Camera::Main(world), first) << "an unmarked camera is not main any more";
    world.Frame(kFrame);
    EXPECT_EQ(Published(), static_cast<eng::IMainCamera*>(first));
}

TEST_P(LateMainCameraTest, DestroyedItLeavesNoMainCameraBehind) {
    eng::Camera* camera = AddCamera("cam");
    SetMain(camera, true);
    world.Frame(kFrame);
    // From here on camera may point at a destroyed object, so the checks only compare results with
    // null.
    world.Destroy(&camera->gameObject());
    world.Frame(kFrame);
    EXPECT_EQ(Published(), nullptr) << "the service still points at a destroyed camera";
    EXPECT_EQ(eng::Camera::Main(world), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Marks, LateMainCameraTest,
                         ::testing::Values(LateMarkCase{Mark::Flag, false},
                                           LateMarkCase{Mark::Tag, false},
                                           LateMarkCase{Mark::Flag, true},
                                           LateMarkCase{Mark::Tag, true}),
                         [](const auto& info) {
                             // Gives names such as "FlagHeadless", with letters only, as gtest
                             // requires unique names without spaces or punctuation.
                             return std::string(info.param.mark == Mark::Flag ? "Flag" : "Tag") +
                                    (info.param.renderSystem ? "Rendered" : "Headless");
                         });

}  // namespace
