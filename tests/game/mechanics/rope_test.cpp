// Ropes and hooks: the chain built along its path, what a cut takes away on each side, the
// rope cutter's swipe (ten segments a frame at most), and the hook that holds one block.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/joints_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/mechanics/cut/slice_controller.h"
#include "game/mechanics/rope/hook.h"
#include "game/mechanics/rope/rope.h"
#include "mechanics_scene.h"

namespace {

using pondra::Rope;

// Builds ropes and hooks in a small physics scene and checks which parts stay, fall or are held.
// HangRope sets up a rope with optional bodies at its ends; the tests then cut it, either by
// calling Slice directly or by swiping with a SliceController, and read the result through
// Removed, which they compare with an inclusive Range of indices. The hook tests work the other
// way round: the hook stays at the origin and bodies are brought to it one after another, so each
// check depends on the arrivals before it.
std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
}

class RopeLevel : public mech_test::MechanicsScene {
  protected:
    /// A rope hanging from (x, 4) down to (x, 0.4): twelve plain segments of 0.3.
    Rope* HangRope(float x, bool topHook, bool candy, const std::string& name = "Rope") {
        eng::GameObject* go = Object(name, {x, 0.0f});
        // The object stays inactive until every field is set, so the rope comes alive with its
        // path and end bodies already in place.
        go->SetActive(false);
        auto* rope = go->AddComponent<Rope>();
        rope->nodes = {{0.0f, 4.0f, 0.0f}, {0.0f, 0.4f, 0.0f}};
        // Set even when there is no top hook: such a rope is still pinned at its upper end, and
        // "free above" in the cases below only means that no body is attached there.
        rope->HangFirstSegment = true;
        if (topHook) {
            eng::GameObject* hook = Box(name + " Nail", {x, 4.0f}, {0.2f, 0.2f});
            auto* body = hook->AddComponent<eng::Rigidbody2D>();
            body->SetBodyType(eng::BodyType2D::Static);
            rope->topHook = body;
        }
        if (candy) {
            // A box 0.6 high centred at 0.1 has its top at 0.4, exactly where the rope's path
            // ends.
            eng::GameObject* sweet = Box(name + " Candy", {x, 0.1f}, {0.6f, 0.6f});
            auto* body = sweet->AddComponent<eng::Rigidbody2D>();
            body->SetBodyType(eng::BodyType2D::Dynamic);
            rope->HangLastSegment = true;
            rope->belowHook = body;
        }
        go->SetActive(true);
        return rope;
    }
    // A cut deactivates segments but keeps their entries in segmentRBs, so an index still names
    // the same place on the rope after the cut.
    static std::set<int> Removed(const Rope& rope) {
        std::set<int> removed;
        for (int i = 0; i < rope.segmentCount(); ++i)
            if (!rope.segmentRBs[static_cast<size_t>(i)]->gameObject().activeSelf())
                removed.insert(i);
        return removed;
    }
};

// Twelve segments have eleven hinges between them, and one more at each end makes 13. The expected
// GetPos height, 4 - 0.3 * 6.5 = 2.05, is the centre of segment 6.
TEST_F(RopeLevel, IsBuiltAlongItsPathWithAHingeBetweenSegmentsAndOneAtEachEnd) {
    Rope* rope = HangRope(0.0f, false, true);
    Frame();
    ASSERT_EQ(rope->segmentCount(), 12);
    EXPECT_EQ(rope->joints.size(), 13u);
    EXPECT_EQ(rope->segmentRBs[0]->gameObject().layer(), Rope::kSegmentLayer);
    EXPECT_NEAR(rope->GetPos().y, 4.0f - 0.3f * 6.5f, 1e-3f);
    EXPECT_EQ(rope->joints.back()->connectedBody(), rope->belowHook.get());
    ASSERT_TRUE(rope->distanceJoint);
    EXPECT_NEAR(rope->distanceJoint->distance(), 3.6f + Rope::kDistanceSlack, 1e-3f);
}

struct CutCase {
    const char* name;
    bool topHook;
    bool candy;
    // Indices expected to be inactive after a cut at segment 5. An end with a body loses its whole
    // side; an end without one loses only the three segments next to the cut. With both ends free
    // that is 5 - 3 = 2 to 5 + 3 = 8.
    std::set<int> removed;
};

class RopeCut : public RopeLevel, public ::testing::WithParamInterface<CutCase> {};

TEST_P(RopeCut, AtSegmentFiveTakesFraysOrWholeSidesAsTheEndsAreHeld) {
    const CutCase& c = GetParam();
    Rope* rope = HangRope(0.0f, c.topHook, c.candy);
    Frame();
    rope->Slice(rope->segmentRBs[5].get());
    EXPECT_EQ(Removed(*rope), c.removed);
    EXPECT_TRUE(rope->IsPassed());
    EXPECT_FALSE(rope->distanceJoint->enabled());
    // Segment 11 survives in the first two cases and is removed in the other two, but its layer
    // must change in all four.
    EXPECT_EQ(rope->segmentRBs[11]->gameObject().layer(), 0);  // no longer a rope to cut
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RopeCut,
    ::testing::Values(CutCase{"HookAboveFreeBelow", true, false, Range(0, 8)},
                      CutCase{"BothFree", false, false, Range(2, 8)},
                      CutCase{"FreeAboveCandyBelow", false, true, Range(2, 11)},
                      CutCase{"HookAboveCandyBelow", true, true, Range(0, 11)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeLevel, ACutInTheMiddleDropsTheCandyAndLeavesTheTopHanging) {
    Rope* rope = HangRope(0.0f, false, true);
    eng::GameObject& candy = rope->belowHook->gameObject();
    // The rope settles first, so the later fall is measured from where the candy really hangs.
    Seconds(1.0f);
    float hanging = candy.transform().position().y;
    EXPECT_GT(hanging, -0.5f);  // the rope holds it
    auto* cutter = Object("Cutter", {0, 0})->AddComponent<pondra::SliceController>();
    Press({-1.0f, 2.35f});  // through the middle of segment 5
    MoveTo({1.0f, 2.35f});
    Release({1.0f, 2.35f});
    EXPECT_TRUE(rope->isSliced);
    EXPECT_EQ(cutter->hits.size(), 1u);
    Seconds(1.0f);
    EXPECT_LT(candy.transform().position().y, hanging - 2.0f);
    eng::GameObject& top = rope->segmentRBs[0]->gameObject();
    EXPECT_TRUE(top.activeSelf());
    // Only segments 2 to 11 go in this case, so segment 0 keeps its centre at 4 - 0.15 = 3.85.
    EXPECT_NEAR(top.transform().position().y, 3.85f, 0.1f);
}

// Slice without a segment takes away the first one alone, with no fray around it. Segment 1 starts
// at 3.55, so a height below 2 shows that the rest has come loose.
TEST_F(RopeLevel, SlicedFromTheTopAPinnedRopeLosesItsFirstSegmentAndFalls) {
    Rope* rope = HangRope(0.0f, false, false);
    Frame();
    rope->Slice();
    EXPECT_EQ(Removed(*rope), Range(0, 0));
    Seconds(1.0f);
    EXPECT_LT(rope->segmentRBs[1]->transform().position().y, 2.0f);
}

TEST_F(RopeLevel, TheCutterCutsAtMostTenSegmentsAFrameAndRunsItsCallbacks) {
    std::vector<Rope*> ropes;
    // The ropes stand at x = -4.4, -3.6 and so on up to 4.4, all inside the swipe from -5 to 5.
    // Each offers one segment at height 2.35, so ten hits mean ten ropes.
    for (int i = 0; i < 12; ++i)
        ropes.push_back(HangRope(-4.4f + 0.8f * static_cast<float>(i), false, false,
                                 "Rope " + std::to_string(i)));
    auto* cutter = Object("Cutter", {0, 0})->AddComponent<pondra::SliceController>();
    int callbacks = 0, once = 0;
    cutter->callback.AddListener([&callbacks] { ++callbacks; });
    cutter->RegisterSliceEvent([&once] { ++once; });
    Press({-5.0f, 2.35f});
    MoveTo({5.0f, 2.35f});  // across all twelve in one frame
    int sliced = 0;
    for (Rope* rope : ropes) sliced += rope->isSliced ? 1 : 0;
    EXPECT_EQ(cutter->hits.size(), pondra::SliceController::kMaxHits);
    EXPECT_EQ(sliced, 10);
    EXPECT_FALSE(ropes.back()->isSliced);
    // The callback runs once for a frame with cuts, not once for each rope.
    EXPECT_EQ(callbacks, 1);
    // The ten cut ropes have no segment left at this height, so the two remaining ones fit within
    // the limit.
    MoveTo({-5.0f, 2.35f});  // back through the last two
    Release({-5.0f, 2.35f});
    EXPECT_TRUE(ropes.back()->isSliced);
    EXPECT_EQ(callbacks, 2);
    // A listener on callback stays for later cuts, while one given to RegisterSliceEvent is
    // dropped after its first run.
    EXPECT_EQ(once, 1);
}

class HookLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        eng::GameObject* go = Object("Hook", {0.0f, 0.0f});
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        // Dynamic, as at the end of a rope: triggers only meet what a dynamic body touches.
        body->SetBodyType(eng::BodyType2D::Dynamic);
        // Without gravity the hook stays at the origin, where Arrive puts its bodies.
        body->SetGravityScale(0.0f);
        auto* trigger = go->AddComponent<eng::CircleCollider2D>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        go->AddComponent<eng::HingeJoint2D>();
        hook = go->AddComponent<pondra::Hook>();
    }
    /// A body tagged `tag` that arrives in the hook's reach.
    eng::Rigidbody2D* Arrive(const std::string& name, const std::string& tag,
                             eng::BodyType2D type = eng::BodyType2D::Dynamic) {
        eng::GameObject* go = Box(name, {0.0f, 0.0f}, {0.4f, 0.4f});
        go->SetTag(tag);
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        body->SetBodyType(type);
        body->SetGravityScale(0.0f);
        // The body is placed inside the trigger directly; the frames let physics report the
        // contact before the caller looks at the hook.
        Frames(2);
        return body;
    }

    pondra::Hook* hook = nullptr;
};

TEST_F(HookLevel, HoldsNothingUntilSomethingComesThenGroundThenABlockAndNothingMore) {
    Frame();
    EXPECT_EQ(hook->held(), nullptr);
    EXPECT_FALSE(hook->hingeJoint2D.front()->enabled());  // not pinned to the world meanwhile
    Arrive("Bird", "Untagged");
    EXPECT_EQ(hook->held(), nullptr);
    eng::Rigidbody2D* ground = Arrive("Ground", "Ground", eng::BodyType2D::Static);
    EXPECT_EQ(hook->held(), ground);
    // Ground is held only provisionally: check stays false and a block may still take its place.
    // The block sets check, and after that neither another block, a cage nor more ground changes
    // what is held.
    EXPECT_FALSE(hook->check);
    eng::Rigidbody2D* block = Arrive("Crate", "Block");
    EXPECT_EQ(hook->held(), block);
    EXPECT_TRUE(hook->check);
    Arrive("Second Crate", "Block");
    Arrive("Cage", "Cage");
    Arrive("More Ground", "Ground", eng::BodyType2D::Static);
    EXPECT_EQ(hook->held(), block);
}

}  // namespace
