// The liquid as the player sees it: droplets drawn as one surface in the fill colour with a
// darker edge, far droplets as separate drops, a see-through fill laid once, and nothing
// drawn for water out of view.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "tests/engine/fluid/fluid_fixture.h"

namespace {

using eng::Color;
using eng::Vec2;

// 200 × 400 pixels seeing 5 × 10 world units: 40 pixels a unit, the origin at (100, 200).
class FluidPicture : public fluid_test::FluidWorld {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        render = &world.AddSystem<eng::RenderSystem>(world,
                                                     eng::RenderBackend::CreateOffscreen(200, 400));
        auto* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->backgroundColor = Color::White();
        water = Spawner({0, 0});
        water->fillColor = {0.2f, 0.5f, 0.9f, 1.0f};
    }
    /// A block of droplets side by side around `center`, as a settled pool lies.
    void Pool(Vec2 center, int columns, int rows) {
        const float step = 2.0f * water->dropletRadius;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                water->Spawn(center + Vec2{(static_cast<float>(i) - (columns - 1) * 0.5f) * step,
                                           (static_cast<float>(j) - (rows - 1) * 0.5f) * step},
                             {});
    }
    static Color At(const eng::PixelImage& image, int x, int y) { return image.At(x, y); }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
               std::abs(a.b - b.b) < 0.03f;
    }
    eng::PixelImage Render() {
        render->RenderFrame();
        return render->backend().ReadPixels();
    }

    eng::RenderSystem* render = nullptr;
    eng::Camera* camera = nullptr;
    eng::FluidSpawner* water = nullptr;
};

TEST_F(FluidPicture, APoolIsOneFilledSurfaceInsideADarkerEdge) {
    Pool({0, 0}, 8, 5);  // 1.28 × 0.8 units
    eng::PixelImage image = Render();
    // From the middle of the pool out to the right: fill, then edge, then the background
    // (the blended pixels of the soft outline aside).
    std::vector<char> seen;
    for (int x = 100; x < 200; ++x) {
        Color c = At(image, x, 200);
        char kind = Near(c, water->fillColor)     ? 'f'
                    : Near(c, water->edgeColor()) ? 'e'
                    : Near(c, Color::White())     ? 'b'
                                                  : '?';
        if (kind != '?' && (seen.empty() || seen.back() != kind)) seen.push_back(kind);
    }
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "feb");
    // Between droplets inside the pool there is no seam: the fill is continuous.
    for (int x = 80; x <= 120; ++x) EXPECT_TRUE(Near(At(image, x, 195), water->fillColor)) << x;
}

TEST_F(FluidPicture, FarDropletsAreSeparateDrops) {
    water->Spawn({-1.0f, 0.0f}, {});
    water->Spawn({1.0f, 0.0f}, {});
    eng::PixelImage image = Render();
    EXPECT_FALSE(Near(At(image, 60, 200), Color::White()));   // a drop at x = -1
    EXPECT_FALSE(Near(At(image, 140, 200), Color::White()));  // a drop at x = 1
    EXPECT_TRUE(Near(At(image, 100, 200), Color::White()));   // nothing between them
}

TEST_F(FluidPicture, ASeeThroughFillIsLaidOnceOverWhatIsBehind) {
    water->fillColor = {0.0f, 0.0f, 1.0f, 0.5f};
    Pool({0, 0}, 8, 5);
    eng::PixelImage image = Render();
    // Half blue over white, not darkened by an edge drawn underneath.
    EXPECT_TRUE(Near(At(image, 100, 200), Color{0.5f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(FluidPicture, WaterOutOfViewDrawsNothing) {
    Pool({0, 9}, 4, 2);  // above the top of the view
    eng::FluidMesh fill, edge;
    water->BuildSurface(camera->ViewRect(), fill, edge);
    EXPECT_TRUE(fill.empty());
    EXPECT_TRUE(edge.empty());
    water->BuildSurface({-10, -10, 20, 30}, fill, edge);  // a view that sees it
    EXPECT_FALSE(fill.empty());
}

}  // namespace
