// TweenObj and the gradient it tints from, and the small effect components: move action,
// spinner, real-time self-destruct, disable action, the hero's fade trigger and the marker.
#include "effects_fixture.h"
#include "engine/physics/shape_colliders_2d.h"
#include "game/presentation/action_move.h"
#include "game/presentation/color_gradient.h"
#include "game/presentation/destroy_timer.h"
#include "game/presentation/disable_active.h"
#include "game/presentation/fade_action.h"
#include "game/presentation/rotator.h"
#include "game/presentation/tween_obj.h"

namespace {

using effectstest::ExpectNear;
using eng::Color;

// Runs tweens and small timed components for a set time and checks where they end. The TweenObj
// tests share a sprite that carries the component; a call starts a tween toward values held in its
// fields, and the frames that follow carry it out. The gradient tests need no world, as they
// evaluate and read keys directly. The rest build one object each and check a single component,
// most often just before and just after its time is up.
class TweenObjTest : public effectstest::EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        sprite = AddSprite("Piece");
        tw = sprite->gameObject().AddComponent<pondra::TweenObj>();
        tw->toScale = {2, 2, 1};
        tw->startScale = {0.5f, 0.5f, 1};
    }
    eng::SpriteRenderer* sprite = nullptr;
    pondra::TweenObj* tw = nullptr;
};

TEST_F(TweenObjTest, ScaleTwiceInARowStartsAgainTowardTheSameTarget) {
    tw->ScaleObject();
    // Half of the 0.4 s, so the scale is between its starting 1 and its goal 2.
    RunSeconds(0.2f);
    float halfway = tw->transform().localScale().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 2.0f);
    tw->ScaleObject();
    RunSeconds(0.3f);  // 0.5 s after the first call, but the second runs its own 0.4 s
    EXPECT_LT(tw->transform().localScale().x, 2.0f);
    // Makes 0.42 s since the second call, just past its full time.
    RunSeconds(0.12f);
    ExpectNear(tw->transform().localScale(), {2, 2, 1});
    tw->ToStartScale();
    RunSeconds(0.42f);
    ExpectNear(tw->transform().localScale(), {0.5f, 0.5f, 1});
}

TEST_F(TweenObjTest, FadeMoveAndTurnUseTheirTargetsAndTimes) {
    tw->c = {0, 0, 1, 0.5f};
    // Sets the time for the fade that follows, so it has to come before it.
    tw->ChangeTimeAction(1.0f);
    tw->FadeObject();
    RunSeconds(0.5f);
    EXPECT_GT(sprite->color.r, 0.2f);  // still on its way after half the new time
    // 1.05 s in all, just past the new time of 1 s.
    RunSeconds(0.55f);
    EXPECT_EQ(sprite->color, (Color{0, 0, 1, 0.5f}));

    // MoveTo takes its target from startScale, so the field holds a position here.
    tw->startScale = {3, -1, 0};
    tw->MoveTo(0.5f);
    tw->angle = 90.0f;
    // The move and the turn run side by side, each for the 0.5 s it was given.
    tw->ToAngle(0.5f);
    RunSeconds(0.55f);
    ExpectNear(tw->transform().position(), {3, -1, 0});
    EXPECT_NEAR(tw->transform().rotation(), 90.0f, 1e-3f);
}

TEST_F(TweenObjTest, ProgressLogsAndTintsFromTheGradient) {
    tw->sr = sprite;
    tw->gradient.keys = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 1, 0, 1}}};
    effectstest::LogRecorder log;
    // A quarter of the way from red to green: red 1 - 0.25 = 0.75, green 0.25.
    tw->ChangeProgress(0.25f);
    EXPECT_TRUE(log.Contains("per: 0.25"));
    EXPECT_NEAR(sprite->color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(sprite->color.g, 0.25f, 1e-5f);
}

TEST(ColorGradientTest, EvaluatesBetweenKeysAndHoldsOutside) {
    pondra::ColorGradient g;
    // Without keys the gradient is white everywhere.
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    g.keys = {{0.2f, {0, 0, 0, 1}}, {0.6f, {1, 1, 1, 1}}, {1.0f, {1, 0, 0, 0}}};
    EXPECT_EQ(g.Evaluate(0.0f), (Color{0, 0, 0, 1}));
    // Halfway between the keys at 0.2 and 0.6: (0.4 - 0.2) / 0.4 = 0.5.
    EXPECT_NEAR(g.Evaluate(0.4f).g, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.8f).g, 0.5f, 1e-5f);
    // Beyond the last key its colour holds, alpha included; before the first key the same goes for
    // the first colour.
    EXPECT_EQ(g.Evaluate(7.0f), (Color{1, 0, 0, 0}));
}

TEST(ColorGradientTest, ReadsPairsAndRefusesBadOnes) {
    using Codec = eng::FieldCodec<pondra::ColorGradient>;
    pondra::ColorGradient g;
    eng::LoadContext ok("t.json");
    // A colour may be hex text or a list of numbers.
    ASSERT_TRUE(Codec::Read(eng::Json::parse(R"([[0, "#ff0000"], [1, [0, 1, 0]]])"), g, ok));
    ASSERT_EQ(g.keys.size(), 2u);
    EXPECT_EQ(Codec::Write(g).size(), 2u);
    // In order: not a list, a key without a colour, a position above 1, positions that go
    // backwards, and a colour that cannot be read.
    const char* bad[] = {R"({"keys": []})", R"([[0.5]])", R"([[1.5, "#fff"]])",
                         R"([[0.6, "#fff"], [0.4, "#000"]])", R"([[0, "pink"]])"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        eng::LoadContext ctx("t.json");
        // Starts out with two good keys, so a partly applied read would show.
        pondra::ColorGradient out = g;
        EXPECT_FALSE(Codec::Read(eng::Json::parse(text), out, ctx));
        EXPECT_FALSE(ctx.ok());
        EXPECT_EQ(out.keys.size(), 2u);  // left as it was
    }
}

class SmallEffectsTest : public effectstest::EffectsTest {};

TEST_F(SmallEffectsTest, ActionMoveScalesWithFlatDepthAndMoves) {
    auto* go = world.CreateObject("Mover");
    go->transform().SetPosition({0, 0, 2});
    auto* move = go->AddComponent<pondra::ActionMove>();
    move->targetPos = {4, 1};
    move->targetScale = {0.5f, 2};
    move->timeMove = 0.5f;
    move->Move();
    RunSeconds(0.55f);
    // The target scale has two parts and the depth is set to 0, while the move below keeps the
    // object's depth of 2.
    ExpectNear(go->transform().localScale(), {0.5f, 2, 0});
    ExpectNear(go->transform().position(), {4, 1, 2});
}

TEST_F(SmallEffectsTest, RotatorSpinsOnlyWhileActive) {
    auto* go = world.CreateObject("Fan");
    // Speed is in degrees a second, so 60 frames turn it by 90.
    go->AddComponent<pondra::Rotator>()->speed = {0, 0, 90};
    RunSeconds(1.0f);
    EXPECT_NEAR(go->transform().localRotation(), 90.0f, 0.5f);
    go->SetActive(false);
    RunSeconds(1.0f);
    EXPECT_NEAR(go->transform().localRotation(), 90.0f, 0.5f);
}

TEST_F(SmallEffectsTest, DestroyTimerCountsRealTimeWhateverTheTimeScale) {
    auto* go = world.CreateObject("Spark");
    auto* timer = go->AddComponent<pondra::DestroyTimer>();
    // A Ref turns empty when its object is destroyed, so it can be asked afterwards where a raw
    // pointer could not.
    eng::Ref<eng::GameObject> spark = go;
    // Stops scaled time altogether; the timer must still count the full length of each frame.
    world.SetTimeScale(0.0f);
    RunSeconds(1.9f);
    EXPECT_TRUE(spark);
    EXPECT_NEAR(timer->ElapsedMilliseconds(), 1900.0, 20.0);
    // 2.1 s in all, so the object goes somewhere between 1.9 s and here.
    RunSeconds(0.2f);
    EXPECT_FALSE(spark);
}

TEST_F(SmallEffectsTest, DisableActiveRunsItsActionsThenSwitchesOff) {
    auto* go = world.CreateObject("Closer");
    auto* disable = go->AddComponent<pondra::DisableActive>();
    bool wasActiveDuringAction = false;
    // Notes the state from inside the action, which shows that the listeners run before the
    // switch-off.
    disable->action.AddListener([&] { wasActiveDuringAction = go->activeSelf(); });
    disable->Disable();
    EXPECT_TRUE(wasActiveDuringAction);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallEffectsTest, FadeTriggerFadesOnceForTheHeroOnly) {
    int fades = 0;
    // The hook is static and captures a local counter by reference, so it is cleared at the end of
    // the test.
    pondra::FadeAction::fadeScreen = [&] { ++fades; };
    auto* gate = world.CreateObject("Gate");
    auto* own = gate->AddComponent<eng::BoxCollider2D>();
    auto* fade = gate->AddComponent<pondra::FadeAction>();
    auto* ball = world.CreateObject("Ball")->AddComponent<eng::CircleCollider2D>();
    auto* hero = world.CreateObject("Hero")->AddComponent<eng::CircleCollider2D>();
    hero->gameObject().SetTag("Hero");

    // Called directly, so no physics step or real overlap is needed.
    fade->OnTriggerEnter2D(*ball);
    EXPECT_EQ(fades, 0);
    EXPECT_TRUE(own->enabled());
    fade->OnTriggerEnter2D(*hero);
    EXPECT_EQ(fades, 1);
    // Switching off its own collider is what keeps the gate from firing a second time.
    EXPECT_FALSE(own->enabled());
    pondra::FadeAction::fadeScreen = nullptr;
}

}  // namespace
