// The press-and-move family: grab offset and depth, the hidden object, the sliders' clamp,
// press-and-place pieces, level pieces with their own drag, and the match driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/mechanics/drag/dragable_object.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/tap/tap_to_move.h"
#include "game/mechanics/tap/tap_to_move_controller.h"
#include "game/mechanics/tap/tap_to_move_direction.h"
#include "game/mechanics/tap/tap_to_move_match.h"
#include "game/mechanics/tap/tap_to_move_to_point.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/effects_components.h"
#include "game/presentation/presentation_components.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using tap_test::TapWorld;

/// The hidden-object marker, from the effects family that owns it (a stand-in under its name
/// would collide with the real one once another test of this program registers that family).
std::unique_ptr<eng::Component> MakeHideMarker() {
    // Registration has to come before the lookup, because the marker type is found by name in the
    // global registry and this test would otherwise depend on another one having registered it.
    pondra::RegisterEffectsComponents();
    const eng::ComponentType* type =
        eng::Registry::Global().Find(pondra::TapToMoveController::kHideMarker);
    EXPECT_NE(type, nullptr);
    // EXPECT_NE records a failure but lets the function go on, so the pointer is tested again here
    // before it is used. With no type found, the caller gets an empty pointer.
    return type ? type->create() : nullptr;
}

// Adds to the tap world the step its tests share: putting a mover of the wanted type into the
// scene and wiring it to the level, whose counters the tests then read.
class TapMoverTest : public TapWorld {
  protected:
    // T must be a component with a `map` field that takes the level. The field is set after
    // AddComponent has returned, so it is not yet filled in while the component is being added.
    // The test gets a plain reference and does not free it.
    template <typename T>
    T& Mover() {
        auto* mover = Object("Mover", {0, 0})->AddComponent<T>();
        mover->map = level;
        return *mover;
    }
};

// The piece's centre is (1, 1) and the press lands at (1.8, 1.8), so the centre sits 0.8 left of
// and below the finger. With the finger at (-2, 0) the piece must be at (-2.8, -0.8). Its depth of
// 3 becomes 0 while it is held and returns to 3 on release, where x stays as dropped.
TEST_F(TapMoverTest, PieceKeepsItsGrabOffsetAndGetsItsDepthBack) {
    auto& mover = Mover<pondra::TapToMoveController>();
    int lifts = 0;
    mover.startDragAction.AddListener([&] { ++lifts; });
    eng::GameObject* piece = Box("Piece", {1, 1}, {2, 2}, 3.0f);

    Press({1.8f, 1.8f});  // near its top-right corner
    MoveTo({-2.0f, 0.0f});
    EXPECT_TRUE(mover.isDragging);
    EXPECT_EQ(lifts, 1);
    Vec3 held = piece->transform().position();
    EXPECT_NEAR(held.x, -2.8f, 1e-4f);
    EXPECT_NEAR(held.y, -0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(held.z, 0.0f);

    Release({-2.0f, 0.0f});
    Vec3 dropped = piece->transform().position();
    EXPECT_FALSE(mover.isDragging);
    EXPECT_NEAR(dropped.x, -2.8f, 1e-4f);
    EXPECT_FLOAT_EQ(dropped.z, 3.0f);
}

TEST_F(TapMoverTest, PressOnNothingOrOffItsLayersLiftsNothing) {
    auto& mover = Mover<pondra::TapToMoveController>();
    // A mask with just bit 9 set, so that a piece left on its default layer is outside what this
    // mover may pick up.
    mover.lay = 1u << 9;
    eng::GameObject* piece = Box("Piece", {1, 1});
    Press({1, 1});  // the piece is on the default layer, not on the mover's
    // The finger still travels after the press, so a piece lifted by mistake would show it by
    // leaving x = 1.
    MoveTo({3, 3});
    EXPECT_FALSE(mover.isDragging);
    EXPECT_FLOAT_EQ(piece->transform().position().x, 1.0f);
}

// Pressing an object that carries the marker counts as the win itself: onWin fires once and the
// level finishes once. The finger then drags from y = 2 to y = -2, and the object's unchanged y
// shows that no drag was begun.
TEST_F(TapMoverTest, PressingTheHiddenObjectWinsWithoutLiftingIt) {
    auto& mover = Mover<pondra::TapToMoveController>();
    int wins = 0;
    mover.onWin.AddListener([&] { ++wins; });
    eng::GameObject* hidden = Box("Hidden", {0, 2});
    // The marker is what makes this box the hidden object; without it the mover would treat the
    // box as an ordinary piece and lift it.
    hidden->AddComponent(MakeHideMarker());

    Press({0, 2});
    MoveTo({2, -2});
    Frame();
    EXPECT_FALSE(mover.isDragging);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_FLOAT_EQ(hidden->transform().position().y, 2.0f);
}

// One row of the clamp table. The slider's own bounds are fixed at -2 and 2 in the test, so
// `expected` differs between rows through the view size and the finger alone.
struct SliderCase {
    float viewSize;  // the camera rig's default size
    float fingerTo;  // where the finger goes along the slider
    float expected;  // where the knob ends up
};

class SliderClamp : public TapMoverTest, public ::testing::WithParamInterface<SliderCase> {
  protected:
    // The rig must be in the world, with its size set, before the test runs its first frame,
    // because the slider works out its scaled bounds when it starts and a later change would come
    // too late for it.
    void SetUp() override {
        pondra::RegisterPresentationComponents();
        auto* rig = world.CreateObject("Rig")->AddComponent<pondra::CameraShake>();
        rig->defaultSize = GetParam().viewSize;
    }
};

// The limits grow in step with the view. At size 5 they stay at -2 and 2; at size 10 they double
// to -4 and 4, so a finger at 7 leaves the knob at 4.
TEST_P(SliderClamp, VerticalSliderClampsWithBoundsScaledToTheView) {
    auto& slider = Mover<pondra::TapToMoveDirection>();
    slider.min = -2.0f;
    slider.max = 2.0f;
    slider.dir = {0.0f, 1.0f};
    int ends = 0;
    slider.onEndDrag.AddListener([&] { ++ends; });
    eng::GameObject* knob = Box("Knob", {0.5f, 0.0f});
    Frame();  // Start scales the bounds

    Press({0.5f, 0.0f});
    // The finger also strays sideways to x = 3, which must not matter: the zero in the x part of
    // `dir` keeps the knob at x = 0.5.
    MoveTo({3.0f, GetParam().fingerTo});
    EXPECT_FLOAT_EQ(knob->transform().position().x, 0.5f);  // x locked by dir
    EXPECT_NEAR(knob->transform().position().y, GetParam().expected, 1e-4f);
    // In the clamped rows the finger is let go away from the knob, for example at 7 with the knob
    // at 4. The drag must still end, and end once.
    Release({3.0f, GetParam().fingerTo});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(slider.isDragging);
}

// The first three rows reach past a bound, one of them past the lower one. The last stops at 1.5,
// inside the limits of -4 and 4, and shows that a position within them passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Bounds, SliderClamp,
                         ::testing::Values(SliderCase{5.0f, 7.0f, 2.0f},
                                           SliderCase{10.0f, 7.0f, 4.0f},
                                           SliderCase{10.0f, -9.0f, -4.0f},
                                           SliderCase{10.0f, 1.5f, 1.5f}));

// The same clamp along x, with uneven bounds: a finger at 5 is held back to 3, and its climb to y
// = 4 is ignored because the y part of `dir` is zero.
TEST_F(TapMoverTest, HorizontalSliderClampsX) {
    auto& slider = Mover<pondra::TapToMoveX>();
    slider.min = -1.0f;
    slider.max = 3.0f;
    slider.dir = {1.0f, 0.0f};
    eng::GameObject* knob = Box("Knob", {0.0f, -2.0f});
    // Lets the slider start before it is pressed. This test puts no camera rig in the world, and
    // the bounds are expected to keep their plain values of -1 and 3.
    Frame();
    Press({0.0f, -2.0f});
    MoveTo({5.0f, 4.0f});
    EXPECT_FLOAT_EQ(knob->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(knob->transform().position().y, -2.0f);
}

class PlaceTest : public TapMoverTest {
  protected:
    // The caller picks the drawing order so that changes to it can be measured. `sr` is not
    // assigned here although the test reads it, so the piece has to find the renderer on its own
    // object.
    pondra::TapObject& Piece(const std::string& name, Vec2 at, int order) {
        eng::GameObject* go = Box(name, at);
        go->AddComponent<eng::SpriteRenderer>()->sortingOrder = order;
        return *go->AddComponent<pondra::TapObject>();
    }
};

// Follows the drawing order through a piece's life: 3 at rest, 4 while held, 3 again when let go,
// and 2 once placed, which puts it behind pieces still lying about.
TEST_F(PlaceTest, PieceRisesWhileHeldAndSinksWhenPlaced) {
    auto& mover = Mover<pondra::TapToMoveToPoint>();
    // Holds the number of pieces still to be placed. Each OnSet takes one off, so the level
    // finishes when the second piece brings it from 1 to 0.
    mover.tapObjectCount = 2;
    std::vector<std::string> steps;
    mover.startDragAction.AddListener([&] { steps.push_back("start"); });
    mover.endDragAction.AddListener([&] { steps.push_back("end"); });
    pondra::TapObject& first = Piece("First", {-2, 0}, 3);
    pondra::TapObject& second = Piece("Second", {2, 0}, 3);
    first.actionOnSet.AddListener([&] { steps.push_back("set"); });

    Press({-2, 0});
    EXPECT_EQ(first.sr->sortingOrder, 4);
    Release({-1, 1});
    EXPECT_EQ(first.sr->sortingOrder, 3);

    first.OnSet();  // what the slot does when it accepts the piece
    EXPECT_EQ(first.sr->sortingOrder, 2);
    EXPECT_FLOAT_EQ(first.transform().position().z, 10.0f);
    // No slot is in this scene, so the test raises the flag itself. It stands for a piece that has
    // been placed, which the next press has to refuse.
    first.isSet = true;
    EXPECT_EQ(mover.tapObjectCount, 1);
    EXPECT_EQ(level->finishes, 0);

    Press({-1, 1});  // a placed piece is not lifted again
    EXPECT_FALSE(mover.isDragging);
    Release({-1, 1});

    // Placed without having been dragged: the count depends on OnSet, not on a press and release.
    second.OnSet();
    Frame();
    EXPECT_EQ(level->finishes, 1);
    // A single "start" and a single "end" also show that the refused press on the placed piece
    // raised neither action.
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "end", "set"}));
}

// Counts the two hooks a mover calls on a level piece, so a test can see that each came once, or
// not at all for a piece that may not be lifted.
class FakeLevelPiece : public pondra::DragableObject {
  public:
    int lifts = 0;
    int drops = 0;
    void Dragging() override { ++lifts; }
    void EndDrag() override { ++drops; }
};

TEST_F(TapMoverTest, LevelPieceIsToldWhenLiftedAndLetGoAndRidesAboveTheFinger) {
    auto& mover = Mover<pondra::TapToMove>();
    // Added to the finger's height while dragging. The press is on the piece's centre, so there is
    // no grab offset to mix in: a finger at y = 1 gives a piece at 1.5.
    mover.offsetY = 0.5f;
    eng::GameObject* go = Box("Piece", {0, 0});
    auto* piece = go->AddComponent<FakeLevelPiece>();
    eng::GameObject* stuck = Box("Stuck", {3, 0});
    // A deactivated piece must ignore the press altogether: it neither follows the finger nor
    // hears that it was lifted.
    stuck->AddComponent<FakeLevelPiece>()->isDeactive = true;

    Press({0, 0});
    MoveTo({1, 1});
    EXPECT_NEAR(go->transform().position().y, 1.5f, 1e-4f);
    Release({1, 1});
    EXPECT_EQ(piece->lifts, 1);
    EXPECT_EQ(piece->drops, 1);

    Press({3, 0});
    MoveTo({4, 4});
    EXPECT_FLOAT_EQ(stuck->transform().position().x, 3.0f);
    EXPECT_EQ(stuck->GetComponent<FakeLevelPiece>()->lifts, 0);
}

// ----- The match driver, over stand-ins for the find-and-match pieces and slots --------

class FakeMatchPiece : public eng::Component, public pondra::IMatchPiece {
  public:
    bool isTrue = false;
    bool isSet = false;
    // Keeps the hooks in the order they were called, so a test can check the sequence as well as
    // the set. An empty list means the piece was left alone.
    std::vector<std::string> calls;
    bool IsMatchTrue() const override { return isTrue; }
    bool IsMatchSet() const override { return isSet; }
    void Dragging() override { calls.push_back("Dragging"); }
    void EndDrag() override { calls.push_back("EndDrag"); }
    void MoveToStart() override { calls.push_back("MoveToStart"); }
    void OnTrue() override { calls.push_back("OnTrue"); }
    void OnFalse() override { calls.push_back("OnFalse"); }
};

class FakeMatchSlot : public eng::Component, public pondra::IMatchSlot {
  public:
    bool filled = false;
    bool right = false;
    eng::Ref<FakeMatchPiece> piece;
    // Starts below zero, so that a later value of 0.4 can come only from a call to
    // DelayRemoveDragObj.
    float removeDelay = -1.0f;
    bool IsMatchFilled() const override { return filled; }
    pondra::IMatchPiece* MatchPiece() const override { return piece.get(); }
    // Hands back a verdict chosen by the test, which separates the driver's handling of right and
    // wrong slots from how a slot would judge its piece.
    bool Check() override { return right; }
    void DelayRemoveDragObj(float time) override { removeDelay = time; }
};

class MatchTest : public TapMoverTest {
  protected:
    // Builds two pairs, at x = -2 and x = 2, with pieces at y = -3 and slots at y = 3. Piece i and
    // slot i share an index in both the test's vectors and the driver's lists, and Fill relies on
    // that pairing.
    void SetUp() override {
        match = &Mover<pondra::TapToMoveMatch>();
        match->onWin.AddListener([this] { ++wins; });
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* p = Box("Piece" + std::to_string(i), {-2.0f + 4.0f * i, -3.0f});
            pieces.push_back(p->AddComponent<FakeMatchPiece>());
            match->listDrags.push_back(p);
            eng::GameObject* s = Object("Slot" + std::to_string(i), {-2.0f + 4.0f * i, 3.0f});
            slots.push_back(s->AddComponent<FakeMatchSlot>());
            slots.back()->piece = pieces.back();
            match->listChecks.push_back(s);
        }
    }
    // Puts a pair straight into the state of a piece lying in its slot. No press is involved, so
    // the piece's call list stays empty until the driver judges it.
    void Fill(int i, bool right) {
        pieces[static_cast<size_t>(i)]->isSet = true;
        slots[static_cast<size_t>(i)]->filled = true;
        slots[static_cast<size_t>(i)]->right = right;
    }

    pondra::TapToMoveMatch* match = nullptr;
    std::vector<FakeMatchPiece*> pieces;
    std::vector<FakeMatchSlot*> slots;
    int wins = 0;
};

// The driver remembers the last piece it let go of. The next press sends that piece back, whether
// it hits another piece or empty space, and after the empty press nothing is remembered.
TEST_F(MatchTest, EarlierPieceGoesBackWhenAnotherOrNothingIsPressed) {
    Tap({-2, -3});
    Tap({2, -3});
    EXPECT_EQ(pieces[0]->calls, (std::vector<std::string>{"Dragging", "EndDrag", "MoveToStart"}));
    Tap({0, 0});  // empty space
    EXPECT_EQ(pieces[1]->calls, (std::vector<std::string>{"Dragging", "EndDrag", "MoveToStart"}));
    EXPECT_FALSE(match->trans);
}

TEST_F(MatchTest, ConfirmedPieceIsNotLifted) {
    // A piece already judged right is locked: the press must not start a drag, nor call any hook
    // on it.
    pieces[0]->isTrue = true;
    Press({-2, -3});
    EXPECT_FALSE(match->isDragging);
    EXPECT_TRUE(pieces[0]->calls.empty());
}

TEST_F(MatchTest, ReleaseNudgesEveryPieceSoSlotsLookAgain) {
    // Watches the piece that is not tapped, since the change of depth on release has to reach the
    // others as well.
    float before = pieces[1]->transform().position().z;
    Tap({-2, -3});
    EXPECT_GT(pieces[1]->transform().position().z, before);
}

TEST_F(MatchTest, SlotsAreJudgedOnlyOnceEnoughPiecesAreSet) {
    // Two set pieces are needed before any verdict. With one filled pair the first CheckMatch must
    // leave the pieces untouched, even though that slot is right.
    match->numberCheckDrag = 2;
    Fill(0, true);
    match->CheckMatch();
    EXPECT_TRUE(pieces[0]->calls.empty());

    // The second pair completes the number but is wrong. Both pieces now get their verdict, the
    // wrong one is to be removed after 0.4 s, and the level stays unfinished.
    Fill(1, false);
    match->CheckMatch();
    EXPECT_EQ(pieces[0]->calls, std::vector<std::string>{"OnTrue"});
    EXPECT_EQ(pieces[1]->calls, std::vector<std::string>{"OnFalse"});
    EXPECT_FLOAT_EQ(slots[1]->removeDelay, 0.4f);
    Frame();
    EXPECT_EQ(level->finishes, 0);

    // Correcting the one wrong slot and asking again is enough to win: a failed check must not
    // block a later one.
    slots[1]->right = true;
    match->CheckMatch();
    Frame();
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(wins, 1);
}

// Check is the stricter entry: it waits until both slots are filled and does not need
// `numberCheckDrag` set. A wrong slot withholds the win but does not cut the round short.
TEST_F(MatchTest, CheckWaitsForEverySlotThenJudgesThemAll) {
    Fill(0, false);
    match->Check();
    EXPECT_TRUE(pieces[0]->calls.empty());

    Fill(1, true);
    match->Check();
    EXPECT_EQ(pieces[0]->calls, std::vector<std::string>{"OnFalse"});
    EXPECT_EQ(pieces[1]->calls, std::vector<std::string>{"OnTrue"});  // judged after a wrong one
    EXPECT_EQ(wins, 0);

    slots[0]->right = true;
    match->Check();
    Frame();
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(wins, 2);  // once from Check, once from the finish
}

}  // namespace
