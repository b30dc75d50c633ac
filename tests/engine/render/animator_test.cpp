// Animator: authored states and transitions, clips applied to objects below it.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A screen that scales its window open, stays shown, and fades out on "Close".
const char* kScreen = R"({
  "states": [
    {"name": "Open", "next": "Shown", "clip": {"length": 0.5, "tracks": [
      {"path": "Window", "property": "scale", "keys": [[0, [0, 0]], [0.5, [1, 1]]]}]}},
    {"name": "Shown", "clip": {"loop": true, "length": 1, "tracks": [
      {"path": "Window", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}},
    {"name": "Close", "clip": {"length": 0.2, "tracks": [
      {"path": "Window", "property": "alpha", "keys": [[0, 1], [0.2, 0]]},
      {"property": "active", "keys": [[0, 1], [0.2, 0]]}]}},
    {"name": "Run", "clip": {"tracks": [{"path": "Window", "property": "position", "keys": [[0, [3, 4]]]}]}}
  ],
  "transitions": [
    {"from": "Any", "to": "Close", "trigger": "Close"},
    {"from": "Shown", "to": "Run", "bool": "running", "value": true}
  ]
})";

// Loads the screen above through the registered field readers, so the tests cover parsing and
// playback together, and then moves time on only through Step. SetUp builds the panel and its
// child "Window" first, because track paths name objects below the animator's own. It restarts the
// animator last, since the states are read after the component was added. The tests see results on
// the window's transform, the sprite's colour and the panel's active flag. The raw pointers refer
// to objects held by world.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        root = world.CreateObject("Panel");
        window = world.CreateObject("Window", &root->transform());
        sprite = window->AddComponent<eng::SpriteRenderer>();
        animator = root->AddComponent<eng::Animator>();
        ASSERT_TRUE(Read(*animator, eng::Json::parse(kScreen))) << errors;
        animator->SetEnabled(false);  // enabled again: starts from the default state
        animator->SetEnabled(true);
    }
    // Feeds each key of j to the field registered under that name, so the JSON may use only
    // registered field names. Error text is added to errors and not replaced.
    bool Read(eng::Animator& target, const eng::Json& j) {
        const auto* type = eng::Registry::Global().Find("Animator");
        eng::LoadContext ctx("panel.json");
        bool ok = true;
        // The read stands to the left of "&& ok", so a field that fails does not keep later ones
        // from being read and reporting their own errors.
        for (const auto& [key, value] : j.items())
            ok = type->FindField(key)->read(target, value, ctx) && ok;
        for (const auto& e : ctx.errors()) errors += e.ToString() + "\n";
        return ok;
    }
    eng::World world;
    eng::GameObject* root = nullptr;
    eng::GameObject* window = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    eng::Animator* animator = nullptr;
    std::string errors;
};

TEST_F(AnimatorTest, OpensThenGoesOnToTheNextState) {
    EXPECT_EQ(animator->currentStateName(), "Open");
    animator->Step(0.25f);
    EXPECT_NEAR(window->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(window->transform().localScale().z, 1.0f);  // two values leave z alone
    // The clip's time reaches 0.5, its full length: the last key is applied and "next" moves on to
    // Shown within the same step.
    animator->Step(0.25f);
    EXPECT_EQ(window->transform().localScale().x, 1.0f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    // 1.25 s wraps to 0.25 s in the one-second clip, and 0.25 * 90 = 22.5 degrees.
    animator->Step(1.25f);  // loops: a quarter turn a second
    EXPECT_NEAR(window->transform().localRotation(), 22.5f, 1e-3f);
}

TEST_F(AnimatorTest, TriggerFromAnyStateIsUsedUpAndFadesOut) {
    animator->Step(0.1f);
    animator->SetTrigger("Close");
    // One step both enters Close and plays 0.1 s of it, half of its 0.2 s, so alpha is 0.5.
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Close");
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    // Reaches the last keys. The "active" track has no path, so it switches off the panel itself;
    // a clip restarted by a second firing would not be that far yet.
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Close");  // the trigger did not fire twice
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(AnimatorTest, BoolTransitionOnlyFromItsState) {
    animator->SetBool("running", true);
    animator->Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Open");
    // 0.6 s in total passes the 0.5 s end of Open. The short step after it lets the waiting bool
    // take effect, as its transition starts from Shown.
    animator->Step(0.5f);  // reaches Shown
    animator->Step(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_EQ(window->transform().localPosition(), (eng::Vec3{3, 4, 0}));
}

TEST_F(AnimatorTest, PlayByNameAndUnknownNamesDoNotBreakIt) {
    animator->Play("Shown");
    EXPECT_EQ(animator->currentStateName(), "Shown");
    // An unknown name leaves the current state playing.
    animator->Play("Nope");
    EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST_F(AnimatorTest, BadAuthoredDataIsRefusedWithItsPointer) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each entry breaks one rule: a state without a name, an unknown property, one number for a
    // scale, keys at times 1 then 0, and a transition without a condition.
    for (
        Case c :
        {Case{R"({"states": [{"clip": {}}]})", "needs a \"name\""},
         Case{
             R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "size", "keys": [[0, 1]]}]}}]})",
             "unknown value \"size\""},
         Case{
             R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "scale", "keys": [[0, 1]]}]}}]})",
             "needs 2 to 3 numbers"},
         Case{
             R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "alpha", "keys": [[1, 0], [0, 1]]}]}}]})",
             "time order"},
         Case{R"({"transitions": [{"to": "A"}]})", "needs a \"trigger\""}}) {
        // Read appends, so text left from the case before could satisfy the searches below.
        errors.clear();
        eng::Animator fresh;
        EXPECT_FALSE(Read(fresh, eng::Json::parse(c.json))) << c.json;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
        EXPECT_NE(errors.find("panel.json"), std::string::npos) << errors;
    }
}

}  // namespace
