// The cutting stroke: limited cuts and the refused stroke, the slicing sound, one counted
// cut per stroke, the traced hint segment and the stroke's look.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/animator.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "game/mechanics/cut/hint_segment.h"
#include "game/mechanics/cut/slice_line.h"
#include "game/mechanics/cut/slice_stroke_controller.h"
#include "game/presentation/camera_shake.h"
#include "mechanics_scene.h"

namespace {

using pondra::SliceStrokeController;

// Plays strokes over a cake and watches what happens around the cut itself: the counter text, the
// refusal animation with its camera shake, the sound, a one-time callback, hint segments and the
// drawn line. The shared fixture puts the cake into currentPieceList, and a test sets the limits
// or adds the parts it needs before its first stroke. Where a test asks whether the cake was cut,
// it reads that list, which grows from one piece to two.
class StrokeLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        eng::RegisterTextComponents();
        InstallSounds({{pondra::SFX::slice, "slice"}});
        eng::GameObject* rig = Object("Rig", {0, 0});
        shake = rig->AddComponent<pondra::CameraShake>();
        shake->cams = {&camera->gameObject()};
        eng::GameObject* knife = Object("Knife", {0, 0});
        refusal = knife->AddComponent<eng::Animator>();
        refusal->states = {{"Idle", {}, 1.0f, ""}, {"Cut", {}, 1.0f, ""}};
        refusal->defaultState = "Idle";
        counter = Object("Cuts", {0, 4})->AddComponent<eng::TextMesh>();
        controller = knife->AddComponent<SliceStrokeController>();
        controller->animOutCut = refusal;
        controller->currentSliceText = counter;
        cake = Shape("Cake", {0, 0}, Rectangle(2.0f, 2.0f));
        controller->currentPieceList = {cake};
    }

    pondra::CameraShake* shake = nullptr;
    eng::Animator* refusal = nullptr;
    eng::TextMesh* counter = nullptr;
    SliceStrokeController* controller = nullptr;
    eng::GameObject* cake = nullptr;
};

TEST_F(StrokeLevel, OneLimitedCutShowsZeroAfterItAndTheNextStrokeIsRefused) {
    controller->isLimit = true;
    controller->maxSliceCut = 1;
    Frame();
    EXPECT_EQ(counter->text, "1");
    Stroke({0.0f, 2.0f}, {0.0f, -2.0f});
    EXPECT_EQ(counter->text, "0");
    EXPECT_FALSE(controller->CanSlice());
    ASSERT_EQ(controller->currentPieceList.size(), 2u);
    EXPECT_TRUE(refusal->IsInState("Idle"));

    // The pieces may have moved since the cut, so the stroke is aimed at where this one is now. It
    // passes through the piece, which leaves the used-up limit as the reason for the refusal.
    eng::Vec2 piece = controller->currentPieceList[0]->transform().position().xy();
    Stroke(piece + eng::Vec2{-2.0f, 0.0f}, piece + eng::Vec2{2.0f, 0.0f});
    EXPECT_EQ(controller->currentPieceList.size(), 2u);  // nothing was cut
    EXPECT_TRUE(refusal->IsInState("Cut"));
    EXPECT_TRUE(shake->isShaking());
    EXPECT_EQ(counter->text, "0");
}

TEST_F(StrokeLevel, AStrokeCutsOnlyWhileItMayAndCountsOneCutForTwoSprites) {
    controller->isLimit = true;
    controller->maxSliceCut = 3;
    Shape("Pie", {0.0f, -3.0f}, Rectangle(2.0f, 1.0f));
    // The cake ends at y = -1 and the pie covers -3.5 to -2.5, so one stroke yields two results
    // and yet takes only one off the limit, from 3 to 2.
    Stroke({0.0f, 2.0f}, {0.0f, -4.0f});  // through the cake and the pie
    EXPECT_EQ(controller->maxSliceCut, 2);
    EXPECT_EQ(controller->results.size(), 2u);
}

TEST_F(StrokeLevel, TheRunningCallRunsOnceAtTheNextProperCut) {
    int calls = 0;
    controller->SetCall([&calls] { ++calls; });
    Stroke({3.0f, 2.0f}, {3.0f, -2.0f});  // misses
    EXPECT_EQ(calls, 0);
    // The miss left the call in place; this cut uses it up, so the stroke below must not run it a
    // second time.
    Stroke({0.0f, 2.0f}, {0.0f, -2.0f});
    EXPECT_EQ(calls, 1);
    eng::Vec2 piece = controller->currentPieceList[0]->transform().position().xy();
    Stroke(piece + eng::Vec2{-2.0f, 0.0f}, piece + eng::Vec2{2.0f, 0.0f});
    EXPECT_EQ(calls, 1);
}

struct SoundCase {
    bool canSlice;
    float length;
    bool cuts;
    bool refused;
    int sounds;
};

// StrokeLevel already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second such base.
class StrokeSound : public StrokeLevel, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(StrokeSound, OnlyStrokesLongerThanSevenTenthsSoundAndOnlyRefusedOnesOverAThirdWarn) {
    const SoundCase& c = GetParam();
    controller->canSlice = c.canSlice;
    // Vertical strokes across the middle of the cake, so even the short ones go through.
    cake->transform().SetLocalScale({1.0f, c.length / 2.0f * 0.9f, 1.0f});
    Stroke({0.0f, c.length / 2.0f}, {0.0f, -c.length / 2.0f});
    EXPECT_EQ(controller->currentPieceList.size() == 2u, c.cuts);
    EXPECT_EQ(refusal->IsInState("Cut"), c.refused);
    EXPECT_EQ(Plays("slice"), c.sounds);
}

// The lengths lie on both sides of the two limits: when refused, 0.5 warns in silence, 1.0 warns
// and sounds, and 0.3 does neither. Sound depends on length alone, since 1.0 is heard whether or
// not it may cut.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeSound,
                         ::testing::Values(SoundCase{false, 0.5f, false, true, 0},
                                           SoundCase{true, 0.5f, true, false, 0},
                                           SoundCase{true, 1.0f, true, false, 1},
                                           SoundCase{false, 1.0f, false, true, 1},
                                           SoundCase{false, 0.3f, false, false, 0}));

TEST_F(StrokeLevel, ATracedHintSegmentGoesAwayWithALongStrokeOverIt) {
    eng::GameObject* hint = Box("Hint Cut", {0.0f, 0.0f}, {0.3f, 3.0f});
    hint->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    hint->AddComponent<pondra::HintSegment>()->controller = controller;
    Stroke({2.0f, 2.5f}, {2.0f, 1.0f});  // a long stroke elsewhere
    EXPECT_TRUE(hint->activeSelf());
    Stroke({0.0f, 1.4f}, {0.0f, 1.0f}, 2);  // over it, but short
    EXPECT_TRUE(hint->activeSelf());
    Stroke({0.0f, 1.4f}, {0.0f, -1.4f});
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(StrokeLevel, ThePlainLookDrawsTheStrokeAndLeavesATraceThatFades) {
    auto* line = Object("Line", {0, 0})->AddComponent<pondra::SliceLine>();
    controller->sliceLine = line;
    // The test assigns neither the line renderer nor the trace, so a frame must pass before the
    // line has them.
    Frame();
    ASSERT_TRUE(line->sliceLineLR);
    ASSERT_TRUE(line->lineTraceTransform);
    Press({-1.0f, 2.0f});
    MoveTo({1.0f, -2.0f});
    EXPECT_EQ(line->sliceLineLR->positionCount(), 2);
    EXPECT_TRUE(line->trail->emitting);
    Release({1.0f, -2.0f});
    EXPECT_EQ(line->sliceLineLR->positionCount(), 0);
    EXPECT_FALSE(line->trail->emitting);
    EXPECT_TRUE(line->isTracing());
    eng::Transform& trace = line->lineTraceTransform->transform();
    // From (-1, 2) to (1, -2) is 2 across and 4 down: the length is the root of 4 + 16, about
    // 4.47, and the angle about -63.4 degrees.
    EXPECT_NEAR(trace.localScale().x, std::sqrt(20.0f), 0.1f);  // the stroke's length
    EXPECT_NEAR(trace.rotation(), std::atan2(-4.0f, 2.0f) * eng::kRad2Deg, 0.5f);
    Seconds(0.5f);  // held a fifth of a second, then a quarter to fade
    EXPECT_FALSE(line->isTracing());
    EXPECT_FALSE(line->lineTraceTransform->activeSelf());
}

}  // namespace
