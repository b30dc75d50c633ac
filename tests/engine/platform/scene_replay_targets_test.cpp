// Named replay lines aim at the live scene: where a finger touches an object, what a name
// that finds nothing says, and which presses a recording can name.
#include <gtest/gtest.h>

#include "engine/data/template_builder.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/host.h"
#include "engine/platform/scene_replay_targets.h"
#include "tests/engine/platform/headless_host.h"

namespace {

using eng::Vec2;

// The camera sees 10 units over 1920 pixels: 192 pixels a unit, the origin at (540, 960).
constexpr const char* kScene = R"({
  "format": "pondra-scene/1",
  "root": {
    "name": "Scene",
    "children": [
      {"name": "Main Camera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "isMain": true}]},
      {"name": "Level", "children": [
        {"name": "Dynamic", "children": [
          {"name": "Key", "position": [1, 2],
           "components": [{"type": "BoxCollider2D", "size": [1, 1], "offset": [0.5, 0]}]},
          {"name": "Lock", "position": [-1, -2],
           "components": [{"type": "SpriteRenderer",
                           "sprite": {"shape": "rect", "size": [1, 2], "fill": "#ffffff"}}]},
          {"name": "Mark", "position": [0.5, -0.5]},
          {"name": "Chick", "active": false},
          {"name": "Twin", "active": false, "position": [2, 0]},
          {"name": "Twin", "position": [-2, 0]},
          {"name": "Small", "position": [-1, 3],
           "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
          {"name": "Cover", "position": [-1, 3, -1],
           "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
          {"name": "Piece", "position": [1.8, 1.7, -1],
           "components": [{"type": "CircleCollider2D", "radius": 0.2}]},
          {"name": "Zone", "position": [1.8, 1.7],
           "components": [{"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": true}]}
        ]}
      ]},
      {"name": "Canvas",
       "components": [{"type": "Canvas"}],
       "children": [
         {"name": "Hint Button",
          "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                          "pivot": [1, 1], "anchoredPosition": [-20, -20],
                          "sizeDelta": [100, 60]},
                         {"type": "Image", "color": "#ffffff"}]}
       ]}
    ]
  }
})";

class SceneReplayTargetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterEngineComponents();
        std::string error;
        host = platform_test::StartHeadlessHost(error);
        ASSERT_TRUE(host) << error;
        eng::TemplateResult built = eng::BuildTemplateFromText(host->world(), kScene, "scene");
        ASSERT_TRUE(built.ok()) << built.errors.front().ToString();
        scene = host->world().Instantiate(*built.prototype);
        level = &scene->transform().Find("Level")->gameObject();
        host->replayTargets().SetScope([this] { return level; });
        host->RunHeadless(2);  // physics places the colliders, the canvas its boxes
    }

    Vec2 Locate(std::string_view name) {
        Vec2 at;
        std::string reason;
        EXPECT_TRUE(targets().Locate(name, at, reason)) << name << ": " << reason;
        return at;
    }
    std::string Refusal(std::string_view name) {
        Vec2 at;
        std::string reason;
        EXPECT_FALSE(targets().Locate(name, at, reason)) << name;
        return reason;
    }
    eng::SceneReplayTargets& targets() { return host->replayTargets(); }

    std::unique_ptr<eng::Host> host;
    eng::GameObject* scene = nullptr;
    eng::GameObject* level = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST_F(SceneReplayTargetsTest, AFingerAimsAtCollidersThenPicturesThenThePosition) {
    ExpectNear(Locate("Dynamic/Key"), {540 + 1.5f * 192, 960 - 2 * 192});  // the offset box
    ExpectNear(Locate("Dynamic/Lock"), {540 - 192, 960 + 2 * 192});        // its picture
    ExpectNear(Locate("Dynamic/Mark"), {540 + 96, 960 + 96});              // where it is
    ExpectNear(Locate("Dynamic/Twin"), {540 - 2 * 192, 960});              // the active one
    // An interface element at the middle of its box: 100 × 60 canvas units, 20 in from the
    // top right corner; the canvas is the screen here.
    ExpectNear(Locate("/Scene/Canvas/Hint Button"), {1080 - 70, 50});
}

TEST_F(SceneReplayTargetsTest, ANameThatFindsNothingSaysWhatIsThere) {
    EXPECT_EQ(Refusal("Dynamic/Ghost"),
              "no \"Ghost\" in \"Dynamic\" (it holds Key, Lock, Mark, Chick, Twin, Twin, Small, "
              "Cover, ...)");
    EXPECT_EQ(Refusal("Dynamic/Chick"), "\"Dynamic/Chick\" is there but not active now");
    EXPECT_EQ(Refusal("Static/Sky"), "no \"Static\" in the scene (it holds Dynamic)");
    EXPECT_EQ(Refusal("/Nowhere"), "no \"Nowhere\" in the world's roots (it holds Scene)");
    host->replayTargets().SetScope([] { return nullptr; });
    EXPECT_EQ(Refusal("Dynamic/Key"), "no \"Dynamic\" in the world's roots (it holds Scene)");
}

// A replay is outside text: what it names comes back escaped, never as raw control or
// direction-changing characters that would garble the terminal.
TEST_F(SceneReplayTargetsTest, ARefusedNameIsQuotedPrintably) {
    EXPECT_EQ(Refusal("Dynamic/Gh\u202Eost\x1b[2J"),
              "no \"Gh\\u{202e}ost\\x1b[2J\" in \"Dynamic\" (it holds Key, Lock, Mark, Chick, "
              "Twin, Twin, Small, Cover, ...)");
}

TEST_F(SceneReplayTargetsTest, APressIsNamedWhenItsNameTouchesTheSameObjectAgain) {
    EXPECT_EQ(targets().NameAt({540 + 1.8f * 192, 960 - 2.3f * 192}), "Dynamic/Key");
    EXPECT_EQ(targets().NameAt({1080 - 40, 40}), "/Scene/Canvas/Hint Button");
    EXPECT_EQ(targets().NameAt({540, 960}), "");  // nothing there
    // The edge of Small is free, but its middle lies under Cover: a tap on "Dynamic/Small"
    // would land on Cover, so that press keeps its pixels.
    EXPECT_EQ(targets().NameAt({540 - 1.4f * 192, 960 - 3 * 192}), "");
    // The duplicated name finds the other Twin first.
    eng::GameObject* hiddenTwin = &level->transform().children()[0]->children()[4]->gameObject();
    EXPECT_EQ(targets().NameOf(*hiddenTwin), "");
}

TEST_F(SceneReplayTargetsTest, AHandPicksUpThingsAndPutsThemDownOnPlaces) {
    // Piece lies on Key inside the trigger Zone.
    const Vec2 piece = Locate("Dynamic/Piece");
    EXPECT_EQ(targets().NameAt(piece), "Dynamic/Piece");
    EXPECT_EQ(targets().NameAt(piece, "Dynamic/Piece"), "Dynamic/Zone");
    EXPECT_EQ(targets().NameAt({540 + 1.2f * 192, 960 - 2.3f * 192}, "Dynamic/Piece"),
              "Dynamic/Key");
    // An empty hand in the zone but off the piece touches the key under it.
    EXPECT_EQ(targets().NameAt({540 + 1.95f * 192, 960 - 1.55f * 192}), "Dynamic/Key");
}

}  // namespace
