// The cutting levels' rules: cut the rope but not the bomb, drop enough of a block into the
// zone, and hit the targets to kill while sparing the ones to save.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/shape_rasterizer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/cut/cut_to_kill.h"
#include "game/mechanics/cut/cut_to_win.h"
#include "game/mechanics/cut/cut_to_win2.h"
#include "game/mechanics/cut/slice_stroke_controller.h"
#include "mechanics_scene.h"

namespace {

// Builds three small physics scenes, plays strokes or falling pieces into them, and reads the
// outcome from the rule, the level's finish count and a loss counter fed by onLose. Each fixture
// makes its rule in SetUp and ties it to the inherited level; a test then acts and lets game time
// pass, because wins and losses arrive after a delay. The waits are therefore part of the checks:
// a test that expects no win waits at least as long as a win would take.
class BombLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        InstallSounds({{pondra::SFX::slice, "slice"}});
        background = Object("Background", {0, 0})->AddComponent<eng::SpriteRenderer>();
        background->SetColor({0.2f, 0.2f, 0.3f, 1.0f});
        bombLook = Object("Bomb Face", {3, 3})->AddComponent<eng::SpriteRenderer>();
        eng::ShapeDesc face;
        face.kind = eng::ShapeKind::Circle;
        defused = eng::SpriteLibrary::Global().Shape(face);
        controller = Object("Knife", {0, 0})->AddComponent<pondra::SliceStrokeController>();
        rope = Shape("Rope", {0.0f, 2.0f}, Rectangle(0.2f, 3.0f));
        bomb = Shape("Bomb Wire", {2.0f, 2.0f}, Rectangle(0.2f, 3.0f));
        candy = Object("Candy", {0.0f, 0.0f});
        rule = Object("Rule", {0, 0})->AddComponent<pondra::CutToWin>();
        rule->levelMap = level;
        rule->strokeController = controller;
        rule->bomb = bomb;
        rule->cutObjects = {candy};
        rule->explosion = "appear";
        rule->background = background;
        rule->bombSprite = bombLook;
        rule->bombWin = defused;
        rule->onLose.AddListener([this] { ++losses; });
        // The link runs both ways: the rule holds the controller and the controller holds the
        // rule, so both must exist first.
        controller->cutToWin = rule;
    }

    eng::SpriteRenderer* background = nullptr;
    eng::SpriteRenderer* bombLook = nullptr;
    eng::SpritePtr defused;
    pondra::SliceStrokeController* controller = nullptr;
    pondra::CutToWin* rule = nullptr;
    // Cut objects go at the end of the frame: held by references that notice.
    eng::Ref<eng::GameObject> rope;
    eng::Ref<eng::GameObject> bomb;
    eng::GameObject* candy = nullptr;
    int losses = 0;
};

TEST_F(BombLevel, CuttingTheRopeBrightensTheSceneDefusesTheBombAndWins) {
    // The rope covers x from -0.1 to 0.1 and the bomb wire from 1.9 to 2.1, so a stroke that ends
    // at x = 1 cuts only the rope.
    Stroke({-1.0f, 2.0f}, {1.0f, 2.0f});
    EXPECT_FALSE(rope);  // cut into pieces
    EXPECT_FALSE(controller->canSlice);
    // The win comes in steps: by 0.6 s the bomb's face has changed while the level is still open,
    // and by 1.1 s the background is white and the level has finished.
    Seconds(0.6f);
    EXPECT_EQ(bombLook->sprite, defused);
    EXPECT_EQ(level->finishes, 0);
    Seconds(0.5f);
    EXPECT_EQ(background->GetColor(), eng::Color::White());
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(BombLevel, AStrokeThatAlsoCutsTheBombBlowsUpAndDropsTheWin) {
    Stroke({-1.0f, 2.0f}, {3.0f, 2.0f});
    EXPECT_TRUE(rule->isLose);
    EXPECT_FALSE(candy->activeSelf());
    EXPECT_EQ(Plays("appear"), 1);  // the explosion
    Seconds(0.6f);
    EXPECT_EQ(losses, 1);
    // That makes 2.6 s since the stroke, well past the 1.1 s within which cutting the rope alone
    // wins, so a win still waiting would show up here.
    Seconds(2.0f);
    EXPECT_EQ(level->finishes, 0);
    EXPECT_NE(bombLook->sprite, defused);
}

class MassLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        controller = Object("Knife", {0, 0})->AddComponent<pondra::SliceStrokeController>();
        block = Shape("Cheese", {0.0f, 2.0f}, Rectangle(2.0f, 1.0f));
        // Under the left side only: from x = -5 to -0.6.
        eng::GameObject* zone = Box("Plate", {-2.8f, -3.0f}, {4.4f, 1.0f});
        zone->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        rule = zone->AddComponent<pondra::CutToWin2>();
        rule->levelMap = level;
        rule->startBlock = block->GetComponent<eng::Rigidbody2D>();
        rule->percentToWin = 0.6f;
        rule->onLose.AddListener([this] { ++losses; });
    }
    void AddForbiddenZone() {
        // Under the right side from x = 0.5, and higher than the plate: hit first.
        eng::GameObject* zone = Box("Bin", {2.5f, -2.0f}, {4.0f, 1.0f});
        zone->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        forbidden = zone->AddComponent<pondra::TriggerCutObject2>();
        forbidden->control = rule;
    }

    pondra::SliceStrokeController* controller = nullptr;
    eng::GameObject* block = nullptr;
    pondra::CutToWin2* rule = nullptr;
    pondra::TriggerCutObject2* forbidden = nullptr;
    int losses = 0;
};

TEST_F(MassLevel, EnoughMassInTheZoneWins) {
    // A frame passes before the cut so that startValue holds the mass of the whole block, 2 × 1 =
    // 2.0, and not that of a piece.
    Frame();
    EXPECT_NEAR(rule->startValue, 2.0f, 1e-3f);
    // The left piece runs from x = -1 to 0.4, a mass of 1.4 against the 1.2 needed. The right
    // piece starts beyond the plate's edge at -0.6 and adds nothing.
    Stroke({0.4f, 3.0f}, {0.4f, 1.0f});  // 70 % falls on the plate
    Seconds(1.5f);
    EXPECT_NEAR(rule->currentValue, 1.4f, 0.01f);
    EXPECT_TRUE(rule->isDone);
    EXPECT_EQ(level->finishes, 1);
}

TEST_F(MassLevel, TooLittleMassInTheZoneDoesNotWin) {
    Frame();
    // The left piece, from x = -1 to -0.4, still reaches over the plate, and the right one clears
    // its edge by 0.2, so only 0.6 of the needed 1.2 counts.
    Stroke({-0.4f, 3.0f}, {-0.4f, 1.0f});  // 30 %
    Seconds(1.5f);
    EXPECT_NEAR(rule->currentValue, 0.6f, 0.01f);
    EXPECT_FALSE(rule->isDone);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(MassLevel, APieceInTheForbiddenZoneLosesAndTheLevelCannotBeWonAfter) {
    AddForbiddenZone();
    Frame();
    rule->percentToWin = 0.1f;  // the plate would be happy with any piece
    // The right piece, from x = 0.4 to 1, meets the bin one unit higher than the plate, so the
    // loss comes before the left piece lands. Its 1.4 would otherwise pass the lowered mark of
    // 0.2.
    Stroke({0.4f, 3.0f}, {0.4f, 1.0f});
    Seconds(1.5f);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(forbidden->gameObject().activeSelf());
    EXPECT_EQ(level->finishes, 0);
}

class TargetLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        rule = Object("Rule", {0, 0})->AddComponent<pondra::CutToKill>();
        rule->levelMap = level;
        rule->totalKill = 2;
        rule->onLose.AddListener([this] { ++losses; });
    }
    /// A target at x on the ground, with its look as child 0.
    pondra::TriggerCutObject* Target(const std::string& name, float x, pondra::TypeTrigger type) {
        eng::GameObject* go = Box(name, {x, -3.0f}, {1.0f, 1.0f});
        go->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        Object(name + " Look", {x, -3.0f})->transform().SetParent(&go->transform());
        auto* target = go->AddComponent<pondra::TriggerCutObject>();
        target->controller = rule;
        target->typeTrigger = type;
        return target;
    }
    /// A falling "Block" let go above x.
    void Drop(float x) {
        Shape("Piece", {x, -1.0f}, Rectangle(0.4f, 0.4f), eng::BodyType2D::Dynamic);
    }
    /// Frames until the count of kills reaches `kills`; the game time then.
    double UntilKills(int kills) {
        // The cap of 300 frames ends the loop when a kill never comes, so the returned time marks
        // a kill only if currentKill is checked as well.
        for (int i = 0; i < 300 && rule->currentKill < kills; ++i) Frame();
        return world.time().time;
    }

    pondra::CutToKill* rule = nullptr;
    int losses = 0;
};

TEST_F(TargetLevel, TwoKillsWinThreeSecondsAfterTheSecond) {
    pondra::TriggerCutObject* left = Target("Wolf", -2.0f, pondra::TypeTrigger::Kill);
    Target("Fox", 2.0f, pondra::TypeTrigger::Kill);
    Drop(-2.0f);
    UntilKills(1);
    EXPECT_FALSE(left->transform().GetChild(0)->gameObject().activeSelf());
    // This pause tells the two kills apart: a countdown started by the first would finish about a
    // second too early for the check below.
    Seconds(1.0f);
    Drop(2.0f);
    double second = UntilKills(2);
    ASSERT_EQ(rule->currentKill, 2);
    Seconds(3.5f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_NEAR(level->finishedAt - second, 3.0, 0.05);
    EXPECT_EQ(losses, 0);
}

TEST_F(TargetLevel, ASpareHitBeforeTheWinLosesAndTheWinNeverComes) {
    Target("Wolf", -2.0f, pondra::TypeTrigger::Kill);
    Target("Fox", 2.0f, pondra::TypeTrigger::Kill);
    Target("Lamb", 0.0f, pondra::TypeTrigger::Save);
    Drop(-2.0f);
    Drop(2.0f);
    UntilKills(2);
    Seconds(1.0f);
    // Dropped while the win is pending: both kills are in, but only one of the three seconds has
    // passed.
    Drop(0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(rule->isLose);
    EXPECT_EQ(losses, 1);
    Seconds(3.0f);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(TargetLevel, ATargetTakesOneHit) {
    rule->totalKill = 2;
    Target("Wolf", 0.0f, pondra::TypeTrigger::Kill);
    Drop(-0.2f);
    // The pieces are 0.4 wide and fall side by side, covering x from -0.4 to 0.4, so both come
    // down on the one target, which spans -0.5 to 0.5.
    Drop(0.2f);
    Seconds(2.0f);
    EXPECT_EQ(rule->currentKill, 1);
    Seconds(4.0f);
    EXPECT_EQ(level->finishes, 0);
}

}  // namespace
