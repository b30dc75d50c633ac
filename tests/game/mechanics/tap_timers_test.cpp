// The don't-touch timers: the bomb's fuse, the counted-out-loud object and the clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "game/mechanics/tap/don_touch.h"
#include "game/mechanics/tap/dont_touch.h"
#include "game/mechanics/tap/touch_bomb_handler.h"
#include "tap_fixture.h"

namespace {

using tap_test::TapWorld;

struct FuseCase {
    float seconds;
    const char* shown;
};

class FuseText : public ::testing::TestWithParam<FuseCase> {};

// Digits past the hundredths are cut off, not rounded: 4.569 shows as 4.56s, where rounding would
// give 4.57s.
TEST_P(FuseText, TruncatesToHundredthsAndPadsToTwoDecimals) {
    EXPECT_EQ(pondra::TouchBombHandler::FormatTime(GetParam().seconds), GetParam().shown);
}

// The 4.56 row is a trap for a plain cut: as a float it is stored slightly below 4.56, so careless
// truncation would show 4.55s. The 5.0 and 0.07 rows check the zeros after and before the digits.
INSTANTIATE_TEST_SUITE_P(Times, FuseText,
                         ::testing::Values(FuseCase{5.0f, "5.00s"}, FuseCase{4.5f, "4.50s"},
                                           FuseCase{4.56f, "4.56s"}, FuseCase{4.569f, "4.56s"},
                                           FuseCase{0.07f, "0.07s"}));

class BombTest : public TapWorld {
  protected:
    void SetUp() override {
        label = Object("Fuse", {0, 3})->AddComponent<eng::TextMesh>();
        bomb = Box("Bomb", {0, 0}, {2, 2})->AddComponent<pondra::TouchBombHandler>();
        bomb->timerText = label;
        // A short fuse as the default. A test that wants another length overwrites it before its
        // first frame, since the bomb starts running there.
        bomb->timer = 1.0f;
    }
    eng::TextMesh* label = nullptr;
    pondra::TouchBombHandler* bomb = nullptr;
};

TEST_F(BombTest, RunningOutDefusesItAndLeavesTheVerdictToTheLevel) {
    bomb->timer = 5.0f;
    Frame();
    // Compares just the whole seconds, because the decimals depend on how long one frame is.
    EXPECT_EQ(label->text.substr(0, 2), "4.");
    // Together with the frame before it, this goes past the 5 second fuse, so the bomb must now be
    // defused.
    Seconds(5.0f);
    EXPECT_FALSE(bomb->isActive);
    EXPECT_EQ(label->key, pondra::TouchBombHandler::kDefusedKey);
    EXPECT_EQ(level->checks, 1);
    EXPECT_EQ(level->finishes, 0);  // the bomb itself does not win
    // A defused bomb is harmless, so touching it must not cost the level.
    Tap({0, 0});
    EXPECT_EQ(level->losses, 0);
}

TEST_F(BombTest, ShowsTheFullFuseBeforeTheFirstTick) {
    bomb->timer = 5.0f;
    world.Frame(0.0f);  // starts it without any time passing
    EXPECT_EQ(label->text, "5.00s");
}

// Touched halfway through its 1 second fuse, the bomb loses at once and clears its label. A
// further second takes the clock past the fuse's end, and the missing check shows that the fuse
// stopped.
TEST_F(BombTest, TouchingItLosesAtOnce) {
    Seconds(0.5f);
    Tap({0.5f, 0.5f});
    EXPECT_EQ(level->losses, 1);
    EXPECT_TRUE(label->text.empty());
    Seconds(1.0f);
    EXPECT_EQ(level->checks, 0);
}

class CountdownTest : public TapWorld {
  protected:
    // Each test starts from a count of 3 on a 2 by 2 button, with the object's own win and lose
    // events counted apart from the level's.
    void SetUp() override {
        label = Object("Count", {0, 3})->AddComponent<eng::TextMesh>();
        object = Box("Button", {0, 0}, {2, 2})->AddComponent<pondra::DontTouch>();
        object->levelMap = level;
        object->countdownText = label;
        object->timeCountdown = 3;
        object->onWin.AddListener([this] { ++wins; });
        object->onLose.AddListener([this] { ++losses; });
    }
    eng::TextMesh* label = nullptr;
    pondra::DontTouch* object = nullptr;
    int wins = 0;
    int losses = 0;
};

TEST_F(CountdownTest, CountsDownOnceASecondAndWinsAtZero) {
    Frame();
    EXPECT_EQ(label->text, "3");
    // One whole second has passed, so the label has dropped by one. The next 3 seconds bring the
    // total to about 4.1, beyond the end of the count, and the label must rest at 0.
    Seconds(1.1f);
    EXPECT_EQ(label->text, "2");
    Seconds(3.0f);
    EXPECT_EQ(label->text, "0");
    EXPECT_TRUE(object->isDone);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(level->finishes, 1);
}

TEST_F(CountdownTest, TouchingItBeforeZeroStopsTheCountAndCostsALife) {
    Seconds(1.5f);
    Tap({0, 0});
    EXPECT_EQ(losses, 1);
    // Whatever number was showing is kept for comparison, so the test is about the count standing
    // still and not about where it stopped.
    std::string shown = label->text;
    Seconds(3.0f);
    EXPECT_EQ(label->text, shown);
    EXPECT_EQ(wins, 0);
    Tap({0, 0});  // one explosion per attempt
    EXPECT_EQ(losses, 1);
}

TEST_F(CountdownTest, TouchingItAfterZeroDoesNothing) {
    Seconds(4.5f);
    ASSERT_TRUE(object->isDone);
    // With the level open again, it is the object's own `isDone` that has to turn the touch away.
    level->isFinished = false;  // as if the win were still on its way
    Tap({0, 0});
    EXPECT_EQ(losses, 0);
}

class ClockTest : public TapWorld {
  protected:
    void SetUp() override {
        eng::GameObject* face = Box("Clock", {0, 0}, {3, 3});
        clock = face->AddComponent<pondra::DonTouch>();
        clock->levelMap = level;
        clock->totalTime = 1.0f;
        hand = Object("Hand", {0, 0});
        clock->kim = hand;
        ring = Object("Ring", {0, 0})->AddComponent<eng::SpriteRenderer>();
        // The ring is emptied first, so that the fill read later is the clock's own work.
        ring->SetFillAmount(0.0f);
        clock->countdownImg = ring;
        clock->onWin.AddListener([this] { ++wins; });
        clock->onLose.AddListener([this] { ++losses; });
    }
    pondra::DonTouch* clock = nullptr;
    eng::GameObject* hand = nullptr;
    eng::SpriteRenderer* ring = nullptr;
    int wins = 0;
    int losses = 0;
};

TEST_F(ClockTest, LeftAloneTheHandTurnsOnceTheRingFillsAndTheLevelIsWon) {
    Seconds(0.35f);  // a quarter of the turn, after the tenth of a second it waits
    EXPECT_NEAR(ring->GetFillAmount(), 0.25f, 0.05f);
    EXPECT_NEAR(eng::mathf::WrapAngle(hand->transform().rotation()), -90.0f, 10.0f);  // clockwise
    // Brings the total to 1.2 s, past the 0.1 s wait and the 1 s turn, so the ring must be exactly
    // full and the win raised.
    Seconds(0.85f);
    EXPECT_FLOAT_EQ(ring->GetFillAmount(), 1.0f);
    EXPECT_EQ(wins, 1);
    Seconds(1.6f);
    EXPECT_EQ(level->finishes, 1);
}

TEST_F(ClockTest, LettingGoOfATouchOnItShowsTheWrongMarkAndReplays) {
    Seconds(0.3f);
    Tap({0.5f, 0.5f});
    EXPECT_EQ(losses, 0);  // a tenth of a second later
    Seconds(0.2f);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(clock->isLose);
    // By now 2 seconds have passed, well beyond the 1.1 s at which an untouched clock would have
    // won, so the touch must have stopped it for good.
    Seconds(1.5f);
    EXPECT_EQ(wins, 0);
}

}  // namespace
