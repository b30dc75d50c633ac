// The character component in a running world: what it draws where, tint and mirroring,
// its clock (scaled, unscaled, its own time scale), clones, and authored event actions.
#include <filesystem>

#include "anim_test_support.h"
#include "engine/anim/anim_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"

namespace {

using eng::Color;

// Runs the skeleton component in a real world and judges it by pixels of an offscreen picture, by
// the time of its current track and by counted event calls. The fixture sets up the renderer and a
// camera; MakeArm adds a character, RunSeconds advances the world in fixed frames, and PixelAt
// renders and reads one point given in world units. Counter is the target that an authored event
// action calls by name, so it has to be registered before that action is read.
class Counter : public eng::Component {
  public:
    int count = 0;
    void Add() { ++count; }
    static void Reflect(eng::TypeBuilder<Counter>& t) { t.Method("Add", &Counter::Add); }
};

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // SetUp runs again for each test while the registry is global, so registering a type twice
        // has to be harmless.
        eng::RegisterRenderComponents();
        eng::RegisterAnimComponents();
        eng::Registry::Global().Register<Counter>();
        // 200x400 pixels with half height 5: 40 pixels a unit, the origin at (100, 200).
        render = &world.AddSystem<eng::RenderSystem>(world,
                                                     eng::RenderBackend::CreateOffscreen(200, 400));
        auto* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        // Black where nothing is drawn is what lets IsBlack stand for "no part here".
        cameraObject->AddComponent<eng::Camera>()->backgroundColor = Color::Black();
    }

    // Name and loop are set before the data, because receiving the data starts the named
    // animation. An empty name leaves the set-up pose.
    eng::SkeletonAnimation* MakeArm(const char* animation, bool loop) {
        auto* go = world.CreateObject("Arm");
        auto* anim = go->AddComponent<eng::SkeletonAnimation>();
        anim->animationName = animation;
        anim->loop = loop;
        anim->SetSkeletonData(data);
        return anim;
    }
    void RunSeconds(float seconds) {
        // The added half rounds to the nearest frame: 1.2 s is 72 frames, even if the division
        // gives slightly less.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Frame(kFrame);
    }
    Color PixelAt(float x, float y) {
        render->RenderFrame();
        // World y points up and picture rows run down, so (1, 1) is read at pixel (140, 160).
        return render->backend().ReadPixels().At(static_cast<int>(100 + x * 40),
                                                 static_cast<int>(200 - y * 40));
    }
    static bool IsBlue(Color c) { return c.b > 0.9f && c.r < 0.1f && c.g < 0.1f; }
    static bool IsBlack(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

    eng::World world;
    eng::RenderSystem* render = nullptr;
    std::shared_ptr<const eng::SkeletonData> data = anim_test::ArmSkeleton();
};

TEST_F(SkeletonAnimationTest, DrawsPartsWhereTheAnimatedBonesPutThem) {
    auto* arm = MakeArm("swing", false);
    EXPECT_EQ(arm->AnimationName(), "swing");
    EXPECT_TRUE(IsBlue(PixelAt(2, 0)));   // the set-up pose: hand at the arm's tip
    EXPECT_TRUE(PixelAt(0, 0).r > 0.9f);  // the body
    // Past the end of the one-second swing. Without looping the arm holds 90 degrees, which puts
    // the hand at (1, 0) + (0, 1).
    RunSeconds(1.2f);
    EXPECT_TRUE(IsBlue(PixelAt(1, 1)));  // swung up by 90 degrees
    EXPECT_TRUE(IsBlack(PixelAt(2, 0)));
    EXPECT_NEAR(arm->BoneWorldPosition(data->FindBone("hand")).y, 1.0f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, TintMirroringAndHiddenParts) {
    auto* arm = MakeArm("", false);
    arm->transform().SetPosition({-0.5f, 1, 0});
    arm->SetColor({1, 1, 1, 0.5f});
    Color half = PixelAt(1.5f, 1);
    // The hand is at x = -0.5 + 2 = 1.5. Blue at half alpha over black leaves 0.5.
    EXPECT_NEAR(half.b, 0.5f, 0.03f);
    arm->color = Color::White();
    arm->flipX = true;
    // Mirroring is about the character's own position: -0.5 - 2 = -2.5.
    EXPECT_TRUE(IsBlue(PixelAt(-2.5f, 1)));
    EXPECT_TRUE(IsBlack(PixelAt(1.5f, 1)));

    arm->SetAnimation(0, "blink", false);
    arm->Step(0.3f);  // the hand shows its green look
    Color green = PixelAt(-2.5f, 1);
    EXPECT_GT(green.g, 0.9f);
    EXPECT_LT(green.b, 0.1f);
    arm->Step(0.3f);  // then hides
    // At 0.5 s the arm also steps up one unit, so the hand would now be at y = 2. Looking at y = 1
    // would find black even if hiding failed.
    EXPECT_TRUE(IsBlack(PixelAt(-2.5f, 2)));
}

TEST_F(SkeletonAnimationTest, FollowsGameTimeItsOwnScaleOrRealTime) {
    auto* arm = MakeArm("swing", false);
    arm->timeScale = 2.0f;
    RunSeconds(0.25f);
    // 0.25 s at twice the speed is 0.5 s of animation.
    EXPECT_NEAR(arm->state().GetCurrent(0)->time, 0.5f, 1e-3f);

    world.SetTimeScale(0.0f);  // paused: game-time characters hold still
    RunSeconds(0.25f);
    EXPECT_NEAR(arm->state().GetCurrent(0)->time, 0.5f, 1e-3f);
    arm->useUnscaledTime = true;
    RunSeconds(0.1f);
    // Unscaled time ignores the paused world but still obeys the character's own scale: 0.5 + 0.1
    // * 2 = 0.7.
    EXPECT_NEAR(arm->state().GetCurrent(0)->time, 0.7f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, CloneSharesTheDataAndPlaysOnItsOwn) {
    auto* arm = MakeArm("swing", true);
    RunSeconds(0.5f);
    // Copied halfway through the swing, so a copied clock would show up below as 0.5 instead of 0.
    eng::GameObject* copy = world.Instantiate(arm->gameObject());
    auto* copyAnim = copy->GetComponent<eng::SkeletonAnimation>();
    ASSERT_NE(copyAnim, nullptr);
    EXPECT_EQ(copyAnim->skeletonData(), arm->skeletonData());
    EXPECT_EQ(copyAnim->AnimationName(), "swing");
    EXPECT_NEAR(copyAnim->state().GetCurrent(0)->time, 0.0f, 1e-6f);  // from its own start
    EXPECT_TRUE(copyAnim->state().GetCurrent(0)->loop);
}

TEST_F(SkeletonAnimationTest, AuthoredEventActionsRunOncePerPass) {
    auto* root = world.CreateObject("Root");
    auto* counter = world.CreateObject("Counter", &root->transform())->AddComponent<Counter>();
    auto* hero = world.CreateObject("Hero", &root->transform());
    auto* anim = hero->AddComponent<eng::SkeletonAnimation>();

    eng::LoadContext ctx("Level 1.json");
    // The path "../Counter" starts at the owner, Hero, and goes up to Root, so both objects are
    // given to the context before the field is read.
    ctx.owner = hero;
    ctx.templateRoot = root;
    const eng::ComponentType* type = eng::Registry::Global().Find("SkeletonAnimation");
    ASSERT_NE(type, nullptr);
    const eng::FieldInfo* field = type->FindField("onEvent");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->read(*anim, eng::Json::parse(R"([{"event": "half", "actions": [
        {"target": "../Counter", "call": "Counter.Add"}]}])"),
                            ctx));
    ctx.RunDeferred();
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front().ToString();

    anim->animationName = "swing";
    anim->SetSkeletonData(data);
    RunSeconds(2.2f);
    // The event at 0.5 s is passed at 0.5 and 1.5; the next would be at 2.5. `loop` is not set
    // here, so this also relies on looping being the default.
    EXPECT_EQ(counter->count, 2);

    eng::LoadContext bad("Level 1.json");
    // An entry that names no event is refused.
    EXPECT_FALSE(field->read(*anim, eng::Json::parse(R"([{"actions": []}])"), bad));
}

TEST_F(SkeletonAnimationTest, RegisteredWithItsFieldsAndCalls) {
    const eng::ComponentType* type = eng::Registry::Global().Find("SkeletonAnimation");
    ASSERT_NE(type, nullptr);
    for (const char* f : {"skeletonFile", "animationName", "loop", "timeScale", "sortingLayerName",
                          "sortingOrder", "color", "flipX", "onEvent"})
        EXPECT_NE(type->FindField(f), nullptr) << f;
    // The number is the count of arguments, so a changed parameter list fails here too.
    EXPECT_NE(type->FindMethod("SetAnimation", 3), nullptr);
    EXPECT_NE(type->FindMethod("AddAnimation", 4), nullptr);
    EXPECT_NE(type->FindMethod("Play", 1), nullptr);
    EXPECT_TRUE(type->Is("Renderer"));
}

TEST_F(SkeletonAnimationTest, WithoutDataItDrawsNothingAndRefusesAnimations) {
    auto* go = world.CreateObject("Empty");
    auto* anim = go->AddComponent<eng::SkeletonAnimation>();
    anim->animationName = "swing";
    EXPECT_FALSE(anim->SetAnimation(0, "swing", true));
    RunSeconds(0.1f);
    EXPECT_TRUE(IsBlack(PixelAt(0, 0)));
    EXPECT_FALSE(anim->LoadSkeleton("characters/nobody"));
    // AnimationName() tells what is playing, so it stays empty although the `animationName` field
    // says "swing".
    EXPECT_EQ(anim->AnimationName(), "");
}

}  // namespace
