// The camera rig: screen fit by bucket, shake and settle, zoom in and out, restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/template_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/presentation_components.h"
#include "test_trigger.h"

namespace {

// Steps a CameraShake rig through 60 Hz frames in a world that has no renderer and compares the
// camera's place and view size with worked-out values. The fixture fixes a screen size first.
// MakeRig then builds the rig with a child camera and runs one frame, in which the rig collects
// its camera, fits its view to the screen and logs the result. Zooming moves the rig while shaking
// moves the camera inside it, so the tests can look at each apart. The last test builds the same
// rig from JSON and drives it through a callback list.
constexpr float kFrame = 1.0f / 60.0f;

/// Sets the screen a rig sees while no renderer runs, and puts the old one back.
class ScreenSize {
  public:
    // The old size is read in the initialiser list, before the body overwrites it.
    explicit ScreenSize(eng::Vec2 size) : previous_(eng::Camera::FallbackScreenSize()) {
        eng::Camera::SetFallbackScreenSize(size);
    }
    // Guards may nest: a test's own guard goes first and brings back the fixture's size, then the
    // fixture's guard brings back the one before it.
    ~ScreenSize() { eng::Camera::SetFallbackScreenSize(previous_); }

  private:
    eng::Vec2 previous_;
};

class CameraRigTest : public ::testing::Test {
  protected:
    // Runs before any object exists, since the JSON test needs the component types to be found by
    // name.
    void SetUp() override {
        pondra::RegisterPresentationComponents();
        eng::RegisterRenderComponents();
    }

    /// A rig at the origin carrying one camera at (0, 0, -10), as the game scene has it.
    pondra::CameraShake& MakeRig() {
        // The camera hangs under the rig, so a zoom that moves the rig carries it along while its
        // local position stays free for the shake.
        eng::GameObject* rig = world.CreateObject("CameraRig");
        eng::GameObject* cam = world.CreateObject("Main Camera", &rig->transform());
        cam->transform().SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->isMain = true;
        camObject = cam;
        auto* shake = rig->AddComponent<pondra::CameraShake>();
        // Has to be filled before the frame below, which is when the rig reads it.
        shake->cams = {cam};
        world.Frame(kFrame);  // Start collects the cameras
        return *shake;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }

    // Declared before the world, so the size is set before any rig exists and put back after the
    // world is gone. 1080 / 1920 = 0.5625 gives a default view size of 5, the starting size in the
    // zoom tests.
    ScreenSize screen{{1080, 1920}};
    eng::World world;
    // Null until MakeRig fills it in; the zoom tests read the view size through it.
    eng::Camera* camera = nullptr;
    eng::GameObject* camObject = nullptr;
};

// One screen shape with the view size and the two log lines expected for it.
struct Bucket {
    float width, height;
    float size;
    const char* aspectText;
    const char* bucket;
};

class ScreenFit : public CameraRigTest, public ::testing::WithParamInterface<Bucket> {};

TEST_P(ScreenFit, PicksTheSizeOfTheBucketAndLogsIt) {
    // Must come before MakeRig, because the rig fits itself to the screen in its first frame.
    ScreenSize shape({GetParam().width, GetParam().height});
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be taken out again before the
    // test ends. Wrapping it round MakeRig alone keeps later lines out of the list.
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    pondra::CameraShake& rig = MakeRig();
    eng::Log::SetSink(previous);
    EXPECT_FLOAT_EQ(rig.defaultSize, GetParam().size);
    // Compares the whole list: the aspect comes first, then the bucket, and any extra line fails.
    // The aspect is printed without trailing zeros, so 450 / 1000 reads 0.45.
    EXPECT_EQ(lines, (std::vector<std::string>{std::string("aspect ") + GetParam().aspectText,
                                               GetParam().bucket}));
    EXPECT_EQ(pondra::CameraShake::Instance.get(), &rig);
}

// Several rows sit close to a bucket's edge: 0.451 still counts as 9:20 while 0.46 is 9:19. The
// buckets are not nearest matches, as 0.6 lies closer to 0.5625 than to 0.75 and yet gets 3:4.
// Size does not follow aspect steadily either, falling to 5.0 at 9:16 and rising to 6.0 at 3:4.
INSTANTIATE_TEST_SUITE_P(CameraShake, ScreenFit,
                         ::testing::Values(Bucket{450, 1000, 6.4f, "0.45", "9:20"},
                                           Bucket{451, 1000, 6.4f, "0.451", "9:20"},
                                           Bucket{460, 1000, 6.2f, "0.46", "9:19"},
                                           Bucket{474, 1000, 6.2f, "0.474", "9:19"},
                                           Bucket{540, 1080, 5.7f, "0.5", "9:18"},
                                           Bucket{1080, 1920, 5.0f, "0.5625", "9:16"},
                                           Bucket{563, 1000, 5.0f, "0.563", "9:16"},
                                           Bucket{600, 1000, 6.0f, "0.6", "3:4"},
                                           Bucket{1536, 2048, 6.0f, "0.75", "3:4"}));

// A shake of 0.05 s is 0.05 x 60 = 3 frames, and rounding in the summed frame times may let a
// fourth one in.
TEST_F(CameraRigTest, ShortShakeMovesForThreeOrFourFramesThenSettlesHalfWayEachFrame) {
    pondra::CameraShake& rig = MakeRig();
    const eng::Vec3 rest = camObject->transform().localPosition();
    rig.Shake(0.1f, 0.05f);
    EXPECT_TRUE(rig.isShaking());

    // Index 0 holds the rest position, so index i is the place after frame i.
    std::vector<eng::Vec3> positions{rest};
    for (int i = 0; i < 12; ++i) {
        world.Frame(kFrame);
        positions.push_back(camObject->transform().localPosition());
    }
    int shakingFrames = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        // A frame that lands exactly halfway between the last place and rest is taken as the first
        // settling one. The comparison is exact, so the rig has to use the same Lerp arithmetic.
        const eng::Vec3 settled = eng::Vec3::Lerp(positions[i - 1], rest, 0.5f);
        if (positions[i] == settled) break;
        ++shakingFrames;
        const eng::Vec3 step = positions[i] - positions[i - 1];
        // The limit applies to the step from the previous frame, not to the distance from rest, so
        // offsets may add up to 0.4 over four frames.
        EXPECT_LE(step.xy().Length(), 0.1f + 1e-6f);
        EXPECT_FLOAT_EQ(step.z, 0.0f);
    }
    EXPECT_GE(shakingFrames, 3);
    EXPECT_LE(shakingFrames, 4);
    EXPECT_FALSE(rig.isShaking());
    // The shake must end away from rest, or the halving checked below would hold trivially with
    // nothing left to settle.
    EXPECT_NE(positions[static_cast<size_t>(shakingFrames)].x, 0.0f);
    for (size_t i = static_cast<size_t>(shakingFrames) + 1; i < positions.size(); ++i)
        EXPECT_EQ(positions[i], eng::Vec3::Lerp(positions[i - 1], rest, 0.5f)) << "frame " << i;

    // Halving an offset of at most 0.4 sixty more times leaves far less than the tolerance.
    Frames(60);
    EXPECT_LT(eng::Vec3::Distance(camObject->transform().localPosition(), rest), 1e-6f);
}

TEST_F(CameraRigTest, ZoomInMovesOntoThePointAndShrinksTheView) {
    pondra::CameraShake& rig = MakeRig();
    rig.ZoomIn({2, 1, 0}, 3.0f);
    Frames(60);
    EXPECT_NEAR(camera->orthographicSize, 3.5f, 0.05f);  // 1.5 units a second
    // Going from 5 to 3 at 1.5 units a second takes 1.33 s, or 80 frames, so 120 frames are
    // enough.
    Frames(60);
    EXPECT_EQ(rig.transform().position(), eng::Vec3(2, 1, 0));
    EXPECT_LE(camera->orthographicSize, 3.0f);
    // The size may pass the goal by less than one frame's step, 1.5 / 60 = 0.025, so it ends
    // between 2.975 and 3.
    EXPECT_GT(camera->orthographicSize, 3.0f - 1.5f * kFrame - 1e-4f);
    // A first zoom leaves the size to return to alone.
    EXPECT_FLOAT_EQ(rig.defaultSize, 5.0f);
}

TEST_F(CameraRigTest, ZoomInWhileZoomedMakesTheCurrentSizeTheOneToReturnTo) {
    pondra::CameraShake& rig = MakeRig();
    rig.ZoomIn({2, 1, 0}, 3.0f);
    Frames(150);
    // Read back instead of assuming 3, since the zoom can stop slightly below its goal.
    const float zoomed = camera->orthographicSize;
    rig.ZoomIn({-1, 0, 0}, 2.0f);
    // The return size changes in the call itself, before another frame runs.
    EXPECT_FLOAT_EQ(rig.defaultSize, zoomed);
    Frames(150);
    rig.ZoomOut();
    Frames(300);
    // The way back leads to the origin but to the size of the first zoom, not to the original 5.
    EXPECT_EQ(rig.transform().position(), eng::Vec3());
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoomed);

    // Upsets the size by hand to show that Restore writes it back at once, with no frame in
    // between.
    camera->orthographicSize = 1.0f;
    rig.Restore();
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoomed);
}

TEST_F(CameraRigTest, ZoomInToALargerSizeOnlyMovesTheRig) {
    pondra::CameraShake& rig = MakeRig();
    // 8 is larger than the current 5, and a zoom in never widens the view.
    rig.ZoomIn({1, 1, 0}, 8.0f);
    Frames(100);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_EQ(rig.transform().position(), eng::Vec3(1, 1, 0));
}

TEST_F(CameraRigTest, RestoreCancelsARunningZoom) {
    pondra::CameraShake& rig = MakeRig();
    rig.ZoomIn({2, 2, 0}, 2.0f);
    // Ten frames shrink the view by about 0.25, to 4.75, so the zoom is still under way.
    Frames(10);
    ASSERT_LT(camera->orthographicSize, 5.0f);
    rig.Restore();
    EXPECT_EQ(rig.transform().position(), eng::Vec3());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    // More frames show that the cancelled zoom does not pick up again.
    Frames(10);
    EXPECT_EQ(rig.transform().position(), eng::Vec3());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(CameraRigTest, CallbackListsDriveTheRig) {
    presentationtest::Trigger::Register();
    // The rig names its camera and stamp before the children that bear those names appear in the
    // text. The point [1, 1] has two parts and is read with a depth of 0.
    const char* text = R"({"format": "pondra-scene/1", "root": {"name": "Rig", "components": [
        {"type": "CameraShake", "cams": ["Main Camera"], "dragToStamp": "Stamp", "waterCam": null},
        {"type": "PresentationTestTrigger", "onAction": [
            {"call": "CameraShake.ZoomIn", "args": [[1, 1], 8]},
            {"call": "CameraShake.Shake", "args": [0.1, 0.05]}]}],
      "children": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "isMain": true}]},
        {"name": "Stamp"}]}})";
    eng::TemplateResult built = eng::BuildTemplateFromText(world, text, "rig.json");
    ASSERT_TRUE(built.ok()) << built.errors[0].ToString();
    eng::GameObject* rigObject = world.Instantiate(*built.prototype);
    auto* rig = rigObject->GetComponent<pondra::CameraShake>();
    ASSERT_EQ(rig->cams.size(), 1u);
    ASSERT_TRUE(rig->dragToStamp);
    EXPECT_EQ(rig->dragToStamp->name(), "Stamp");
    // The camera list is empty until the rig's first frame fills it from cams.
    Frames(1);
    ASSERT_EQ(rig->cameras.size(), 1u);
    EXPECT_EQ(rig->cameras[0].get(), rig->cams[0]->GetComponent<eng::Camera>());

    // Runs both listed calls at once, so the rig already counts as shaking before the next frame.
    rigObject->GetComponent<presentationtest::Trigger>()->onAction.Invoke();
    EXPECT_TRUE(rig->isShaking());
    Frames(100);
    // The shake acts on the camera's local position, so the rig's own place can be compared
    // exactly.
    EXPECT_EQ(rigObject->transform().position(), eng::Vec3(1, 1, 0));
}

}  // namespace
