// The home screen as a player meets it: the play caption, the challenge buttons' progress
// and locks, the IQ mode and its packs, the random-level offer, the midnight countdown and
// the doors to the other screens.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/services/products.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/home/mode_button.h"
#include "game/ui/home/noi_home_iq_pack.h"
#include "game/ui/home/play_random_level_panel.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/select_level/select_level_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/shop/coin_shop_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::Home;
using pondra::PrefInfo;

// Looks at the screen's own object only, and treats a screen without an Instance as closed.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

class HomeTest : public gametest::GameWorld {
  protected:
    Home& home() { return *Home::Instance; }
    std::string Shown(const eng::Ref<eng::Text>& label) {
        return label ? label->displayedText() : "<none>";
    }
    // The text of a closed message panel is not returned, so an old message left in its label
    // cannot satisfy a test.
    std::string Message() {
        return IsOpen<pondra::MessagePanel>() ? Shown(pondra::MessagePanel::Instance->messageText)
                                              : "<no message>";
    }
    /// The mode button of `name` on the home screen.
    pondra::ModeButton& ModeButtonNamed(const std::string& name) {
        // Only direct children of the home screen are searched. A missing button throws, because
        // this function returns a reference and a fatal test assertion works only in functions
        // that return nothing.
        for (eng::Transform* child : home().transform().children())
            if (child->gameObject().name() == name)
                if (auto* button = child->gameObject().GetComponent<pondra::ModeButton>())
                    return *button;
        throw std::runtime_error("no mode button " + name);
    }
    /// The button component of the home screen's child `name`, pressed as a tap would.
    void Press(const std::string& name) {
        for (eng::Transform* child : home().transform().children())
            if (child->gameObject().name() == name) {
                auto* button = child->gameObject().GetComponent<eng::Button>();
                // A fatal failure in here leaves only this helper, not the test that called it, so
                // the message carries the button's name to help find the cause.
                ASSERT_NE(button, nullptr) << name;
                button->Press();
                return;
            }
        FAIL() << "no button " << name;
    }
    /// Starts the main scene the first time, then comes back to the home screen as a
    /// closing door brings it (deactivated, set up, shown) so it redraws from the store.
    void StartOrReturnHome() {
        // Tests that loop over cases share one scene. Each case writes its values to the store
        // first and calls this afterwards, because the home screen picks them up when it is set
        // up.
        if (!started_) {
            StartMainScene();
            started_ = true;
        }
        ReturnHome();
    }
    void ReturnHome() {
        home().Deactive();
        home().SetUp();
        home().Show();
    }
    pondra::IQPackPanel& packs() { return *pondra::IQPackPanel::Instance; }
    // Uses the checked access, so a pack index beyond the list throws instead of reading outside
    // it.
    pondra::IQPackButton& pack(size_t index) { return *packs().iQPackButtons.at(index); }

  private:
    bool started_ = false;
};

// ----- The play button ------------------------------------------------------------------

TEST_F(HomeTest, TheCaptionNamesTheNextLevelThenTurnsToRandomPlayAfterTheLast) {
    struct Case {
        int unlocked;
        const char* caption;
        bool random;
    };
    // The stored number is the next level to play. 275 is the last one with a caption of its own;
    // 276 means it has been passed, and random play begins.
    for (Case c : {Case{275, "Level 275", false}, Case{276, "Random Level", true}}) {
        SCOPED_TRACE(c.unlocked);
        PrefInfo::SetTotalUnlockedLevel(c.unlocked, GameMode::VizirIrav);
        StartOrReturnHome();
        EXPECT_EQ(Shown(home().levelText), c.caption);
        EXPECT_EQ(home().isRandom, c.random);
    }
}

TEST_F(HomeTest, RandomPlayKeepsItsCaptionInAnotherLanguageAndPlaysAnEarlierLevel) {
    content.CopyFromCheckout("i18n/fr.json");
    // The level is drawn at random, so a file must exist for each one the draw may return.
    for (int level = 1; level <= 274; ++level) content.Level(GameMode::VizirIrav, level);
    PrefInfo::SetTotalUnlockedLevel(276, GameMode::VizirIrav);
    StartMainScene();
    // The language changes after the caption was drawn, so the caption has to be written again and
    // must still be the random one, not a level number.
    pondra::LocalizationSource::Of(world())->SetLanguage("fr");
    EXPECT_TRUE(home().isRandom);
    // Compared with the text looked up under the key, not with a fixed French phrase, so a better
    // translation does not break the test.
    EXPECT_EQ(Shown(home().levelText), pondra::TextOf(world(), "/Common/RandomLevel"));
    EXPECT_EQ(game().randomListLevel.size(), 273u) << "the random order was prepared";

    Press("Play");
    // Leaves time for the change from the home screen to the level. The result is random, so only
    // its range can be checked.
    Seconds(0.6f);
    EXPECT_TRUE(game().currentLevelMap() != nullptr);
    EXPECT_GE(game().currentLevel, 1);
    EXPECT_LE(game().currentLevel, 274) << "random play draws from the levels before the last";
}

TEST_F(HomeTest, TheUpdateNoticeFollowsTheRemoteSetting) {
    // The value works the other way round from what the key suggests: 1 gives the promise of
    // weekly levels, 0 the notice that new ones are coming soon.
    PrefInfo::Store().SetInt("level_update_coming_soon", 1);
    StartMainScene();
    EXPECT_EQ(Shown(home().updateText), "New levels every week!");
    PrefInfo::Store().SetInt("level_update_coming_soon", 0);
    ReturnHome();
    EXPECT_EQ(Shown(home().updateText), "New levels are coming soon!");
}

TEST_F(HomeTest, TheRemoveAdsButtonGoesOnceAdvertisingIsOff) {
    StartMainScene();
    EXPECT_TRUE(home().noAdsBtn->activeSelf());
    PrefInfo::SetAd(false);
    // A change in the store alone is not expected to reach a screen that is already open, so the
    // home screen is brought back first. The purchase test below leaves this step out on purpose.
    ReturnHome();
    EXPECT_FALSE(home().noAdsBtn->activeSelf());
}

TEST_F(HomeTest, BuyingRemoveAdsHidesTheOfferOfTheOpenHomeScreenAtOnce) {
    StartMainScene();
    ASSERT_TRUE(home().isActive());
    ASSERT_TRUE(home().noAdsBtn->activeSelf());
    // Reports the finished purchase directly, with no payment taking part. Home is not reopened
    // afterwards, so the purchase itself has to update the open screen.
    pondra::MasterControl::Instance->OnPurchased(std::string(pondra::kRemoveAdsId));
    Frames(1);
    EXPECT_FALSE(home().noAdsBtn->activeSelf()) << "without going anywhere first";
}

// ----- The midnight countdown --------------------------------------------------------------

TEST(HomeCountdown, SpansAreWrittenAsTwoDigitHoursMinutesAndSeconds) {
    // The span is in seconds. 3661 makes one hour, one minute and one second, 86399 is the longest
    // span within a day, and a negative span, when midnight has passed, gives an empty text
    // instead of a minus sign.
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3600 + 61, "01:01:01"},
                   Case{86399, "23:59:59"}, Case{-1, ""}})
        EXPECT_EQ(Home::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(HomeTest, TheCountdownRunsToMidnightAndGoesAfterIt) {
    // Set before the scene starts, so the countdown takes this day's midnight as its goal: from
    // 23:59:01 there are 59 seconds left.
    clock->Set(eng::DateTime::FromCivil(2026, 3, 14, 23, 59, 1));
    StartMainScene();
    Frames(3);
    ASSERT_TRUE(home().homeCountdownText->gameObject().activeSelf());
    EXPECT_EQ(Shown(home().homeCountdownText), "00:00:59");

    clock->Advance(60);  // one second past midnight
    // The text is renewed about once a second, so the wait must be a little longer than that for
    // the new clock time to be noticed.
    Seconds(1.1f);
    // After midnight the text disappears; it does not start again with a full day.
    EXPECT_FALSE(home().homeCountdownText->gameObject().activeSelf());
}

TEST_F(HomeTest, TheCountdownKeepsTickingAfterAScreenBroughtTheHomeBack) {
    clock->Set(eng::DateTime::FromCivil(2026, 3, 14, 20, 0, 0));
    StartMainScene();
    Frames(3);
    // Opening the level list and going home again hides and shows the home screen, which could
    // leave the countdown stopped with an old text.
    home().OnClickSelectLevel();
    pondra::SelectLevelPanel::Instance->OnClickHome();
    clock->Advance(10);
    Seconds(1.1f);
    // Four hours less the ten seconds of the jump. The 1.1 seconds of frames do not count, because
    // the test clock moves only when it is told to.
    EXPECT_EQ(Shown(home().homeCountdownText), "03:59:50");
}

TEST_F(HomeTest, AClockSetBackADayCountsToTheNextMidnightFromItsNewTime) {
    clock->Set(eng::DateTime::FromCivil(2026, 3, 14, 22, 0, 0));
    StartMainScene();
    Frames(3);
    // Two days back and an hour later in the day. A goal kept from before would now be 49 hours
    // away, so the right answer of one hour shows that the goal was worked out again.
    clock->Set(eng::DateTime::FromCivil(2026, 3, 12, 23, 0, 0));
    Seconds(1.1f);
    EXPECT_EQ(Shown(home().homeCountdownText), "01:00:00");
}

// ----- Challenge buttons ---------------------------------------------------------------------

TEST_F(HomeTest, ChallengeButtonsShowDoneOverOpenAndABadgeWhileLevelsAreLeft) {
    struct Case {
        int mainUnlocked;
        // The next emoji level to play, so one more than the number done: 4 is shown as 03 and 16
        // as 15.
        int emojiUnlocked;
        const char* progress;
        // The badge is off at both ends: while the mode is locked and once its open levels are all
        // done.
        bool badge;
        bool locked;
    };
    // Main progress 56 has passed 15, 25 and 55: three entries of five emoji levels.
    for (Case c : {Case{10, 1, "00/00", false, true}, Case{16, 1, "00/05", true, false},
                   Case{56, 4, "03/15", true, false}, Case{56, 16, "15/15", false, false},
                   Case{276, 71, "70/70", false, false}}) {
        SCOPED_TRACE(c.progress);
        PrefInfo::SetTotalUnlockedLevel(c.mainUnlocked, GameMode::VizirIrav);
        PrefInfo::SetTotalUnlockedLevel(c.emojiUnlocked, GameMode::emoji);
        StartOrReturnHome();
        pondra::ModeButton& emoji = ModeButtonNamed("Emoji");
        EXPECT_EQ(Shown(emoji.text), c.progress);
        EXPECT_EQ(emoji.notiObj->activeSelf(), c.badge);
        EXPECT_EQ(emoji.isLocked(), c.locked);
    }
}

TEST_F(HomeTest, ALockedChallengeNamesTheLevelThatOpensIt) {
    // Level 10 lies below the 35 this mode needs, so the press must lead to the message and start
    // no level.
    PrefInfo::SetTotalUnlockedLevel(10, GameMode::VizirIrav);
    StartMainScene();
    Press("Question");
    EXPECT_EQ(Message(), "Question mode unlocks at level 35");
    EXPECT_EQ(game().currentLevelMap(), nullptr);
}

TEST_F(HomeTest, AChallengeWithEverythingPlayedOffersARandomLevelBelowItsMaximum) {
    for (int level = 1; level <= 15; ++level) content.Level(GameMode::emoji, level);
    PrefInfo::SetTotalUnlockedLevel(56, GameMode::VizirIrav);
    // With main progress at 56 fifteen emoji levels are open, and 16 says that all of them have
    // been played. That is what makes the button offer a random level.
    PrefInfo::SetTotalUnlockedLevel(16, GameMode::emoji);
    StartMainScene();
    Press("Emoji");
    ASSERT_TRUE(IsOpen<pondra::PlayRandomLevelPanel>());
    auto& offer = *pondra::PlayRandomLevelPanel::Instance;
    EXPECT_EQ(Shown(offer.messageText), "Keep playing the main levels to unlock more!");
    EXPECT_EQ(Shown(offer.currentLevelNomarlMode), "Level 56");
    // The limit itself is not drawn: with 15 here the level can be 1 to 14.
    EXPECT_EQ(offer.maxLevel, 15);
    EXPECT_FALSE(game().canTap);

    offer.OnClickPlayRandom();
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen<pondra::PlayRandomLevelPanel>());
    EXPECT_EQ(game().currentMode, GameMode::emoji);
    EXPECT_GE(offer.levelCreate, 1);
    EXPECT_LE(offer.levelCreate, 14) << "the top of the range stays out";
    // The drawn number stays in the panel, so the test can check that the game started that very
    // level and did not draw again.
    EXPECT_EQ(game().currentLevel, offer.levelCreate);
}

TEST_F(HomeTest, TheRandomOfferCanSendThePlayerBackToTheMainLevels) {
    // Only the main level gets a file here, as the player turns the random emoji level down.
    content.Level(GameMode::VizirIrav, 56);
    PrefInfo::SetTotalUnlockedLevel(56, GameMode::VizirIrav);
    PrefInfo::SetTotalUnlockedLevel(16, GameMode::emoji);
    StartMainScene();
    Press("Emoji");
    pondra::PlayRandomLevelPanel::Instance->OnClickNormalMode();
    Seconds(0.6f);
    EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
    EXPECT_EQ(game().currentLevel, 56);
}

TEST_F(HomeTest, AnOpenChallengeStartsItsNextLevelOnlyWithAStoredHeart) {
    // The level file exists from the start, so when the first press starts nothing, the missing
    // heart is the reason.
    content.Level(GameMode::emoji, 4);
    PrefInfo::SetTotalUnlockedLevel(56, GameMode::VizirIrav);
    PrefInfo::SetTotalUnlockedLevel(4, GameMode::emoji);
    PrefInfo::SetHeart(0);
    // The refill clock starts now, so no heart can come back before the button is pressed.
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    Press("Emoji");
    Seconds(0.6f);
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    EXPECT_TRUE(IsOpen<pondra::HeartPanel>()) << "no heart: the heart panel offers some";

    pondra::HeartPanel::Instance->Deactive();
    PrefInfo::SetHeart(2);
    Press("Emoji");
    Seconds(0.6f);
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::emoji);
    EXPECT_EQ(game().currentLevel, 4);
}

// ----- IQ mode and packs -----------------------------------------------------------------------

TEST_F(HomeTest, TheIQModeOpensAtMainLevelThirty) {
    struct Case {
        int unlocked;
        bool opens;
    };
    // The two sides of the limit, in this order: the refused press leaves the player at home, so
    // the second case can start from there.
    for (Case c : {Case{29, false}, Case{30, true}}) {
        SCOPED_TRACE(c.unlocked);
        PrefInfo::SetTotalUnlockedLevel(c.unlocked, GameMode::VizirIrav);
        StartOrReturnHome();
        Press("IQMode");
        EXPECT_TRUE(Logged("ONCLICK_IQMODE"));
        EXPECT_EQ(IsOpen<pondra::IQPackPanel>(), c.opens);
        // Home gives way only when the packs really open; a refusal leaves it active behind the
        // message.
        EXPECT_EQ(home().isActive(), !c.opens);
        if (c.opens) continue;
        EXPECT_EQ(Message(), "IQ mode unlocks at level 30");
        pondra::MessagePanel::Instance->Close();
        EXPECT_TRUE(home().isActive()) << "closing the message comes back home";
    }
}

TEST_F(HomeTest, TheStoredUnlockTableGivesEachPackItsLevel) {
    struct Case {
        const char* stored;
        std::vector<int> levels;
    };
    // A short list replaces only the packs it names: 20,40 changes the first two and the others
    // keep 90, 120 and 150. An entry that is not a number leaves its pack at 60.
    for (const Case& c :
         {Case{"20,40", {20, 40, 90, 120, 150}}, Case{"30,60,90,120,150", {30, 60, 90, 120, 150}},
          Case{"30,x,90", {30, 60, 90, 120, 150}}}) {
        SCOPED_TRACE(c.stored);
        PrefInfo::Store().SetString("unlock_iq_pack", c.stored);
        StartOrReturnHome();
        // The table is read again by hand, because the stored text changes between cases while the
        // scene keeps running.
        packs().LoadUnlockTable();
        for (size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(pack(i).levelUnlock, c.levels[i]) << "pack " << i;
    }
}

TEST_F(HomeTest, PackButtonsShowLockedOpenCompleteAndComingSoon) {
    // Main progress 70 has passed the limits of the first two packs, 30 and 60, but not the 90 of
    // the third, so one screen shows each state.
    PrefInfo::SetTotalUnlockedLevel(70, GameMode::VizirIrav);
    PrefInfo::Store().SetInt("CompletePack0", 1);
    // Levels 11 to 13 are the first three steps of pack 1. They make it begun but not complete, so
    // it must not carry the complete mark.
    for (int level : {11, 12, 13}) PrefInfo::SetLevelStats(level, GameMode::iqPack, 3, true);
    StartMainScene();
    Press("IQMode");
    ASSERT_TRUE(IsOpen<pondra::IQPackPanel>());

    EXPECT_TRUE(pack(0).completeObj->activeSelf());
    EXPECT_EQ(Shown(pack(0).completeText), "");
    EXPECT_FALSE(pack(0).unlockText->gameObject().activeSelf());

    EXPECT_TRUE(pack(1).isUnlocked());
    EXPECT_FALSE(pack(1).completeObj->activeSelf());
    EXPECT_FALSE(pack(1).unlockText->gameObject().activeSelf());
    EXPECT_EQ(pack(1).mainImg->sprite, pack(1).unlockPackImg);

    EXPECT_FALSE(pack(2).isUnlocked());
    EXPECT_TRUE(pack(2).unlockText->gameObject().activeSelf());
    EXPECT_EQ(Shown(pack(2).unlockText), "Unlocks at level 90");
    EXPECT_EQ(pack(2).mainImg->sprite, pack(2).lockPackImg);

    // The last button stands for no real pack. Its id of -1 keeps it apart from the packs, which
    // count from 0.
    pondra::IQPackButton& comingSoon = *packs().iQPackButtons.back();
    EXPECT_EQ(comingSoon.idPack, -1);
    EXPECT_EQ(Shown(comingSoon.unlockText), "Coming soon");
}

TEST_F(HomeTest, StepMarkersLightTheWonLevelsOfAnOpenPackOnly) {
    PrefInfo::SetTotalUnlockedLevel(70, GameMode::VizirIrav);
    // Level 13 is left out on purpose: counting up to the highest won level would give 4, counting
    // the wins gives 3.
    for (int level : {11, 12, 14}) PrefInfo::SetLevelStats(level, GameMode::iqPack, 3, true);
    PrefInfo::SetLevelStats(15, GameMode::iqPack, 0, true);  // reached, not won
    PrefInfo::SetLevelStats(21, GameMode::iqPack, 3, true);  // a shut pack's level
    StartMainScene();
    Press("IQMode");
    pondra::IQPackButton& open = pack(1);
    // One marker for each of the pack's ten steps. Fatal, since the count of lit markers below
    // means little with another number.
    ASSERT_EQ(open.stepMarkers.size(), 10u);
    EXPECT_EQ(open.LevelsDone(), 3);
    int lit = 0;
    for (const auto& marker : open.stepMarkers) {
        // All ten markers of an open pack are visible, won or not. Only the colour tells them
        // apart, so that is what gets counted.
        EXPECT_TRUE(marker->gameObject().activeSelf());
        if (marker->color == open.stepDoneColor) ++lit;
    }
    EXPECT_EQ(lit, 3);
    for (const auto& marker : pack(2).stepMarkers)
        EXPECT_FALSE(marker->gameObject().activeSelf()) << "a shut pack shows no progress";
}

TEST_F(HomeTest, PressingPacksStartsOpenOnesAndExplainsTheOthers) {
    content.Level(GameMode::iqPack, 11);
    PrefInfo::SetTotalUnlockedLevel(70, GameMode::VizirIrav);
    StartMainScene();
    Press("IQMode");

    // Calls the button's handler on a shut pack, which must explain itself and leave the pack
    // screen in place for the next press.
    pack(2).OnClickBtn();
    EXPECT_EQ(Message(), "Unlocks at level 90");
    pondra::MessagePanel::Instance->Close();
    packs().iQPackButtons.back()->OnClickBtn();
    EXPECT_EQ(Message(), "More levels are coming in the next update!");
    pondra::MessagePanel::Instance->Close();

    // Starting from zero shows that the three lives checked at the end are given by opening the
    // pack and not left over.
    game().currentHeart = 0;
    pack(1).OnClickBtn();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<pondra::IQPackPanel>());
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::iqPack);
    // Pack 1 begins at its first step, which is level 11 in the numbering shared by all packs.
    EXPECT_EQ(game().currentLevel, 11);
    EXPECT_EQ(game().currentIQPack, 1);
    EXPECT_EQ(game().currentHeart, 3);
}

TEST_F(HomeTest, LeavingThePacksComesBackHome) {
    PrefInfo::SetTotalUnlockedLevel(30, GameMode::VizirIrav);
    StartMainScene();
    Press("IQMode");
    packs().OnClickExitBtn();
    // Waits for the way back to finish, since the packs do not have to be gone in the same frame.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<pondra::IQPackPanel>());
    EXPECT_TRUE(home().isActive());
}

TEST_F(HomeTest, TheIQBadgeShowsWhileAnOpenPackIsUnfinished) {
    struct Case {
        int completed;
        bool badge;
    };
    // Main progress 61 has opened the packs at 30 and 60.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.completed);
        PrefInfo::SetTotalUnlockedLevel(61, GameMode::VizirIrav);
        // Both flags are written in each case, the unset one as 0, so nothing remains from the
        // case before.
        for (int i = 0; i < 2; ++i)
            PrefInfo::Store().SetInt("CompletePack" + std::to_string(i), i < c.completed ? 1 : 0);
        StartOrReturnHome();
        EXPECT_EQ(home().notiHome->TotalPackUnlocked(), 2);
        // Two packs are open, so the badge must stay with none or one complete and go only when
        // both are.
        EXPECT_EQ(home().notiHome->notiObj->activeSelf(), c.badge);
    }
}

// ----- Doors -------------------------------------------------------------------------------

TEST_F(HomeTest, TheShopGiftAndSettingsDoorsOpenTheirScreens) {
    StartMainScene();
    // The check is kept as a function because it has to run after the press, and because each door
    // asks about a different screen type.
    struct Door {
        const char* button;
        std::function<bool()> open;
    };
    for (const Door& door : {Door{"Shop", [] { return IsOpen<pondra::CoinShopPanel>(); }},
                             Door{"Daily", [] { return IsOpen<pondra::UIDailyGiftPanel>(); }},
                             Door{"Settings", [] { return IsOpen<pondra::SettingPanel>(); }}}) {
        SCOPED_TRACE(door.button);
        // The door before this one closed the home screen, so it is shown again before the next
        // button is pressed.
        home().Show();
        Press(door.button);
        EXPECT_TRUE(door.open());
        EXPECT_FALSE(home().isActive());
    }
}

}  // namespace
