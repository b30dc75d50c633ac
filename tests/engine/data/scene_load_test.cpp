// Scene loads across frames: progress climbs and holds at 0.9 until activation is allowed,
// then the old scene goes (all but its persistent objects) and the new one is live.
#include "engine/data/resources.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/data/temp_content.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Gadget;

// Drives asynchronous scene loads one world frame at a time and watches the progress, the old
// scene and the new one. The world starts with an ordinary object and a persistent one, so a swap
// can be told from a load that is waiting or has failed. LoadSceneAsync only starts the work;
// calls to World::Frame carry it forward, and the activation flag decides whether the finished
// scene may replace the current one.
constexpr float kFrame = 1.0f / 60.0f;

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        std::string children;
        // The comma goes before each part but the first, as JSON allows none at the end. The
        // target ".." names the parent, so all the parts refer to the scene root.
        for (int i = 0; i < 100; ++i)
            children += std::string(i ? "," : "") + R"({"name": "Part )" + std::to_string(i) +
                        R"(", "components": [{"type": "Gadget", "target": ".."}]})";
        content.Write("scenes/Main.json",
                      datatest::Scene(R"({"name": "Main", "children": [)" + children + "]}"));
        // Set so that the scene's 101 objects, the root and its parts, cannot be finished in a few
        // frames; the first test relies on that spread.
        resources.SetSceneLoadBudget(10, 512);
        oldScene = world.CreateObject("Loader");
        hub = world.CreateObject("Hub");
        world.DontDestroyOnLoad(hub.get());
    }

    datatest::TempContent content;
    eng::World world;
    eng::Resources& resources = eng::Resources::Install(world, content.root());
    // These references turn false once their object is destroyed, which is how the tests see
    // whether a scene was replaced.
    eng::Ref<eng::GameObject> oldScene;
    eng::Ref<eng::GameObject> hub;
};

TEST_F(SceneLoadTest, ProgressHoldsAtNinetyUntilActivationIsAllowed) {
    std::shared_ptr<eng::SceneLoad> load = resources.LoadSceneAsync("Main");
    // Must be cleared before the first frame, since a load left alone activates as soon as it is
    // ready.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // At 60 frames a second this is five seconds, long enough to reach the hold and stay in it.
    for (int frame = 0; frame < 300; ++frame) {
        world.Frame(kFrame);
        progress.push_back(load->progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    auto firstReady = std::find(progress.begin(), progress.end(), eng::SceneLoad::kReadyProgress);
    ASSERT_NE(firstReady, progress.end());
    EXPECT_GT(firstReady - progress.begin(), 10) << "the work is spread over frames";
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(oldScene) << "the current scene stays while the load waits";
    EXPECT_EQ(load->scene(), nullptr);

    load->allowSceneActivation = true;
    // A single frame after permission is enough for the swap.
    world.Frame(kFrame);
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_FALSE(oldScene);
    EXPECT_TRUE(hub) << "kept with DontDestroyOnLoad";
    eng::GameObject* scene = load->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(world.Find("Main/Part 99"), &scene->transform().GetChild(99)->gameObject());
    auto* part = scene->transform().GetChild(0)->gameObject().GetComponent<Gadget>();
    EXPECT_EQ(part->awakeCalls, 1);
    // The reference leads to the live root, not to the prototype's.
    EXPECT_EQ(part->target.get(), scene);
    EXPECT_EQ(resources.parseCount(), 1u);
}

TEST_F(SceneLoadTest, ASceneLoadedBeforeIsReadyAtOnce) {
    // Leaves the prototype in the cache, so the asynchronous load has nothing to parse and
    // finishes in one frame.
    ASSERT_TRUE(resources.Load("Main").ok());
    std::shared_ptr<eng::SceneLoad> load = resources.LoadSceneAsync("Main");
    world.Frame(kFrame);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(resources.parseCount(), 1u);
    ASSERT_NE(load->scene(), nullptr);
    EXPECT_FALSE(load->scene()->isPrototype());
}

TEST_F(SceneLoadTest, ABrokenSceneFailsAndTheCurrentSceneStays) {
    content.Write("scenes/Broken.json",
                  datatest::Scene(R"({"children": [{"components": [{"type": "Gizmo"}]}]})"));
    content.Write("scenes/Garbled.json", "{\"format\": ");
    // Only the first case has a parsed document to point into; the others fail before that and
    // report an empty pointer.
    const std::pair<const char*, const char*> cases[] = {
        {"Broken", "/root/children/0/components/0/type"},
        {"Garbled", ""},
        {"Missing", ""},
        {"../Main", ""},
    };
    for (const auto& [path, pointer] : cases) {
        SCOPED_TRACE(path);
        std::shared_ptr<eng::SceneLoad> load = resources.LoadSceneAsync(path);
        // The frame limit turns a load that never ends into a failed assertion instead of a hang.
        for (int frame = 0; frame < 20 && !load->isDone(); ++frame) world.Frame(kFrame);
        ASSERT_TRUE(load->isDone());
        EXPECT_TRUE(load->failed());
        ASSERT_FALSE(load->errors().empty());
        EXPECT_EQ(load->errors()[0].pointer, pointer);
        EXPECT_LT(load->progress(), 1.0f);
        EXPECT_EQ(load->scene(), nullptr);
        EXPECT_TRUE(oldScene);
    }
    // The two roots are the Loader and the Hub from SetUp.
    EXPECT_EQ(world.roots().size(), 2u) << "no half-built prototype left behind";
}

}  // namespace
