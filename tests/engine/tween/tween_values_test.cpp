// Tweens of each property: where they start, how they move and that they end exactly.
#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace {

using tween_test::Gauge;
using tween_test::Tint;
using tween_test::TweenFixture;

// One row of the table below. It bundles what PropertyTest needs to run the same check on any
// property: set up, start the tween, read the result as plain floats and compare.
struct PropertyCase {
    const char* name;
    // May be left empty when the object needs nothing extra. SetUp tests for that first, because
    // calling an empty std::function throws.
    std::function<void(TweenFixture&, eng::GameObject&)> prepare;
    // Returns the handle so that the test can add its own ease and callback. Each row uses 0.5 s,
    // as the test counts on an end at frame 30.
    std::function<eng::Tween(eng::TweenSystem&, eng::GameObject&)> start;
    // Must return as many numbers as target has, in the same order.
    std::function<std::vector<float>(eng::GameObject&)> read;
    // The whole expected result, including channels the tween must leave alone. MoveX expects
    // {-0.9, 1, 5}: the last two are the object's untouched world y and z.
    std::vector<float> target;
};

// Flattens a vector so that positions, scales, angles and colours can all be compared in the same
// way.
std::vector<float> Xyz(eng::Vec3 v) {
    return {v.x, v.y, v.z};
}

// Odd numbers, so that a tween that gets close without landing shows.
const PropertyCase kProperties[] = {
    {"Move",
     {},
     [](auto& t, auto& o) {
         // The target is in world space. With the parent at (0.5, 1.5, 5) the local position has
         // to end at (0.8, -4.2, -4.5), so a tween that wrote the target as a local position would
         // fail.
         return t.MoveTo(o, {1.3f, -2.7f, 0.5f}, 0.5f);
     },
     [](auto& o) { return Xyz(o.transform().position()); },
     {1.3f, -2.7f, 0.5f}},
    {"MoveLocal",
     {},
     [](auto& t, auto& o) {
         // Read back as a local position, so here the parent's offset must not enter the result.
         return t.MoveLocalTo(o, {0.7f, 0.3f, 2.0f}, 0.5f);
     },
     [](auto& o) { return Xyz(o.transform().localPosition()); },
     {0.7f, 0.3f, 2.0f}},
    {"MoveXYKeepsZ",
     {},
     [](auto& t, auto& o) {
         // Only x and y are given. The expected z of 5 is the parent's 5 plus the object's local
         // 0.
         return t.MoveXYTo(o, {3.1f, 4.1f}, 0.5f);
     },
     [](auto& o) { return Xyz(o.transform().position()); },
     {3.1f, 4.1f, 5.0f}},
    {"MoveX",
     {},
     [](auto& t, auto& o) { return t.MoveXTo(o, -0.9f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().position()); },
     {-0.9f, 1.0f, 5.0f}},
    {"MoveY",
     {},
     [](auto& t, auto& o) { return t.MoveYTo(o, 6.6f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().position()); },
     {1.0f, 6.6f, 5.0f}},
    {"MoveZ",
     {},
     [](auto& t, auto& o) { return t.MoveZTo(o, -3.3f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().position()); },
     {1.0f, 1.0f, -3.3f}},
    {"MoveLocalX",
     {},
     [](auto& t, auto& o) { return t.MoveLocalXTo(o, 0.11f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().localPosition()); },
     {0.11f, -0.5f, 0.0f}},
    {"MoveLocalY",
     {},
     [](auto& t, auto& o) { return t.MoveLocalYTo(o, 0.13f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().localPosition()); },
     {0.5f, 0.13f, 0.0f}},
    {"MoveLocalZ",
     {},
     [](auto& t, auto& o) { return t.MoveLocalZTo(o, 0.17f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().localPosition()); },
     {0.5f, -0.5f, 0.17f}},
    {"Scale",
     {},
     [](auto& t, auto& o) {
         // A different number for each axis catches swapped channels, and the 0 checks that a
         // scale may vanish entirely.
         return t.ScaleTo(o, {1.7f, 0.3f, 0.0f}, 0.5f);
     },
     [](auto& o) { return Xyz(o.transform().localScale()); },
     {1.7f, 0.3f, 0.0f}},
    {"ScaleUniform",
     {},
     [](auto& t, auto& o) { return t.ScaleTo(o, 0.0f, 0.5f); },
     [](auto& o) { return Xyz(o.transform().localScale()); },
     {0.0f, 0.0f, 0.0f}},
    {"Rotate",
     {},
     [](auto& t, auto& o) { return t.RotateTo(o, 73.3f, 0.5f); },
     [](auto& o) { return std::vector<float>{o.transform().rotation()}; },
     {73.3f}},
    {"RotateLocal",
     {},
     [](auto& t, auto& o) { return t.RotateLocalTo(o, -41.9f, 0.5f); },
     [](auto& o) { return std::vector<float>{o.transform().localRotation()}; },
     {-41.9f}},
    {"Color",
     [](auto&, auto& o) { o.template AddComponent<Tint>(); },
     [](auto& t, auto& o) {
         // Started on the object and not on the Tint, so the tween system has to find the tinted
         // component by itself.
         return t.ColorTo(o, {0.1f, 0.7f, 0.3f, 0.9f}, 0.5f);
     },
     [](auto& o) {
         // The word template is needed because o has a deduced type in this generic lambda.
         // Without it the compiler would read the < as a comparison.
         eng::Color c = o.template GetComponent<Tint>()->color;
         return std::vector<float>{c.r, c.g, c.b, c.a};
     },
     {0.1f, 0.7f, 0.3f, 0.9f}},
    {"AlphaKeepsTheTint",
     [](auto&, auto& o) {
         // Gives red, green and blue distinct values other than the defaults, so that an alpha
         // tween which overwrote them would show.
         o.template AddComponent<Tint>()->color = {0.2f, 0.4f, 0.6f, 1.0f};
     },
     [](auto& t, auto& o) { return t.AlphaTo(o, 0.33f, 0.5f); },
     [](auto& o) {
         eng::Color c = o.template GetComponent<Tint>()->color;
         return std::vector<float>{c.r, c.g, c.b, c.a};
     },
     {0.2f, 0.4f, 0.6f, 0.33f}},
    {"Fill",
     [](auto&, auto& o) { o.template AddComponent<Gauge>(); },
     [](auto& t, auto& o) { return t.FillTo(*o.template GetComponent<Gauge>(), 0.77f, 0.5f); },
     [](auto& o) { return std::vector<float>{o.template GetComponent<Gauge>()->fill}; },
     {0.77f}},
};

// Runs each row of kProperties on an object that sits under a moved parent.
class PropertyTest : public TweenFixture, public ::testing::WithParamInterface<PropertyCase> {
  protected:
    void SetUp() override {
        // A parent away from the origin, so local and world values differ.
        parent = world.CreateObject("parent");
        parent->transform().SetPosition({0.5f, 1.5f, 5.0f});
        object->transform().SetParent(&parent->transform(), false);
        // Set after the parent, so the start is known: world (0.5 + 0.5, 1.5 - 0.5, 5 + 0) = (1,
        // 1, 5). The expected values of the single-axis rows rest on these numbers.
        object->transform().SetLocalPosition({0.5f, -0.5f, 0.0f});
        // Comes last, so the object is fully placed, and still before the test body reads its
        // start values and starts the tween.
        if (GetParam().prepare) GetParam().prepare(*this, *object);
    }
    eng::GameObject* parent = nullptr;
};

// Stops one frame short of the end, checks that the property has moved but not landed, then runs
// the last frame alone. The end value and the callback must both arrive in that frame.
TEST_P(PropertyTest, MovesTowardTheTargetAndEndsExactlyOnIt) {
    const PropertyCase& c = GetParam();
    std::vector<float> start = c.read(*object);
    bool completed = false;
    // OutBack shoots past its target and comes back, so near the end the value is close to the
    // target without being on it. That makes a missing final write visible.
    c.start(tweens, *object).SetEase(eng::Ease::OutBack).OnComplete([&] { completed = true; });
    RunFrames(29);
    EXPECT_NE(c.read(*object), start) << "did not move";
    EXPECT_NE(c.read(*object), c.target) << "landed early";
    EXPECT_FALSE(completed);
    world.Frame(tween_test::kFrame);  // 0.5 s at 60 frames a second
    std::vector<float> end = c.read(*object);
    // The loop below indexes both vectors by the size of the first, so a mismatch has to end the
    // test here.
    ASSERT_EQ(end.size(), c.target.size());
    // Allows a few units of rounding, since a world position under a parent is worked out from the
    // local one. The bit-exact check is made on a root object in the next test.
    for (size_t i = 0; i < end.size(); ++i) EXPECT_FLOAT_EQ(end[i], c.target[i]) << "channel " << i;
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tweens.IsTweening(*object));
}

// Names each test after its row. GoogleTest wants these names unique and made of letters, digits
// and underscores, which holds for new rows too.
INSTANTIATE_TEST_SUITE_P(Properties, PropertyTest, ::testing::ValuesIn(kProperties),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a parent there is no conversion to blame for rounding, so the end must equal the target
// exactly. In floats, start + (target - start) need not give target back, so an interpolated last
// step is not enough.
TEST_F(TweenFixture, ARootObjectLandsBitExactOnItsTarget) {
    const eng::Vec3 target{0.1f, 0.2f, 0.3f};
    for (eng::Ease ease : {eng::Ease::Linear, eng::Ease::OutElastic, eng::Ease::InOutBounce}) {
        // Puts the object away from the target again, so each ease has a real distance to cover.
        object->transform().SetPosition({9.9f, -9.9f, 0.7f});
        // 0.37 s is 22.2 frames, so the end falls between two frames and the last step goes beyond
        // the duration. The 30 frames run per round leave room for that.
        tweens.MoveTo(*object, target, 0.37f).SetEase(ease);
        tweens.ScaleTo(*object, 1.0f / 3.0f, 0.37f).SetEase(ease);
        RunFrames(30);
        EXPECT_EQ(object->transform().position(), target);
        EXPECT_EQ(object->transform().localScale(),
                  eng::Vec3(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f));
    }
}

// Half of the time under InQuad is 0.5 * 0.5 = 0.25 of the way, hence 2.5 out of 10. A linear
// tween would be at 5.
TEST_F(TweenFixture, MidwayValueFollowsTheEase) {
    tweens.MoveXTo(*object, 10.0f, 1.0f).SetEase(eng::Ease::InQuad);
    RunFrames(30);
    EXPECT_NEAR(object->transform().position().x, 2.5f, 1e-3f);
}

// 0.05 s is 3 frames, so the callback gets about 13.33, 16.67 and exactly 20. The start value
// itself is not reported, and the two extra frames must add no calls.
TEST_F(TweenFixture, PlainValueGoesFromItsStartToItsEnd) {
    std::vector<float> seen;
    tweens.Value(10.0f, 20.0f, 0.05f, [&](float v) { seen.push_back(v); });
    RunFrames(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 10.0f + 10.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(seen[1], 10.0f + 20.0f / 3.0f, 1e-3f);
    EXPECT_EQ(seen[2], 20.0f);
}

// From 170 to -170 is 20 degrees across the half turn, against 340 the other way through 0.
TEST_F(TweenFixture, RotationTurnsTheShortWayRound) {
    object->transform().SetRotation(170.0f);
    tweens.RotateTo(*object, -170.0f, 0.5f);
    RunFrames(15);
    // The midpoint may read as 180 or -180, which are the same angle, so the sign is dropped.
    // Going the long way would give 0 here.
    EXPECT_NEAR(std::fabs(object->transform().rotation()), 180.0f, 0.01f);
    RunFrames(15);
    // The angle must be the number that was asked for, -170, and not its equal 190.
    EXPECT_EQ(object->transform().rotation(), -170.0f);
}

// OnUpdate receives the progress from 0 to 1 and not the property's value. Three frames give 1/3,
// 2/3 and exactly 1, and nothing follows after the end.
TEST_F(TweenFixture, UpdateCallbackSeesTheEasedProgressEveryFrame) {
    std::vector<float> progress;
    tweens.MoveXTo(*object, 1.0f, 0.05f).OnUpdate([&](float p) { progress.push_back(p); });
    RunFrames(5);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(progress[2], 1.0f);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayIsOver) {
    tweens.MoveXTo(*object, 10.0f, 0.5f).SetDelay(0.5f);
    RunFrames(15);
    object->transform().SetPosition({5.0f, 0.0f, 0.0f});  // something else moved it meanwhile
    // Frame 29, the last one before the 30 frames of delay are over. The position set from outside
    // must still be there.
    RunFrames(14);
    EXPECT_EQ(object->transform().position().x, 5.0f) << "moved during its delay";
    RunFrames(16);
    // Frame 45 is half way through the move. Starting from 5 that gives 7.5; a start value of 0,
    // read when the tween was created, would give 5.
    EXPECT_NEAR(object->transform().position().x, 7.5f, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(object->transform().position().x, 10.0f);
}

// Even with no duration, nothing is written by the call that creates the tween. The value and the
// callback both wait for the next frame, so callers can still chain setters.
TEST_F(TweenFixture, ZeroDurationLandsOnTheNextFrame) {
    bool completed = false;
    tweens.ScaleTo(*object, 2.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(object->transform().localScale(), eng::Vec3::One());
    world.Frame(tween_test::kFrame);
    EXPECT_EQ(object->transform().localScale(), eng::Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(completed);
}

// Two tweens write the same x for 50 frames, one pulling toward 10 and the newer one toward -10.
// The newer must write last on every frame; if the older won even once, x would rise and the check
// in the loop would fail.
TEST_F(TweenFixture, LaterTweenOfTheSamePropertyWinsEveryFrame) {
    tweens.MoveXTo(*object, 10.0f, 1.0f);
    RunFrames(10);
    tweens.MoveXTo(*object, -10.0f, 1.0f);
    float previous = object->transform().position().x;
    for (int i = 0; i < 60; ++i) {
        world.Frame(tween_test::kFrame);
        float x = object->transform().position().x;
        EXPECT_LT(x, previous) << "frame " << frame();
        previous = x;
    }
    EXPECT_EQ(object->transform().position().x, -10.0f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

class Meter : public eng::Component {
  public:
    // Tweened directly through a reference to this field. The initial -1 lies outside the ranges
    // used below, so a value never written stands out.
    float level = -1.0f;
};

// This form of Value takes the field itself in place of a callback, with the component that holds
// it as owner. InOutQuad passes through exactly one half at half time, so frame 15 gives 2 + 0.5 *
// 2 = 3.
TEST_F(TweenFixture, FieldValueIsWrittenStraightIntoItsOwnerAndEndsExactly) {
    auto* meter = object->AddComponent<Meter>();
    tweens.Value(meter->level, 2.0f, 4.0f, 0.5f, *meter).SetEase(eng::Ease::InOutQuad);
    RunFrames(15);  // half way in time, and so in value
    EXPECT_NEAR(meter->level, 3.0f, 1e-4f);
    RunFrames(14);
    EXPECT_LT(meter->level, 4.0f);
    RunFrames(1);
    EXPECT_EQ(meter->level, 4.0f);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenFixture, FieldValueMatchesTheCallbackValueEveryFrame) {
    // The same yoyo, many plays long, written both ways: the same numbers bit for bit.
    auto* meter = object->AddComponent<Meter>();
    // The second tween delivers the same curve through a callback. It has the same owner, length,
    // ease and loops, so only the way of writing differs.
    float viaCallback = 0.0f;
    tweens.Value(meter->level, 0.0f, 1.0f, 0.35f, *meter)
        .SetEase(eng::Ease::InOutCubic)
        .SetLoops(-1, eng::LoopType::Yoyo);
    tweens
        .Value(
            0.0f, 1.0f, 0.35f, [&](float v) { viaCallback = v; }, meter)
        .SetEase(eng::Ease::InOutCubic)
        .SetLoops(-1, eng::LoopType::Yoyo);
    // A play of 0.35 s takes 21 frames, so 900 frames cover over 42 turns. Any difference in how
    // the two forms carry time from play to play would have built up by then.
    for (int i = 0; i < 900; ++i) {
        world.Frame(tween_test::kFrame);
        // Compared exactly and stopped at the first mismatch, which names the frame where the two
        // parted.
        ASSERT_EQ(meter->level, viaCallback) << "frame " << frame();
    }
}

// The tween writes into memory that belongs to the component, so it must end both when cancelled
// by that component and when the component is destroyed.
TEST_F(TweenFixture, FieldValueStopsWithItsOwner) {
    auto* meter = object->AddComponent<Meter>();
    tweens.Value(meter->level, 0.0f, 1.0f, 1.0f, *meter);
    RunFrames(10);
    tweens.Cancel(*meter);
    float stopped = meter->level;
    RunFrames(10);
    EXPECT_EQ(meter->level, stopped);
    // A new tween is needed because the first one was cancelled. This one is still running when
    // its owner is destroyed.
    tweens.Value(meter->level, 0.0f, 1.0f, 1.0f, *meter);
    RunFrames(5);
    world.Destroy(meter);
    RunFrames(10);  // ASan would see a write into the freed component
    EXPECT_EQ(tweens.runningCount(), 0u);
}

}  // namespace
