// Level selection as a player meets it: pages of twelve on a three-page carousel that wraps
// at both ends, arrows and swipes, locked and current level buttons, and the special levels
// that main-mode progress earns and a video opens.
#include <gtest/gtest.h>

#include <string>

#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/select_level/lock_panel.h"
#include "game/ui/select_level/select_level_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::LevelBtn;
using pondra::PrefInfo;
using pondra::SelectLevelPanel;

// Tests for closed screens also pass when the screen has no instance, since a null instance yields
// false.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

class SelectLevelTest : public gametest::GameWorld {
  protected:
    /// The main scene with `mainLevels` main-mode levels, `unlocked` of them open.
    /// `specialsOpen`: how far the special levels' own progress has come.
    void Start(int mainLevels, int unlocked, int specialsOpen = 4) {
        // Both progress values are stored before the scene starts, so whatever reads them during
        // start-up already finds the test's numbers.
        PrefInfo::SetTotalUnlockedLevel(unlocked, GameMode::VizirIrav);
        PrefInfo::SetTotalUnlockedLevel(specialsOpen, GameMode::Special);
        StartMainScene();
        // The total can be replaced only once the scene has created the level manager. Tests open
        // level selection after Start, so its page count follows this number: 30 levels give 3
        // pages and 60 give 5.
        pondra::LevelManager::Instance->totalLevels[0] = mainLevels;
    }
    SelectLevelPanel& select() { return *SelectLevelPanel::Instance; }
    // The carousel keeps three pages in the order left, centre, right. Index 1 is the page the
    // player sees, and after a finished slide it holds the current chapter.
    pondra::PageController& centre() { return *select().listPages.at(1); }
    // The index counts from 0 within the centre page. On page 2, index 2 is level 12 + 2 + 1 = 15.
    // An index outside the page throws instead of reading past the end.
    LevelBtn& Button(int index) { return *centre().listBtns.at(static_cast<size_t>(index)); }
    std::string Shown(const eng::Ref<eng::Text>& label) {
        return label ? label->displayedText() : "<none>";
    }
    /// Lets a page slide play to its end.
    void FinishSlide() { Seconds(select().slideSeconds + 0.1f); }
    // Gives the page numbers from left to right, so one comparison checks the visible page and
    // both of its neighbours.
    std::vector<int> Chapters() {
        return {select().listPages[0]->chap, select().listPages[1]->chap,
                select().listPages[2]->chap};
    }
};

TEST_F(SelectLevelTest, OpensOnThePageOfTheNextLevelWithLaterLevelsLockedAndMissingOnesHidden) {
    // Thirty levels at twelve a page need three pages, the last only half full. Level 25 is the
    // first on page 3, since two full pages hold 24.
    Start(30, 25);
    pondra::Home::Instance->OnClickSelectLevel();
    ASSERT_TRUE(IsOpen<SelectLevelPanel>());
    EXPECT_FALSE(pondra::Home::Instance->isActive());
    EXPECT_EQ(select().totalChap, 3);
    EXPECT_EQ(select().chapter, 3);
    // Page 3 is the last, so its right neighbour is page 1.
    EXPECT_EQ(Chapters(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Shown(select().chapterTmp), "Page 3");
    EXPECT_EQ(Shown(select().levelPlayTmp), "Level 25");

    ASSERT_EQ(centre().listBtns.size(), 12u);
    EXPECT_EQ(Button(0).level, 25);
    EXPECT_FALSE(Button(0).isLock);
    // The newest open level has its own look, different from both the locked levels and the
    // finished one checked at the end.
    EXPECT_TRUE(Button(0).currentObj->activeSelf());
    EXPECT_EQ(Button(0).bgImg->sprite, select().currentLevelSprite);
    EXPECT_EQ(Shown(Button(0).levelTmp), "Level 25");
    for (int i = 1; i <= 5; ++i) {  // levels 26-30
        EXPECT_TRUE(Button(i).gameObject().activeSelf());
        EXPECT_TRUE(Button(i).isLock) << Button(i).level;
        EXPECT_TRUE(Button(i).lockObj->activeSelf());
        EXPECT_EQ(Button(i).bgImg->sprite, select().lockLevelSprite);
    }
    for (int i = 6; i < 12; ++i)  // levels 31-36 do not exist
        EXPECT_FALSE(Button(i).gameObject().activeSelf()) << Button(i).level;

    // The left neighbour is filled in as well, before any slide brings it into view.
    const LevelBtn& done = *select().listPages[0]->listBtns[0];  // level 13, page 2
    EXPECT_TRUE(done.doneObj->activeSelf());
    EXPECT_EQ(done.bgImg->sprite, select().unlockLevelSprite);
}

TEST_F(SelectLevelTest, TheCarouselWrapsAtBothEnds) {
    Start(30, 25);
    select().SetUp(GameMode::VizirIrav);
    select().OnClickNext();  // page 3 -> 1
    FinishSlide();
    EXPECT_EQ(select().chapter, 1);
    // After the wrap to page 1, the left neighbour is page 3, so going back from here wraps as
    // well.
    EXPECT_EQ(Chapters(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Shown(select().chapterTmp), "Page 1");
    EXPECT_EQ(Button(0).level, 1);

    select().OnClickPrevious();  // page 1 -> 3
    FinishSlide();
    EXPECT_EQ(select().chapter, 3);
    EXPECT_EQ(Chapters(), (std::vector<int>{2, 3, 1}));
}

TEST_F(SelectLevelTest, APressDuringASlideIsIgnored) {
    Start(60, 1);
    select().SetUp(GameMode::VizirIrav);
    // From here until the slide ends the waiting flag is set. The two presses that follow are
    // dropped and not queued, otherwise the chapter would end up different from 2.
    select().Next();
    EXPECT_TRUE(select().isWaitting);
    select().Next();
    select().Previous();
    FinishSlide();
    EXPECT_FALSE(select().isWaitting);
    EXPECT_EQ(select().chapter, 2) << "one page, not two";
    select().Next();
    FinishSlide();
    EXPECT_EQ(select().chapter, 3) << "after the slide the arrows work again";
}

TEST_F(SelectLevelTest, SwipesLongerThanTheThresholdTurnThePage) {
    struct Case {
        float dx;
        int chapter;
    };
    // From page 2 of 5: right to left goes on, left to right goes back.
    Start(60, 13);
    // The limit itself does not count: 0.8 in either direction stays on page 2, while 0.81 turns
    // the page. The negative distances are swipes to the left.
    for (Case c : {Case{-0.81f, 3}, Case{0.81f, 1}, Case{-0.8f, 2}, Case{0.8f, 2}, Case{0.1f, 2}}) {
        SCOPED_TRACE(c.dx);
        // Setting up again returns to page 2, the page of level 13, so one case does not start
        // where the last one ended.
        select().SetUp(GameMode::VizirIrav);
        ASSERT_EQ(select().chapter, 2);
        pondra::SwiftController& swipe = *select().sController;
        swipe.OnPress(1.0f);
        // The distance is the release position minus the press position. For -0.81 the finger goes
        // from 1.0 to 0.19 and page 3 follows.
        swipe.OnRelease(1.0f + c.dx);
        // The wait also runs for swipes that should do nothing, so a page turn that should not
        // happen would have time to show.
        FinishSlide();
        EXPECT_EQ(select().chapter, c.chapter);
        // The press is forgotten on release, whether or not the page turned.
        EXPECT_FALSE(swipe.isClick);
    }
}

TEST_F(SelectLevelTest, AFingerDraggedAcrossThePagesTurnsThemAndATapDoesNot) {
    Start(60, 13);
    select().SetUp(GameMode::VizirIrav);
    // Press, move and release go in through the input queue, one a frame, so this covers the way
    // from the pointer to the swipe as well. The move lies halfway: 550 for a drag from 900 to
    // 200.
    auto drag = [&](float fromX, float toX) {
        host().input().Push(eng::InputEvent::PointerDown(0, {fromX, 900.0f}));
        Frames(1);
        host().input().Push(eng::InputEvent::PointerMove(0, {(fromX + toX) / 2, 900.0f}));
        Frames(1);
        host().input().Push(eng::InputEvent::PointerUp(0, {toX, 900.0f}));
        Frames(1);
        FinishSlide();
    };
    // Press and release share one position, so this is a tap.
    drag(540.0f, 540.0f);
    EXPECT_EQ(select().chapter, 2);
    drag(900.0f, 200.0f);  // right to left
    EXPECT_EQ(select().chapter, 3);
    drag(200.0f, 900.0f);
    EXPECT_EQ(select().chapter, 2);
}

TEST_F(SelectLevelTest, AReleaseWithoutAPressDoesNothing) {
    Start(60, 13);
    select().SetUp(GameMode::VizirIrav);
    // Position -5 is far beyond the swipe limit when measured from 0, so only the missing press
    // can keep the page in place.
    select().sController->OnRelease(-5.0f);
    FinishSlide();
    EXPECT_EQ(select().chapter, 2);
}

TEST_F(SelectLevelTest, OpenLevelsPlayAndLockedOnesExplainThemselves) {
    // Only level 14 gets content, because it is the only one that should load.
    content.Level(GameMode::VizirIrav, 14);
    Start(60, 14);
    select().SetUp(GameMode::VizirIrav);
    // Page 2 starts at level 13, so index 2 is level 15, one past the 14 open levels.
    Button(2).OnClick();  // level 15
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_EQ(Shown(pondra::MessagePanel::Instance->messageText),
              "Keep playing the main levels to unlock more!");
    // The message appears over level selection and does not replace it, so the next button can be
    // pressed once the message is closed.
    EXPECT_TRUE(IsOpen<SelectLevelPanel>());
    pondra::MessagePanel::Instance->Close();

    Button(1).OnClick();  // level 14
    Frames(2);
    EXPECT_FALSE(IsOpen<SelectLevelPanel>());
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentLevel, 14);
    EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
}

TEST_F(SelectLevelTest, TheHomeButtonGoesBackHome) {
    Start(60, 14);
    // Going in through the home button hides the home screen first, so finding it active
    // afterwards proves that it was brought back.
    pondra::Home::Instance->OnClickSelectLevel();
    select().OnClickHome();
    EXPECT_FALSE(IsOpen<SelectLevelPanel>());
    EXPECT_TRUE(pondra::Home::Instance->isActive());
}

TEST_F(SelectLevelTest, InTestModeEveryLevelButtonIsOpen) {
    Start(60, 1);
    // Test mode is switched on before the pages are set up, so the buttons are filled in with it
    // active.
    pondra::Controller::Instance->isTest = true;
    select().SetUp(GameMode::VizirIrav);
    // Page 2 holds levels 13 to 24. With only level 1 open, ordinary progress would leave all of
    // these locked.
    select().Next();
    FinishSlide();
    for (const auto& button : centre().listBtns) EXPECT_FALSE(button->isLock) << button->level;
}

TEST_F(SelectLevelTest, MainProgressEarnsSpecialLevelsTenLevelsEach) {
    Start(275, 40);
    // Special level 2 counts as played, so it shows the finished mark and no video icon, unlike
    // special 3.
    PrefInfo::SetPassLevelSpecial(2);
    select().SetUp(GameMode::Special);
    ASSERT_EQ(select().chapter, 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Button(i).isLock) << "special " << i + 1;
    // Both conditions fail for special 5: its own progress stands at 4, and it needs 5 x 10 = 50
    // main levels where 40 are open.
    EXPECT_TRUE(Button(4).isLock) << "special 5 needs 50 main levels";
    EXPECT_TRUE(Button(2).iconAds->activeSelf()) << "special 3 is opened by a video";
    EXPECT_FALSE(Button(1).iconAds->activeSelf()) << "special 2 was opened already";
    EXPECT_TRUE(Button(1).doneObj->activeSelf());

    Button(4).OnClick();
    ASSERT_TRUE(IsOpen<pondra::LockPanel>());
    auto& lock = *pondra::LockPanel::Instance;
    EXPECT_EQ(Shown(lock.messageText), "Complete 50 levels to unlock");
    EXPECT_EQ(Shown(lock.currentLevelText), "Level 40");
    // The panel reports main-mode progress, although it was opened from a special level.
    EXPECT_EQ(lock.currentLevel, 40);
}

// A special level plays only when both hold: its own mode has reached it, and the main mode
// has ten levels for each special level.
TEST_F(SelectLevelTest, ASpecialLevelNeedsItsOwnProgressAndTheMainProgress) {
    struct Case {
        int specialsOpen;
        int mainUnlocked;
        int special;
        bool plays;
    };
    content.Level(GameMode::Special, 3);
    Start(275, 40, 1);
    // Videos are answered at once and rewarded, so a case that does not play cannot be blamed on
    // the advert.
    ads->autoAnswer = true;
    ads->rewardEarned = true;
    // Special 3 needs 30 main levels, so 40 are enough and 29 are one short. The second case fails
    // on its own progress, 2 against 3. The third fails on the main progress, because special 5
    // needs 50.
    for (const Case c : {Case{3, 40, 3, true}, Case{2, 40, 3, false}, Case{5, 40, 5, false},
                         Case{5, 29, 3, false}}) {
        SCOPED_TRACE(::testing::Message() << "own " << c.specialsOpen << ", main " << c.mainUnlocked
                                          << ", special " << c.special);
        PrefInfo::SetTotalUnlockedLevel(c.specialsOpen, GameMode::Special);
        PrefInfo::SetTotalUnlockedLevel(c.mainUnlocked, GameMode::VizirIrav);
        select().SetUp(GameMode::Special);
        LevelBtn& button = Button(c.special - 1);
        // The lock on the button follows the special mode's own progress alone. In the last two
        // cases it looks open, and the missing main progress is found only when it is pressed.
        EXPECT_EQ(button.isLock, c.specialsOpen < c.special);
        const int played = game().playCount;
        button.OnClick();
        Seconds(3.0f);
        EXPECT_EQ(IsOpen<pondra::LockPanel>(), !c.plays);
        EXPECT_EQ(game().playCount, played + (c.plays ? 1 : 0));
        if (c.plays) {
            EXPECT_EQ(game().currentMode, GameMode::Special);
        }
        // Whatever the case opened is closed again, since a lock panel left over would make the
        // next check of it meaningless.
        if (IsOpen<pondra::LockPanel>()) pondra::LockPanel::Instance->Close();
        if (c.plays) game().Close();
        Seconds(1.0f);
    }
}

TEST_F(SelectLevelTest, TheLockPanelCanStartTheMainLevels) {
    content.Level(GameMode::VizirIrav, 40);
    Start(275, 40);
    select().SetUp(GameMode::Special);
    Button(4).OnClick();
    // One press closes both the lock panel and level selection, then starts the newest open main
    // level.
    pondra::LockPanel::Instance->OnClickPlayNow();
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen<pondra::LockPanel>());
    EXPECT_FALSE(IsOpen<SelectLevelPanel>());
    EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
    EXPECT_EQ(game().currentLevel, 40);
}

TEST_F(SelectLevelTest, AnOpenedSpecialLevelStartsAtOnce) {
    content.Level(GameMode::Special, 2);
    Start(275, 40);
    // Having been played before, special 2 needs no video. That is why two frames are enough here,
    // while the video tests wait three seconds.
    PrefInfo::SetPassLevelSpecial(2);
    select().SetUp(GameMode::Special);
    Button(1).OnClick();
    Frames(2);
    EXPECT_FALSE(IsOpen<SelectLevelPanel>());
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::Special);
    EXPECT_EQ(game().currentLevel, 2);
}

TEST_F(SelectLevelTest, AWatchedVideoOpensAnEarnedSpecialLevel) {
    content.Level(GameMode::Special, 3);
    Start(275, 40);
    ads->autoAnswer = true;
    ads->rewardEarned = true;
    select().SetUp(GameMode::Special);
    // Special 3 is earned, since 40 main levels cover the 30 it needs, but it has not been played,
    // so a video stands before it.
    Button(2).OnClick();
    Seconds(3.0f);
    EXPECT_FALSE(IsOpen<SelectLevelPanel>());
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::Special);
    EXPECT_EQ(game().currentLevel, 3);
}

TEST_F(SelectLevelTest, AnUnwatchedVideoLeavesTheSpecialLevelClosed) {
    Start(275, 40);
    ads->autoAnswer = true;
    ads->rewardEarned = false;
    select().SetUp(GameMode::Special);
    Button(2).OnClick();
    Seconds(3.0f);
    // Without this check the test would also pass if the press had simply been refused by a lock.
    EXPECT_GT(ads->rewardedRequests, 0) << "special 3 asked for a video";
    EXPECT_TRUE(IsOpen<SelectLevelPanel>());
    EXPECT_EQ(game().currentLevelMap(), nullptr);
}

}  // namespace
