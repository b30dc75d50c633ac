// The application controller: the challenge table, starting levels from the menus,
// start-up's first-run values and timeline, and the pointer test.
#include "game/core/controller.h"

#include <gtest/gtest.h>

#include "game/core/level_manager.h"
#include "game/ui/home/home.h"
#include "game/ui/result/finish_endless_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::Controller;
using pondra::GameMode;
using pondra::PrefInfo;

TEST(ChallengeTable, TheFirstMatchingEntryGivesTheRowAndWhetherItOpensAPair) {
    struct Case {
        int level;
        int row;
        bool isFirst;
    };
    for (Case c :
         {Case{15, 0, true}, Case{25, 0, false}, Case{245, 0, false}, Case{1000, 1, true},
          Case{30, -1, false}, Case{35, 1, true}, Case{210, 1, false}, Case{310, 0, false}}) {
        // The flag starts as the opposite of what is expected, so a call that leaves it unwritten
        // fails. That covers level 30 too, where no row matches (-1) and the flag must still come
        // back false.
        bool isFirst = !c.isFirst;
        EXPECT_EQ(Controller::UnlockRowOf(Controller::kLevelChallengeUnlock, c.level, isFirst),
                  c.row)
            << c.level;
        EXPECT_EQ(isFirst, c.isFirst) << c.level;
    }
}

TEST(ChallengeTable, MainModeProgressOpensFiveLevelsPerPassedEntry) {
    struct Case {
        GameMode mode;
        int unlockedMain;
        int expected;
    };
    // An entry counts only once main progress is beyond its level: 15 gives emoji nothing, 16
    // gives 5, and 30 gives 10 because 15 and 25 are both passed. Those entries are row 0 in the
    // test above; question follows row 1, whose level 35 is still ahead at 30. Modes without a row
    // stay at 0 however far the player is.
    for (Case c : {Case{GameMode::emoji, 15, 0}, Case{GameMode::emoji, 16, 5},
                   Case{GameMode::emoji, 30, 10}, Case{GameMode::question, 30, 0},
                   Case{GameMode::question, 46, 10}, Case{GameMode::emoji, 2000, 70},
                   Case{GameMode::iqPack, 2000, 0}, Case{GameMode::VizirIrav, 100, 0}}) {
        const int total = pondra::LevelManager::DefaultTotalLevel(c.mode);
        EXPECT_EQ(Controller::MaxLevelOf(Controller::kLevelChallengeUnlock, c.mode, c.unlockedMain,
                                         total),
                  c.expected)
            << pondra::ModeName(c.mode) << " at " << c.unlockedMain;
    }
}

TEST(FirstRunIQ, StartsFromEightyPlusTheWinIncrementOfEveryOpenLevel) {
    // Both calls draw from this one generator, so the checks are ranges that hold for any draw,
    // not exact values tied to the seed.
    eng::Random random(7);
    float one = Controller::FirstRunIQ(1, random);
    EXPECT_GE(one, 80.35f);
    EXPECT_LE(one, 80.45f);
    // 99 levels at 0.35–0.45, 100 at 0.15–0.25, 51 at 0.05–0.10.
    float many = Controller::FirstRunIQ(250, random);
    // The sums come to 132.2 and 154.65; the extra 0.01 on each side absorbs float rounding over
    // 250 additions.
    EXPECT_GE(many, 80.0f + 99 * 0.35f + 100 * 0.15f + 51 * 0.05f - 0.01f);
    EXPECT_LE(many, 80.0f + 99 * 0.45f + 100 * 0.25f + 51 * 0.10f + 0.01f);
}

class ControllerTest : public gametest::GameWorld {};

TEST_F(ControllerTest, AFreshInstallIsSeededOnceNearEightyPointFour) {
    StartMainScene();
    EXPECT_EQ(store.GetInt("IQTest", 0), 1);
    EXPECT_GE(PrefInfo::GetIQ(), 80.35f);
    EXPECT_LE(PrefInfo::GetIQ(), 80.45f);
}

TEST_F(ControllerTest, AReturningPlayerKeepsTheirIQ) {
    // Both values must be stored before the scene starts, because seeding happens during start-up.
    // 91.5 lies well outside the first-run range, so a second seeding would show.
    store.SetInt("IQTest", 1);
    PrefInfo::SetIQ(91.5f);
    StartMainScene();
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), 91.5f);
}

TEST_F(ControllerTest, TheHomeScreenComesUpOneAndAHalfSecondsAfterStartUnderTheCover) {
    content.CopyMainSceneFromCheckout();
    StartHost();
    // The scene is instantiated by hand because StartMainScene returns with the home screen
    // already up, too late to see the cover.
    ASSERT_NE(host().resources().Instantiate("Main"), nullptr);
    Frames(2);
    auto* cover = Controller::Instance->loadingObj.get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->activeSelf());
    Seconds(1.4f);
    EXPECT_FALSE(pondra::Home::Instance->isActive());
    Seconds(0.2f);
    EXPECT_TRUE(pondra::Home::Instance->isActive());
    Frames(1);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(ControllerTest, TheTestAndNoAdsSwitchesApplyAtStart) {
    StartHost();
    eng::GameObject* object = world().CreateObject("Controller");
    // The object stays inactive until both switches are set. No frame runs before the checks, so
    // activation itself has to apply them.
    object->SetActive(false);
    auto* controller = object->AddComponent<Controller>();
    controller->isTest = true;
    controller->isNoAds = true;
    object->SetActive(true);
    EXPECT_FALSE(PrefInfo::IsUsingAd());
    EXPECT_EQ(PrefInfo::GetCoin(), Controller::kTestCoins);
}

TEST_F(ControllerTest, StartingPastAModesLastLevelShowsTheEndOfContentPanelAndLoadsNothing) {
    StartMainScene();
    auto& home = *pondra::Home::Instance;
    ASSERT_TRUE(home.isActive());
    // Emoji ends at level 70, the most the table test above can open, so 71 is the first level
    // past the end.
    Controller::Instance->PlayChallenge(71, GameMode::emoji, true);
    Seconds(1.0f);
    EXPECT_TRUE(pondra::FinishEndlessPanel::Instance->gameObject().activeSelf());
    EXPECT_FALSE(home.isActive());
    EXPECT_TRUE(home.isHome);
    EXPECT_TRUE(home.isStarted);
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().levelManager->loadCount(), 0);

    pondra::FinishEndlessPanel::Instance->Close();
    EXPECT_TRUE(home.isActive());
    EXPECT_FALSE(home.isHome);
}

TEST_F(ControllerTest, AMenuStartWaitsHalfASecondAndHidesTheHomeScreen) {
    content.Level(GameMode::VizirIrav, 1);
    StartMainScene();
    Controller::Instance->PlayChallenge(1, GameMode::VizirIrav, true);
    // The home screen goes at once, before any frame runs; only the level waits. The checks at 0.4
    // and 0.6 seconds bracket the half second.
    EXPECT_FALSE(pondra::Home::Instance->isActive());
    Seconds(0.4f);
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    Seconds(0.2f);
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_TRUE(game().canTap);
    EXPECT_TRUE(Logged("LEVEL_PLAY_MODE_0_001"));
    EXPECT_TRUE(Logged("LEVEL_PLAY_001"));
}

TEST_F(ControllerTest, ThePointerIsOverTheInterfaceOnlyWhereAnElementIs) {
    content.Level(GameMode::VizirIrav, 1);
    StartMainScene();
    host().input().Push(eng::InputEvent::PointerMove(0, {540, 900}));
    Frames(1);
    EXPECT_TRUE(Controller::Instance->IsPointerOverUIObject())
        << "the home screen covers everything";
    // Passing false skips the menu's wait, so one frame is enough. The pointer has not moved since
    // the first check: the answer changes because the home screen is gone.
    Controller::Instance->PlayChallenge(1, GameMode::VizirIrav, false);
    Frames(1);
    EXPECT_FALSE(Controller::Instance->IsPointerOverUIObject()) << "the play area of a level";
    // A pushed event is only taken in by the next frame, so a frame must run before the pointer is
    // asked about.
    host().input().Push(eng::InputEvent::PointerMove(0, {940, 110}));  // the HUD's hint button
    Frames(1);
    EXPECT_TRUE(Controller::Instance->IsPointerOverUIObject());
}

}  // namespace
