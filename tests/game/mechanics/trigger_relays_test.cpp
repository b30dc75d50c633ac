// The contact relays: which tags make them run their actions, and the once-only and
// confirm-a-dragged-piece variants.
#include <gtest/gtest.h>

#include <string>

#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/trigger/contact_relays.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

// One row of the table. The relay name does double duty: Touch picks the component to add by
// comparing it, and it also begins the test's name.
struct RelayCase {
    const char* relay;
    // Left empty for TriggerAction and FinishLineObj, whose branches in Touch never read it.
    const char* s;  // the relay's tag field, where it has one
    const char* tag;
    bool runs;
};

class RelayTagTest : public PhysicsLevelWorld, public ::testing::WithParamInterface<RelayCase> {
  protected:
    /// The relay on a spot at the origin; true when its action ran.
    bool Touch(const RelayCase& c) {
        const std::string relay = c.relay;
        // CollisionActionAll is tried on a solid box, so the piece lands on it; the other relays
        // sit on a trigger zone that the piece falls through.
        const bool solid = relay == "CollisionActionAll";
        eng::GameObject* spot =
            solid ? Box("Spot", {0, 0}, {4, 1}) : Trigger("Spot", {0, 0}, {4, 1});
        int runs = 0;
        // Listeners keep a reference to the local counter, so all stepping of the world has to
        // happen before Touch returns.
        auto count = [&runs] { ++runs; };
        if (relay == "TriggerAction") {
            spot->AddComponent<pondra::TriggerAction>()->action.AddListener(count);
        } else if (relay == "TriggerActionAll") {
            auto* r = spot->AddComponent<pondra::TriggerActionAll>();
            r->s = c.s;
            r->action.AddListener(count);
        } else if (relay == "TriggerActionOnce") {
            auto* r = spot->AddComponent<pondra::TriggerActionOnce>();
            r->s = c.s;
            r->action.AddListener(count);
        } else if (relay == "CollisionActionAll") {
            auto* r = spot->AddComponent<pondra::CollisionActionAll>();
            r->s = c.s;
            r->action.AddListener(count);
        } else {
            // Any name not matched above ends up here, so a new relay needs its own branch. No
            // listener is attached to the finish line itself; its effect is seen through the
            // piece's actionOnSet below.
            spot->AddComponent<pondra::FinishLineObj>();
        }
        eng::GameObject* thing = Rigid("Thing", {0, 3}, c.tag, {0.5f, 0.5f});
        // Every piece gets a TapObject, whichever relay is tried. Its actionOnSet feeds the same
        // counter as the relay's action, so a run from either source makes the result true.
        auto* piece = thing->AddComponent<pondra::TapObject>();
        piece->actionOnSet.AddListener(count);
        Seconds(1.5f);  // it falls onto (or through) the spot
        // Repeated runs count the same as one; the once-only rule has its own test below.
        return runs > 0;
    }
};

TEST_P(RelayTagTest, RunsOnlyForItsTag) {
    const RelayCase& c = GetParam();
    EXPECT_EQ(Touch(c), c.runs) << c.relay << " s=\"" << c.s << "\" tag " << c.tag;
}

// Each relay has at least one tag that runs it and one that does not. The "Player" and "player"
// rows pin down that the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Relays, RelayTagTest,
                         ::testing::Values(RelayCase{"TriggerAction", "", "Player", true},
                                           RelayCase{"TriggerAction", "", "player", false},
                                           RelayCase{"TriggerAction", "", "Ball", false},
                                           RelayCase{"TriggerActionAll", "Ball", "Ball", true},
                                           RelayCase{"TriggerActionAll", "Ball", "Block", false},
                                           RelayCase{"TriggerActionOnce", "Block", "Block", true},
                                           RelayCase{"TriggerActionOnce", "Block", "Player", false},
                                           RelayCase{"CollisionActionAll", "Block", "Block", true},
                                           RelayCase{"CollisionActionAll", "Block", "Untagged",
                                                     false},
                                           RelayCase{"FinishLineObj", "", "Ball", true},
                                           RelayCase{"FinishLineObj", "", "Block", false}),
                         [](const auto& info) {
                             // Gives names such as TriggerAction_player_1. The index keeps them
                             // unique if a relay and tag pair is repeated with another s. Test
                             // names allow only letters, digits and underscores, so relay and tag
                             // must keep to those.
                             return std::string(info.param.relay) + "_" + info.param.tag + "_" +
                                    std::to_string(info.index);
                         });

class RelayTest : public PhysicsLevelWorld {};

// The balls start on opposite sides, at x -1 and 1, and a second apart, so each reaches the zone
// on its own. Both carry the matching tag, so only the earlier run can explain the count staying
// at 1.
TEST_F(RelayTest, TriggerActionOnceRunsForTheFirstOnly) {
    auto* relay = Trigger("Spot", {0, 0}, {4, 1})->AddComponent<pondra::TriggerActionOnce>();
    relay->s = "Ball";
    int runs = 0;
    relay->action.AddListener([&] { ++runs; });
    Circle("First", {-1, 2}, "Ball");
    Seconds(1.0f);
    Circle("Second", {1, 2}, "Ball");
    Seconds(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(relay->isDeactive);
}

TEST_F(RelayTest, ASpecialRelayConfirmsADraggedPieceWhateverItsTag) {
    auto* relay = Trigger("Nest", {0, 0}, {2, 2})->AddComponent<pondra::TriggerActionAll>();
    relay->s = "Ball";
    relay->isSpecial = true;
    int runs = 0;
    relay->action.AddListener([&] { ++runs; });
    // Kinematic and placed at the nest's centre, the egg overlaps it from the start without
    // falling, and no pointer input is needed.
    eng::GameObject* egg =
        Rigid("Egg", {0, 0}, "Untagged", {0.5f, 0.5f}, eng::BodyType2D::Kinematic);
    auto* piece = egg->AddComponent<pondra::DragableObj>();
    Frames(2);
    EXPECT_EQ(runs, 0);            // not its tag
    EXPECT_TRUE(piece->isSetted);  // but confirmed all the same
}

// The tag is one the finish line accepts, as the table shows, so the absent TapObject is the only
// thing that differs.
TEST_F(RelayTest, AFinishLineIgnoresABallWithoutATapObject) {
    Trigger("Line", {0, 0}, {4, 1})->AddComponent<pondra::FinishLineObj>();
    eng::GameObject* ball = Circle("Ball", {0, 2}, "Ball");
    Seconds(1.0f);
    EXPECT_LT(At(ball).y, -1.0f);  // fell through the line, nothing in the way
}

}  // namespace
