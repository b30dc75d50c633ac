// The common block (its own gravity, water by material, a paused start, its first push) and
// the weighing machine that wins when the load reaches the weight of its blocks.
#include <gtest/gtest.h>

#include "game/mechanics/block/block.h"
#include "game/mechanics/block/trigger_machine.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;
using pondra::Block;

class BlockTest : public PhysicsLevelWorld {
  protected:
    /// A block whose fields are set before it wakes, as a template's are.
    Block* MakeBlock(Vec2 at, float mass, Block::GravityType gravity,
                     pondra::BlockMaterial material = pondra::BlockMaterial::Plastic) {
        eng::GameObject* go = Rigid("Block", at, "Block", {0.5f, 0.5f});
        // The mass is set from the argument so that a test can check whether the block's own
        // gravity depends on it.
        Body(go).SetMass(mass);
        // The block is returned inactive. Each test must activate it, and may first set more
        // fields, such as initVelocity, that the block reads as it wakes.
        go->SetActive(false);
        auto* block = go->AddComponent<Block>();
        block->gravityType = gravity;
        block->material = material;
        return block;
    }
};

// One gravity direction and mass, with the velocity expected after one second of falling from
// rest.
struct GravityCase {
    Block::GravityType type;
    float mass;
    Vec2 velocityAfterOneSecond;
};

// The parameter comes in through WithParamInterface because BlockTest already derives from the
// gtest Test class. TestWithParam would bring in that base a second time and make the fixture
// ambiguous.
class BlockGravityTest : public BlockTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(BlockGravityTest, FallsAlongItsOwnDirectionAtStandardGravityWhateverItsMass) {
    const GravityCase& c = GetParam();
    Block* block = MakeBlock({0, 0}, c.mass, c.type);
    block->gameObject().SetActive(true);
    Seconds(1.0f);
    const Vec2 v = Body(&block->gameObject()).velocity();
    // From rest the speed after one second is 9.81 x 1 = 9.81. The margin of 0.25 is what gravity
    // adds in about 0.025 s, so the count of steps in that second may be slightly off. The axis
    // across the fall must stay near 0.
    EXPECT_NEAR(v.x, c.velocityAfterOneSecond.x, 0.25f);
    EXPECT_NEAR(v.y, c.velocityAfterOneSecond.y, 0.25f);
    // The flag is expected for Right, Left and Up, and must be clear for Down.
    EXPECT_EQ(block->isEffectByCustomGravity, c.type != Block::GravityType::Down);
}

// Right runs with masses 1 and 8 and expects 9.81 both times. A push that ignored the mass would
// move the block of mass 8 at only about 1.23, an eighth of the speed, and fail here.
INSTANTIATE_TEST_SUITE_P(Gravity, BlockGravityTest,
                         ::testing::Values(GravityCase{Block::GravityType::Right, 1.0f, {9.81f, 0}},
                                           GravityCase{Block::GravityType::Right, 8.0f, {9.81f, 0}},
                                           GravityCase{Block::GravityType::Left, 2.0f, {-9.81f, 0}},
                                           GravityCase{Block::GravityType::Up, 0.5f, {0, 9.81f}},
                                           GravityCase{
                                               Block::GravityType::Down, 3.0f, {0, -9.81f}}));

// The linear drag and gravity scale a material must give the body in water. The gravity scale is
// also the one expected after the block has left the water.
struct WaterCase {
    pondra::BlockMaterial material;
    float drag;
    float gravityScale;
};

class BlockWaterTest : public BlockTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(BlockWaterTest, WaterSlowsItByItsMaterialAndLeavingTheWaterFreesIt) {
    const WaterCase& c = GetParam();
    Block* block = MakeBlock({0, 0}, 1.0f, Block::GravityType::Down, c.material);
    block->gameObject().SetActive(true);
    eng::Rigidbody2D& body = Body(&block->gameObject());
    // Watered and ExitWater are called directly and the body is read straight after, with no frame
    // between, so both must change the body at once and not on a later step.
    block->Watered();
    EXPECT_FLOAT_EQ(body.linearDrag(), c.drag);
    EXPECT_FLOAT_EQ(body.gravityScale(), c.gravityScale);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.1f);
    // Leaving the water puts both drags back, linear to 0 and angular to 0.05, but the gravity
    // scale stays as the material set it. A wooden block, for example, still has -1 afterwards.
    block->ExitWater();
    EXPECT_FLOAT_EQ(body.linearDrag(), 0.0f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(body.gravityScale(), c.gravityScale);
}

// The scale of 1 leaves metal its full weight, 0 takes the pull off plastic, and -1 turns it
// upwards for wood. Metal also gets the higher linear drag, 4 against 3.
INSTANTIATE_TEST_SUITE_P(Materials, BlockWaterTest,
                         ::testing::Values(WaterCase{pondra::BlockMaterial::Metal, 4.0f, 1.0f},
                                           WaterCase{pondra::BlockMaterial::Plastic, 3.0f, 0.0f},
                                           WaterCase{pondra::BlockMaterial::Wood, 3.0f, -1.0f}));

TEST_F(BlockTest, MadeWhileThePauseHoldsTimeItWaitsUntilTimeRunsAgain) {
    Block* block = MakeBlock({0, 0}, 1.0f, Block::GravityType::Down);
    // Time has to stop before the block is activated, because the case under test is a block that
    // wakes during a pause.
    world.SetTimeScale(0.0f);
    block->gameObject().SetActive(true);
    // Frames go on while the time scale is 0. Five of them show that the body stays out of the
    // simulation for as long as the pause lasts, not just on its first frame.
    Frames(5);
    EXPECT_FALSE(Body(&block->gameObject()).simulated());
    world.SetTimeScale(1.0f);
    Frames(1);
    EXPECT_TRUE(Body(&block->gameObject()).simulated());
    // Free fall for half a second covers about 0.5 x 9.81 x 0.25 = 1.23 units, so passing -0.5
    // shows that the block really falls and leaves a wide margin.
    Seconds(0.5f);
    EXPECT_LT(At(&block->gameObject()).y, -0.5f);
}

TEST_F(BlockTest, StartsWithItsAuthoredPushOnceAndGoesAMomentAfterDestroy) {
    Block* block = MakeBlock({0, 0}, 1.0f, Block::GravityType::Down);
    block->initVelocity = {3, 0, 0};
    block->gameObject().SetActive(true);
    // The push is used up during activation, before any frame has run. With the field back at
    // zero, waking the block again would not push it a second time.
    EXPECT_EQ(block->initVelocity, (eng::Vec3{0, 0, 0}));
    Frames(1);
    // Gravity acts only along y here, so the x speed still shows the push unchanged.
    EXPECT_NEAR(Body(&block->gameObject()).velocity().x, 3.0f, 1e-3f);
    block->Destroy();
    // The two waits bracket the delay of Destroy: the object is still active 0.05 s after the call
    // and inactive by 0.15 s.
    Seconds(0.05f);
    EXPECT_TRUE(block->gameObject().activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(block->gameObject().activeSelf());
}

class MachineTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override {
        eng::GameObject* go = Trigger("Machine", {0, -6}, {4, 1});
        // The machine stays off so that each test can set fields such as isActive first. Every
        // test has to activate it itself.
        go->SetActive(false);
        machine = go->AddComponent<pondra::TriggerMachine>();
        machine->levelMap = level;
        // The three pieces weigh 4 + 3 + 3 = 10, the load the machine asks for. They are
        // kinematic, so they stay at {-4, 8} and never fall into the machine as load.
        for (float mass : {4.0f, 3.0f, 3.0f}) {
            eng::GameObject* piece =
                Rigid("Piece", {-4, 8}, "Untagged", {0.3f, 0.3f}, eng::BodyType2D::Kinematic);
            Body(piece).SetMass(mass);
            machine->objectList.emplace_back(&Body(piece));
        }
        group = Object("Juice", {0, -9});
        machine->groupWin = group;
    }
    /// A block dropped into the machine from above.
    eng::GameObject* Drop(float mass, float x = 0.0f) {
        // The block starts 3 units above the machine's centre, a fall of about 0.8 s. The waits of
        // a second or more after a drop allow for that.
        eng::GameObject* block = Rigid("Fruit", {x, -3}, "Block", {0.4f, 0.4f});
        Body(block).SetMass(mass);
        return block;
    }
    pondra::TriggerMachine* machine = nullptr;
    eng::GameObject* group = nullptr;
};

TEST_F(MachineTest, WinsWhenTheLoadIsWithinDeltaOfTheWeightOfItsBlocks) {
    machine->gameObject().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(machine->totalWeightObject, 10.0f);
    // The two blocks fall side by side, at x = -1 and x = 1, so that they do not land on each
    // other.
    eng::GameObject* first = Drop(4.0f, -1);
    eng::GameObject* second = Drop(3.0f, 1);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(machine->currentWeight, 7.0f);
    EXPECT_FALSE(first->activeSelf());  // taken in
    EXPECT_FALSE(second->activeSelf());
    // The load is 7 of 10, still 3 short, so taking blocks in must not win by itself.
    EXPECT_FALSE(machine->isWin);
    Drop(2.9f);  // 9.9 of 10 with a tolerance of 0.1
    Seconds(1.5f);
    EXPECT_TRUE(machine->isWin);
    EXPECT_EQ(level->finishes, 1);
    // Winning also moves the group, from y = -9 to the height in targetEndPos, and it must have
    // arrived within the same 1.5 s.
    EXPECT_NEAR(At(group).y, machine->targetEndPos, 1e-3f);
}

TEST_F(MachineTest, ALoadShortOfTheToleranceDoesNotWin) {
    machine->gameObject().SetActive(true);
    Drop(4.0f, -1);
    Drop(3.0f, 1);
    Seconds(1.0f);
    // This brings the load to 4 + 3 + 2.8 = 9.8, which is 0.2 short and so outside the tolerance
    // of 0.1.
    Drop(2.8f);
    Seconds(1.5f);
    EXPECT_NEAR(machine->currentWeight, 9.8f, 1e-4f);
    EXPECT_FALSE(machine->isWin);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(MachineTest, AnActiveMachineKeepsItsBlocksUntaggedAndUncuttableAndRunsItsLid) {
    machine->isActive = true;
    eng::GameObject* lid = Object("Lid", {0, -4});
    machine->lidMachine = lid;
    machine->endLidMachine = Object("Stop1", {2, -4});
    machine->endLidMachine2 = Object("Stop2", {2, -6});
    machine->gameObject().SetActive(true);
    // A single block of 10 matches the whole target weight, so one drop is enough to win.
    eng::GameObject* block = Drop(10.0f);
    // The object is switched off while Block is added, so that the component wakes together with
    // it when it is switched on again.
    block->SetActive(false);
    Block* b = block->AddComponent<Block>();
    block->SetActive(true);
    Seconds(1.0f);
    // Unlike the machine in the tests above, an active one leaves the block in the scene. It takes
    // away the tag and the cutting instead, so the block can no longer be used as an ordinary one.
    EXPECT_TRUE(block->activeSelf());
    EXPECT_EQ(block->tag(), "Untagged");
    EXPECT_FALSE(b->isCutable);
    EXPECT_TRUE(machine->isWin);
    EXPECT_EQ(level->finishes, 0);  // the lid closes and the machine runs first
    // The finish has to come between 1.0 s and 3.6 s after the drop. By then the lid has left y =
    // -4 for the height of the second stop, -6.
    Seconds(2.6f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_NEAR(At(lid).y, -6.0f, 1e-3f);
}

}  // namespace
