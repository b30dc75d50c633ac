// A world with an offscreen render system and a main camera, for tests that look at pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace render_test {

// Gives each test a fresh world with an offscreen render system, a main camera on a black
// background and an empty content folder. A test adds sprites at world positions, calls Render and
// looks at pixels of the returned image. The sprite library is shared by the whole process, so
// SetUp points it at this test's folder and TearDown empties it again. The world holds the system,
// the camera and the renderers; the pointers here do not own them.
class RenderFixture : public ::testing::Test {
  protected:
    // 200x400 pixels with half height 5: 40 pixels per world unit, the origin at (100, 200).
    static constexpr int kWidth = 200;
    // At this scale the view reaches from -2.5 to 2.5 in x and from -5 to 5 in y, so anything to
    // be probed must lie within that.
    static constexpr int kHeight = 400;

    void SetUp() override {
        eng::RegisterRenderComponents();
        // Process id and test name keep the folders of tests running at the same time apart.
        contentDir = std::filesystem::temp_directory_path() /
                     ("pondra_render_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(contentDir / "sprites");
        eng::SpriteLibrary::Global().SetContentRoot(contentDir.string());
        system = &world.AddSystem<eng::RenderSystem>(
            world, eng::RenderBackend::CreateOffscreen(kWidth, kHeight));
        auto* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        // The half height stays at the camera's default, and the 40 pixels per unit depend on it.
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->backgroundColor = eng::Color::Black();
    }

    eng::SpriteRenderer* AddSprite(const std::string& name, eng::SpritePtr sprite,
                                   eng::Vec3 position) {
        auto* go = world.CreateObject(name);
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }

    static eng::SpritePtr Square(eng::Color fill, float side = 1.0f) {
        eng::ShapeDesc shape;
        shape.size = {side, side};
        shape.fill = fill;
        return eng::SpriteLibrary::Global().Shape(shape);
    }

    void TearDown() override {
        eng::SpriteLibrary::Global().Clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(contentDir, ec);
    }

    // Draws directly, without world.Frame, so no time passes and a test can render the same scene
    // repeatedly.
    eng::PixelImage Render() {
        system->RenderFrame();
        return system->backend().ReadPixels();
    }

    std::filesystem::path contentDir;
    eng::World world;
    eng::RenderSystem* system = nullptr;
    eng::Camera* camera = nullptr;
};

/// Close enough for colours that went through 8-bit channels and filtering.
inline ::testing::AssertionResult ColorNear(eng::Color actual, eng::Color expected,
                                            float tolerance = 0.03f) {
    // Each channel, alpha included, must be within the tolerance by itself; 0.03 is about 7 of 255
    // steps.
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
               << ") expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
               << expected.a << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace render_test
