// Draw order: sorting layer, then sorting order, then depth (far first), then creation.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Checks the order in which the render system hands out renderers. The fixture builds a world with
// an offscreen 64x64 render system and one camera. Each test creates sprites through Add, and
// Order asks the system for the camera's renderer list as object names. Nothing is drawn, so the
// expectations compare plain name lists. The layer table is shared outside the fixture, so a test
// that changes it has to put it back.
class SortingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        system =
            &world.AddSystem<eng::RenderSystem>(world, eng::RenderBackend::CreateOffscreen(64, 64));
        camera = world.CreateObject("cam")->AddComponent<eng::Camera>();
    }
    void Add(const char* name, const char* layer, int order, float z) {
        auto* go = world.CreateObject(name);
        go->transform().SetPosition({0, 0, z});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (eng::Renderer* r : system->CollectRenderers(*camera))
            names.push_back(r->gameObject().name());
        return names;
    }
    eng::World world;
    eng::RenderSystem* system = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(SortingTest, LayerThenOrderThenFarthestThenCreation) {
    // Each sprite isolates one rule: "ui" has order -100 yet comes last and "default" has 999 yet
    // comes first, because the layer outranks the order. Within Foreground, z 5 precedes 2 and 2
    // precedes -1, and the twins tie on everything but creation.
    Add("ui", "UI", -100, 50);
    Add("fgNear", "Foreground", 0, -1);
    Add("fgFar", "Foreground", 0, 5);
    Add("bgHigh", "Background", 10, 0);
    Add("bgLow", "Background", -10, 0);
    Add("default", "Default", 999, 0);
    Add("fgTwinA", "Foreground", 0, 2);
    Add("fgTwinB", "Foreground", 0, 2);
    Add("middle", "Middle", 0, 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"default", "bgLow", "bgHigh", "middle", "fgFar",
                                                 "fgTwinA", "fgTwinB", "fgNear", "ui"}));
}

TEST_F(SortingTest, UnknownLayerSortsAsDefault) {
    Add("bg", "Background", 0, 0);
    // Same order and depth as "bg" but created later, so it can come first only by falling into
    // the Default layer.
    Add("typo", "Backgruond", 0, 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"typo", "bg"}));
}

TEST_F(SortingTest, ReplacedTableChangesTheOrder) {
    std::vector<std::string> saved = eng::SortingLayers::Names();
    Add("a", "Background", 0, 0);
    Add("b", "Foreground", 0, 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));
    // The new list leaves out "Default", which still has to exist at index 0 as the fallback
    // layer.
    eng::SortingLayers::SetNames({"Foreground", "Background"});
    EXPECT_EQ(eng::SortingLayers::IndexOf("Default"), 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
    // The table outlives this test's world, so the saved names go back for the tests that follow.
    eng::SortingLayers::SetNames(saved);
}

}  // namespace
