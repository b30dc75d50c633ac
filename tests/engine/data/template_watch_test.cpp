// Watching a template: saving it, or a prefab it copies, builds it again; a broken save is
// reported and leaves what was made from the last good build alone.
#include "engine/data/template_watch.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/resources.h"
#include "tests/engine/data/temp_content.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Gadget;
using datatest::Scene;

// Rewrites template files on disk and checks when a watched template is built again. SetUp puts a
// lamp prefab and a room that copies it into a temporary content folder. Watch() then installs a
// watch on the room whose two callbacks count reloads and collect failures. A test saves a file,
// lets the watch look by calling Poll() or by running frames, and reads those records together
// with what resources.Load() now returns. The watch has to be installed before the save it should
// notice.
class TemplateWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        content.Write(
            "prefabs/Lamp.json",
            Scene(R"({"name": "Lamp", "components": [{"type": "Gadget", "label": "on"}]})"));
        Save("levels/Room.json", R"({"children": [{"prefab": "prefabs/Lamp"}]})");
    }
    /// Writes a template and moves its time on, as an editor saving it a moment later does.
    void Save(const std::string& relative, const std::string& root) {
        content.Write(relative, Scene(root));
        const auto file = content.root() / relative;
        // Writing sets the time to the present, and two quick saves could land on the same
        // timestamp. The growing offset keeps them apart: the room gets one second extra in SetUp
        // and two at the first save inside a test.
        std::filesystem::last_write_time(
            file, std::filesystem::last_write_time(file) + std::chrono::seconds(++saves));
    }
    eng::TemplateWatch& Watch() {
        return eng::TemplateWatch::Install(world, "Room",
                                           {[this] { ++reloads; },
                                            [this](const std::vector<eng::LoadError>& e) {
                                                // Keeps just the first error of a failed build, so
                                                // `failures` holds one entry per failure however
                                                // many errors the file has.
                                                failures.push_back(e.front().ToString());
                                            }});
    }
    // Asks Resources rather than the watch, so it shows what a later load of the room would get. A
    // failed load gives "broken", which fails the comparison with readable text instead of
    // dereferencing the prototype.
    std::string LampLabel() {
        eng::Resources::Loaded loaded = resources.Load("Room");
        if (!loaded.ok()) return "broken";
        return loaded.prototype->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<Gadget>()
            ->label;
    }

    // Declared before the world and resources: the folder exists when Resources::Install takes its
    // root, and it is removed only after the world is gone, since members are destroyed in reverse
    // order.
    datatest::TempContent content;
    eng::World world;
    eng::Resources& resources = eng::Resources::Install(world, content.root());
    int saves = 0;
    int reloads = 0;
    std::vector<std::string> failures;
};

TEST_F(TemplateWatchTest, SavingThePrefabBuildsTheTemplateAgain) {
    eng::TemplateWatch& watch = Watch();
    EXPECT_EQ(watch.files().size(), 2u) << "the room and the lamp it copies";
    EXPECT_FALSE(watch.Poll()) << "nothing changed yet";

    Save("prefabs/Lamp.json",
         R"({"name": "Lamp", "components": [{"type": "Gadget", "label": "off"}]})");
    EXPECT_TRUE(watch.Poll());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(LampLabel(), "off");
    EXPECT_FALSE(watch.Poll()) << "each save reloads once";
}

TEST_F(TemplateWatchTest, ABrokenSaveIsReportedAndTheFixBuildsAgain) {
    eng::TemplateWatch& watch = Watch();
    eng::GameObject* live = world.Instantiate(*resources.Load("Room").prototype);

    Save("levels/Room.json",
         R"({"children": [{"prefab": "prefabs/Lamp", "overrides": {"colour": 1}}]})");
    // True means that a change was noticed, not that the build worked; the counter and the failure
    // list tell the two apart.
    EXPECT_TRUE(watch.Poll());
    EXPECT_EQ(reloads, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("/root/children/0/overrides/colour"), std::string::npos)
        << failures[0];
    EXPECT_FALSE(watch.errors().empty());
    EXPECT_EQ(live->transform().GetChild(0)->gameObject().GetComponent<Gadget>()->label, "on")
        << "what was made from the last good build stays";
    EXPECT_EQ(watch.files().size(), 2u) << "the lamp is still watched";

    // Lamp.json still says "on", so reading "dim" afterwards proves that the room's override was
    // applied.
    Save("levels/Room.json", R"({"children": [{"prefab": "prefabs/Lamp", "overrides":
                                 {"components": {"Gadget": {"label": "dim"}}}}]})");
    EXPECT_TRUE(watch.Poll());
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(watch.errors().empty());
    EXPECT_EQ(LampLabel(), "dim");
}

TEST_F(TemplateWatchTest, APrefabTheTemplateStartsToCopyIsWatchedToo) {
    eng::TemplateWatch& watch = Watch();
    // Nothing refers to the rug yet. It joins the watched files once the room that copies it has
    // been rebuilt, which takes the count from two to three.
    content.Write("prefabs/Rug.json", Scene(R"({"name": "Rug"})"));
    Save("levels/Room.json",
         R"({"children": [{"prefab": "prefabs/Lamp"}, {"prefab": "prefabs/Rug"}]})");
    EXPECT_TRUE(watch.Poll());
    EXPECT_EQ(watch.files().size(), 3u);
    Save("prefabs/Rug.json", R"({"name": "Carpet"})");
    EXPECT_TRUE(watch.Poll());
    EXPECT_EQ(resources.Load("Room").prototype->transform().GetChild(1)->gameObject().name(),
              "Carpet");
}

TEST_F(TemplateWatchTest, ItChecksTheFilesAsTheFramesGoBy) {
    Watch();
    Save("prefabs/Lamp.json",
         R"({"name": "Lamp", "components": [{"type": "Gadget", "label": "off"}]})");
    // No Poll() here: world.Frame() alone has to drive the check, and within these 30 frames the
    // save must cause exactly one reload.
    for (int frame = 0; frame < 30; ++frame) world.Frame(1.0f / 60.0f);  // half a second
    EXPECT_EQ(reloads, 1);
}

}  // namespace
