// The game counts the levels it ships: play ends on the last real level of a mode with the
// end-of-content panel, and no door leads to a mode or a pack without a level.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/core/level_manager.h"
#include "game/core/level_map.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/home/mode_button.h"
#include "game/ui/home/noi_home_iq_pack.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/finish_endless_panel.h"
#include "game/ui/result/result_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::LevelManager;
using pondra::PrefInfo;

// A screen that was never created counts as closed, so a check that a panel did not open needs no
// null test of its own.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->isOpen();
}

class ShippedLevelsTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        // Set before a test starts the main scene, so that the totals come from the levels the
        // test has written and not from the built-in ones.
        LevelManager::readTotalsFromContent = true;  // this world ships exactly its templates
    }
    // Needs the main scene, which is where LevelManager::Instance comes from.
    int Total(GameMode mode) { return LevelManager::Instance->GetTotalLevel(mode); }
    // Null means that the home screen has no such child. The tests rule that out first, so a
    // missing door cannot pass for a hidden one.
    eng::GameObject* HomeChild(const std::string& name) {
        eng::Transform* found = pondra::Home::Instance->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
};

TEST_F(ShippedLevelsTest, EachModeCountsItsLevelsUpToTheFirstMissingOne) {
    for (int level : {1, 2, 3, 5}) content.Level(GameMode::VizirIrav, level);  // 4 is missing
    for (int level : {1, 2}) content.Level(GameMode::question, level);
    content.Level(GameMode::emoji, 2);  // no level 1: nothing to play
    StartMainScene();
    // Counting stops at the first gap: levels 1, 2, 3 and 5 give 3, and the emoji mode with
    // nothing but level 2 gives 0.
    EXPECT_EQ(Total(GameMode::VizirIrav), 3);
    EXPECT_EQ(Total(GameMode::question), 2);
    EXPECT_EQ(Total(GameMode::emoji), 0);
    EXPECT_EQ(Total(GameMode::iqPack), 0);
    EXPECT_EQ(Total(GameMode::Special), 0);

    // With the flag off the totals are fixed numbers and ignore the content: 275 for VizirIrav,
    // though this world holds four of its levels.
    LevelManager::readTotalsFromContent = false;  // a game that ships every level
    EXPECT_EQ(LevelManager::DefaultTotalLevel(GameMode::VizirIrav), 275);
    EXPECT_EQ(LevelManager::DefaultTotalLevel(GameMode::Special), 60);
}

TEST_F(ShippedLevelsTest, GoingOnFromTheLastRealLevelShowsTheEndOfContent) {
    for (int level : {1, 2}) content.Level(GameMode::VizirIrav, level);
    // Two levels are shipped and both are unlocked, so level 2 is the last real one, and going on
    // from it asks for a level 3 that does not exist.
    PrefInfo::SetTotalUnlockedLevel(2, GameMode::VizirIrav);
    StartMainScene();
    game().SetUp(2, GameMode::VizirIrav);
    Frames(1);
    game().currentLevelMap()->Finish();
    Seconds(1.2f);
    ASSERT_TRUE(IsOpen<pondra::ResultPanel>());
    auto& result = *pondra::ResultPanel::Instance;
    // Presses the real button of the result panel, so the whole path from a win to the next level
    // is run and not just the count.
    result.nextLevelBtn->GetComponent<eng::Button>()->Press();
    Frames(2);
    EXPECT_TRUE(IsOpen<pondra::FinishEndlessPanel>());
    EXPECT_FALSE(IsOpen<pondra::MessagePanel>()) << "not 'this level could not be opened'";
    EXPECT_TRUE(game().lastLoadError.empty()) << game().lastLoadError;
    EXPECT_EQ(PrefInfo::GetCoin(), 30) << "the last win still pays";
}

TEST_F(ShippedLevelsTest, NoDoorLeadsToAModeOrAPackWithoutALevel) {
    content.Level(GameMode::VizirIrav, 1);
    content.Level(GameMode::question, 1);
    content.Level(GameMode::iqPack, 1);                         // the first pack only
    // With 200 levels unlocked, lack of progress cannot be why a door is hidden; what remains is
    // whether the mode ships a level.
    PrefInfo::SetTotalUnlockedLevel(200, GameMode::VizirIrav);  // every door earned
    StartMainScene();
    pondra::Home::Instance->Show();
    Frames(1);
    ASSERT_NE(HomeChild("Emoji"), nullptr);
    ASSERT_NE(HomeChild("Question"), nullptr);
    // activeInHierarchy also takes the parents into account, so this asks whether the door can
    // really be seen.
    EXPECT_FALSE(HomeChild("Emoji")->activeInHierarchy()) << "emoji ships no level";
    EXPECT_TRUE(HomeChild("Question")->activeInHierarchy());
    EXPECT_FALSE(pondra::Home::Instance->specialBtn->activeInHierarchy());
    EXPECT_TRUE(pondra::Home::Instance->notiHome->gameObject().activeInHierarchy());

    auto& packs = *pondra::IQPackPanel::Instance;
    ASSERT_GE(packs.iQPackButtons.size(), 2u);
    EXPECT_TRUE(packs.iQPackButtons[0]->HasLevels());
    EXPECT_FALSE(packs.iQPackButtons[1]->HasLevels());
    // Calls the handler directly, as a tap on the second pack would. The pack has no level, so no
    // play may be counted and the message must open instead.
    packs.iQPackButtons[1]->OnClickBtn();
    Frames(1);
    EXPECT_EQ(game().playCount, 0) << "a pack without levels does not start";
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>()) << "it says more levels are coming";
}

}  // namespace
