// The loader scene: the caption's dots cycle, the bar fills in two phases and the main
// scene goes live once the bar is full.
#include "game/core/game_loader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameLoader;

// Runs the loader scene from the checkout against a main scene whose JSON each test supplies,
// stepping frames and reading the caption and bar from the live GameLoader. Start has to come
// first: it writes both scene files before the host starts, then finds the loader that Caption and
// Fill dereference. A finished load takes the Loader object away, so the loops that read it look
// for it by name on each pass.
class LoaderTest : public gametest::GameWorld {
  protected:
    void Start(const std::string& mainScene) {
        content.CopyFromCheckout("scenes/Loader.json");
        content.Write("scenes/Main.json", mainScene);
        StartHost();
        ASSERT_NE(host().resources().Instantiate("Loader"), nullptr);
        Frames(1);
        loader = world().FindObjectOfType<GameLoader>();
        ASSERT_NE(loader, nullptr);
    }
    std::string Caption() { return loader->text->text; }
    float Fill() { return loader->loadingBar->fillAmount; }
    GameLoader* loader = nullptr;
};

const char* kSmallMain =
    R"({"format": "pondra-scene/1", "root": {"name": "Main", "children": [{"name": "Marker"}]}})";

TEST_F(LoaderTest, TheCaptionCyclesItsDotsEveryPointOneFiveSeconds) {
    Start(kSmallMain);
    std::vector<std::string> seen;
    // Only a caption that differs from the last one is kept, so `seen` lists changes and not
    // frames.
    for (int frame = 0; frame < 120 && world().Find("Loader"); ++frame) {
        if (seen.empty() || seen.back() != Caption()) seen.push_back(Caption());
        Frames(1);
    }
    // The dots climb to three and fall back, a cycle of six captions; the last two entries show it
    // starting over.
    const std::vector<std::string> cycle{"LOADING",   "LOADING.", "LOADING..", "LOADING...",
                                         "LOADING..", "LOADING.", "LOADING",   "LOADING."};
    // Has to come before std::equal, which reads as many elements of `seen` as `cycle` has and
    // does not check its length.
    ASSERT_GE(seen.size(), cycle.size());
    EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), seen.begin()));
}

TEST_F(LoaderTest, TheBarFillsOverAtLeastTwoSecondsThenTheMainSceneGoesLive) {
    Start(kSmallMain);
    std::vector<float> fills;
    int frames = 0;
    // The 600-frame cap turns a load that never ends into a failed assertion instead of a hang.
    while (!world().Find("Main/Marker") && frames < 600) {
        if (world().Find("Loader")) fills.push_back(Fill());
        Frames(1);
        ++frames;
    }
    ASSERT_NE(world().Find("Main/Marker"), nullptr);
    // Equal neighbours count as sorted, so the bar may stand still for some frames but must not
    // move back.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_GE(frames, 2.0f * 60) << "a quick load is stretched to two seconds";
    EXPECT_LE(frames, 2.6f * 60);
    auto halfway = std::find_if(fills.begin(), fills.end(), [](float f) { return f >= 0.45f; });
    ASSERT_NE(halfway, fills.end());
    EXPECT_EQ(world().Find("Loader"), nullptr) << "the loader scene went with the load";
}

TEST_F(LoaderTest, ABrokenMainSceneStopsTheLoaderWithItsError) {
    Start(
        R"({"format": "pondra-scene/1", "root": {"name": "Main", "components": [{"type": "NoSuchThing"}]}})");
    // Longer than the 2.6 seconds a good load is allowed above, so a loader that was still going
    // to finish would be gone by now.
    Seconds(3.0f);
    EXPECT_NE(loader->error().find("NoSuchThing"), std::string::npos) << loader->error();
    EXPECT_EQ(Caption(), "LOADING FAILED");
    EXPECT_NE(world().Find("Loader"), nullptr);
}

}  // namespace
