// The host end to end: a scene from content, a replayed drag, a picture, and the same run twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/host.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "tests/engine/platform/scene_host.h"

namespace {

// Runs the Playground scene in offscreen, silent hosts and checks what comes out as positions,
// state hash and pixels. StartPlayground builds a host and may queue a recorded drag; the test
// then advances frames with RunHeadless and reads the apple or the picture. Comparing two separate
// hosts shows what the drag changes, and that equal input gives equal results. The last test
// creates a host directly, to see it refuse a missing content folder.
struct PlaygroundRun {
    std::unique_ptr<eng::Host> host;
    eng::GameObject* apple = nullptr;
};

PlaygroundRun StartPlayground(bool withReplay) {
    platform_test::SceneHost scene = platform_test::StartScene("Playground");
    PlaygroundRun run;
    run.host = std::move(scene.host);
    if (!run.host) return run;
    // Moving the host out moved only the unique_ptr, so scene.root still points into the same live
    // world. If the scene failed to load, apple stays null and the caller's ASSERT_TRUE stops the
    // test.
    if (scene.root) run.apple = &scene.Find("Apple").gameObject();
    if (withReplay) {
        std::string error;
        EXPECT_TRUE(
            run.host->PlayReplay(run.host->contentRoot() / "scenes/playground_drag.replay", error))
            << error;
    }
    return run;
}

TEST(HostTest, ReplayedDragCarriesTheAppleToThePointer) {
    PlaygroundRun still = StartPlayground(false);
    PlaygroundRun dragged = StartPlayground(true);
    ASSERT_TRUE(still.apple && dragged.apple);
    // Both hosts run the same number of frames, so the replay is the only difference between them.
    still.host->RunHeadless(170);
    dragged.host->RunHeadless(170);
    // The apple rests on the box without a hand; dragged, it hangs under the pointer, which the
    // replay leaves at (780, 520) px = (1.25, 2.29) world units.
    eng::Vec3 rest = still.apple->transform().position();
    eng::Vec3 held = dragged.apple->transform().position();
    EXPECT_LT(rest.y, 1.2f);
    // At 192 pixels a unit around (540, 960): (780 - 540) / 192 = 1.25 and (960 - 520) / 192 =
    // 2.29. Even the lowest accepted y, 1.84, is above the 1.2 limit for the resting apple.
    EXPECT_NEAR(held.x, 1.25f, 0.35f);
    EXPECT_NEAR(held.y, 2.29f, 0.45f);
}

TEST(HostTest, SameInputSameStateAndSamePicture) {
    PlaygroundRun a = StartPlayground(true);
    PlaygroundRun b = StartPlayground(true);
    ASSERT_TRUE(a.host && b.host);
    a.host->RunHeadless(150);
    b.host->RunHeadless(150);
    EXPECT_EQ(a.host->world().StateHash(), b.host->world().StateHash());
    a.host->render().RenderFrame();
    b.host->render().RenderFrame();
    EXPECT_EQ(a.host->render().backend().ReadPixels().rgba,
              b.host->render().backend().ReadPixels().rgba);
}

TEST(HostTest, MissingContentFolderIsAClearError) {
    eng::HostOptions options;
    options.offscreen = true;
    options.audio = false;
    options.contentRoot = "/nonexistent/pondra-content";
    std::string error;
    EXPECT_FALSE(eng::Host::Create(options, error));
    EXPECT_NE(error.find("content folder not found"), std::string::npos);
}

}  // namespace
