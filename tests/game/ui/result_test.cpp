// The screens after a won level as a player meets them: the win screen's IQ, coins and ways
// forward, the special-level and IQ-pack variants, the new-challenge and challenge-finished
// announcements and the end of content, each with its back key.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/core/back_button_controller.h"
#include "game/core/level_map.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/finish_challenge_panel.h"
#include "game/ui/result/finish_endless_panel.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/new_challenge_panel.h"
#include "game/ui/result/result_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;
using pondra::ResultPanel;

// Plays levels to a win in a full test world and checks which screen follows, what it shows and
// what the player is paid. A test usually sets the stored progress, registers its levels and
// starts the main scene through Start, then calls Win and reads the panel singletons. Progress
// that decides which screen appears has to be stored before the win. The parameterised fixtures
// run one scenario over several ways of leaving a screen, comparing the coins or the mode that
// results.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->isOpen();
}

// An unset reference counts as not visible, and so does an object that is active itself but sits
// under an inactive parent.
bool Visible(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

template <typename Component>
bool Visible(const eng::Ref<Component>& component) {
    return component && component->gameObject().activeInHierarchy();
}

// A missing label gives a marker text, so a comparison fails with a readable message instead of
// dereferencing null.
std::string Shown(const eng::Ref<eng::Text>& label) {
    return label ? label->displayedText() : "<none>";
}

class ResultTest : public gametest::GameWorld {
  protected:
    /// Every screen text in English, the checkout's.
    void SetUp() override {
        // The base set-up runs first, so the values written below are the ones that stand when the
        // test begins.
        GameWorld::SetUp();
        PrefInfo::SetTotalUnlockedLevel(1, GameMode::VizirIrav);
        ads->fill = true;  // a video is always there to be watched
    }

    /// Plays `level` of `mode` and wins it; `open` waits for the win screen.
    void Win(GameMode mode, int level, bool open = true) {
        // The wait of 1.2 s covers the second between a win and its screen. Pass false for `open`
        // when a test looks into that second or expects a different screen. The assertions are
        // fatal to this helper alone: after a failure the calling test carries on with its next
        // line.
        game().SetUp(level, mode);
        Frames(1);
        ASSERT_NE(game().currentLevelMap(), nullptr) << "level " << level << " did not load";
        game().currentLevelMap()->Finish();
        if (open) {
            Seconds(1.2f);
            ASSERT_TRUE(IsOpen<ResultPanel>());
        }
    }
    void Start(std::initializer_list<std::pair<GameMode, int>> levels) {
        // Levels are registered before the scene starts; a test that learns a level number from
        // the running scene adds it to `content` afterwards.
        for (auto [mode, level] : levels) content.Level(mode, level);
        StartMainScene();
    }
    ResultPanel& result() { return *ResultPanel::Instance; }
    /// A press on a button of the screen, as a tap would do it.
    void Press(const eng::Ref<eng::GameObject>& object) {
        ASSERT_TRUE(object);
        // Takes the object's own Button component; one on a child would not be found and fails
        // with the object's name.
        auto* button = object->GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << object->name();
        button->Press();
    }
    void Press(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        button->Press();
    }
    void BackKey() {
        Seconds(1.1f);             // the back key rests for a second after a screen opens
        ads->CloseInterstitial();  // an advertisement on top holds the back key
        Frames(1);
        Key("Escape");
        Frames(1);
    }
};

TEST_F(ResultTest, TheIQCountsUpFromZeroAndLandsOnTheStoredScore) {
    PrefInfo::SetLevelStats(3, GameMode::VizirIrav, 3, true);  // a replay leaves the IQ alone
    Start({{GameMode::VizirIrav, 3}});
    PrefInfo::SetIQ(93.456f);  // after the first-run seeding
    Win(GameMode::VizirIrav, 3, false);
    // Steps frame by frame instead of using Win's fixed wait, so the label is read in the frame
    // the screen opens, while the count is still low. The limit of 120 frames keeps a screen that
    // does not open from hanging the test.
    for (int frame = 0; frame < 120 && !IsOpen<ResultPanel>(); ++frame) Frames(1);
    ASSERT_TRUE(IsOpen<ResultPanel>());
    const std::string first = Shown(result().iqText);
    // rfind with position 0 tests for the prefix. The four characters of "IQ: " are then cut off,
    // so "IQ: 12.30" is read as 12.3.
    ASSERT_EQ(first.rfind("IQ: ", 0), 0u) << first;
    EXPECT_LT(std::stof(first.substr(4)), 20.0f) << "the count starts near zero";
    Seconds(2.0f);
    // The score is cut to two decimals, not rounded: 93.456 shows as 93.45, where rounding would
    // give 93.46.
    EXPECT_EQ(Shown(result().iqText), "IQ: 93.45");
    EXPECT_EQ(Shown(result().iqText2), "IQ: 93.45");
    EXPECT_FLOAT_EQ(result().iqText->transform().localScale().x, 1.0f) << "the pulse is over";
}

TEST_F(ResultTest, TheLevelAndItsCongratulationAreShown) {
    Start({{GameMode::VizirIrav, 4}});
    Win(GameMode::VizirIrav, 4);
    EXPECT_EQ(Shown(result().levelText), "Level 4");
    const auto* texts = pondra::LocalizationSource::Of(world());
    // Makes sure that level 4 really has its own line, so the comparison below is with that text
    // and not with the result of a failed lookup.
    ASSERT_TRUE(texts && texts->Has("/EndGame/Level4")) << "level 4 has a line of its own";
    EXPECT_EQ(Shown(result().winText), texts->Lookup("/EndGame/Level4"));
    EXPECT_TRUE(Visible(result().nextLevelBtn));
    EXPECT_TRUE(Visible(result().homeTopBtn));
    EXPECT_FALSE(pondra::GameController::Instance->canTap) << "the level behind is closed";
}

TEST_F(ResultTest, ALevelWithoutALineOfItsOwnGetsACommonOne) {
    Start({{GameMode::VizirIrav, 250}});
    Win(GameMode::VizirIrav, 250);
    EXPECT_EQ(Shown(result().winText), "Sharp thinking!") << "the fifth common variant";
}

// Every mode numbers its levels from 1: the win of emoji level 3 shows the emoji level's line,
// not the one about main level 3.
TEST_F(ResultTest, EachModeShowsTheLineOfItsOwnLevel) {
    Start({{GameMode::emoji, 3}, {GameMode::question, 3}});
    const auto* texts = pondra::LocalizationSource::Of(world());
    ASSERT_NE(texts, nullptr);
    for (GameMode mode : {GameMode::emoji, GameMode::question}) {
        const std::string key = ResultPanel::WinTextKey(mode, 3);
        ASSERT_TRUE(texts->Has(key)) << key;
        // The lines must differ from the main level's; with equal texts the check after the win
        // would pass even if the mode were ignored.
        ASSERT_NE(texts->Lookup(key),
                  texts->Lookup(ResultPanel::WinTextKey(GameMode::VizirIrav, 3)));
    }
    // A challenge level's win may announce the next step of the mode instead of opening the
    // win screen; the line is chosen the moment the level is won either way.
    for (GameMode mode : {GameMode::emoji, GameMode::question}) {
        Win(mode, 3, false);
        EXPECT_EQ(Shown(result().winText), texts->Lookup(ResultPanel::WinTextKey(mode, 3)))
            << pondra::ModeName(mode);
    }
}

/// Each way out of the win screen, and the coins it leaves the player with: the win pays
/// through SkipEndGame alone, which the continue button calls before it goes on.
struct WayOut {
    const char* name;
    void (*leave)(ResultPanel&);
    // The player's coins after leaving, starting from none: 30 where SkipEndGame runs on a first
    // win, 0 where the screen is left another way.
    int coins;
};

class WinCoinsTest : public ResultTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WinCoinsTest, TheCoinsOfAFirstWinArePaidOnlyThroughSkipEndGameAndOnce) {
    Start({{GameMode::VizirIrav, 2}, {GameMode::VizirIrav, 3}});
    Win(GameMode::VizirIrav, 2);
    EXPECT_EQ(PrefInfo::GetCoin(), 0) << "nothing is paid while the screen is open";
    // Leaving twice in the same frame stands for a double tap: the second call must neither pay
    // again nor reopen the screen. In the SkipEndGame case this makes four calls to it in all, and
    // the total is still 30.
    GetParam().leave(result());
    GetParam().leave(result());
    Frames(2);
    EXPECT_EQ(PrefInfo::GetCoin(), GetParam().coins);
    EXPECT_FALSE(IsOpen<ResultPanel>());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WinCoinsTest,
    ::testing::Values(
        WayOut{"NextButton",
               [](ResultPanel& r) { r.nextLevelBtn->GetComponent<eng::Button>()->Press(); }, 30},
        WayOut{"Retry", [](ResultPanel& r) { r.Retry(); }, 0},
        WayOut{"Home", [](ResultPanel& r) { r.ToHome(); }, 0},
        WayOut{"PlayNormal", [](ResultPanel& r) { r.PlayNormalMode(); }, 0},
        WayOut{"SkipEndGame",
               [](ResultPanel& r) {
                   r.SkipEndGame();
                   r.SkipEndGame();
                   r.ToHome();
               },
               30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTest, AReplayedLevelPaysTwoCoinsAndTheScreenShowsNoCoins) {
    // Storing the level as already won before the scene starts makes the coming win a replay,
    // which pays 2 coins instead of 30.
    PrefInfo::SetLevelStats(2, GameMode::VizirIrav, 3, true);
    Start({{GameMode::VizirIrav, 2}, {GameMode::VizirIrav, 3}});
    Win(GameMode::VizirIrav, 2);
    EXPECT_EQ(result().gameObject().transform().Find("Card/Coins"), nullptr);
    EXPECT_EQ(result().gameObject().transform().Find("Card/DoubleCoin"), nullptr);
    Press(result().nextLevelBtn);
    Frames(1);
    EXPECT_EQ(PrefInfo::GetCoin(), 2);
    EXPECT_EQ(game().currentLevel, 3);
}

// The second between a win and its screen belongs to the level: leaving it then stops the
// presentation, and the recorded win still pays its coins, once.
TEST_F(ResultTest, LeavingBeforeTheWinScreenOpensCancelsItAndPaysTheWinOnce) {
    struct Case {
        const char* name;
        void (*leave)(pondra::GameController&);
    };
    Start({{GameMode::VizirIrav, 2}, {GameMode::VizirIrav, 3}});
    int expected = 0;
    for (const Case& c : {Case{"home", [](pondra::GameController& g) { g.Close(); }},
                          Case{"retry", [](pondra::GameController& g) { g.Retry(); }},
                          Case{"level menu", [](pondra::GameController& g) { g.ToLevelMenu(); }}}) {
        SCOPED_TRACE(c.name);
        Win(GameMode::VizirIrav, 2, false);
        // Six frames are well inside the second before the win screen; the assertion below
        // confirms that the presentation is still pending when the level is left.
        Frames(6);
        ASSERT_TRUE(game().isShowingWin());
        c.leave(game());
        // The same level is won in each round, so the expected total goes 30, 32, 34: the first
        // win pays 30 and the two replays 2 each.
        expected += expected == 0 ? 30 : 2;  // the first win, then replays
        EXPECT_EQ(PrefInfo::GetCoin(), expected);
        // Runs past the moment when the cancelled screen would have opened, so a presentation that
        // was still pending would show up here or pay a second time.
        Seconds(2.0f);
        ads->CloseInterstitial();
        EXPECT_FALSE(IsOpen<ResultPanel>()) << "no win screen over what came next";
        EXPECT_FALSE(game().isShowingWin());
        EXPECT_EQ(PrefInfo::GetCoin(), expected) << "paid once";
    }
}

TEST_F(ResultTest, PressingNextTwiceStartsTheNextLevelOnce) {
    Start({{GameMode::VizirIrav, 2}, {GameMode::VizirIrav, 3}});
    Win(GameMode::VizirIrav, 2);
    // Read after the win, so the difference counts just the starts caused by the two presses.
    const int played = game().playCount;
    Press(result().nextLevelBtn);
    Press(result().nextLevelBtn);
    Frames(1);
    EXPECT_EQ(game().currentLevel, 3);
    EXPECT_EQ(game().playCount, played + 1);
}

TEST_F(ResultTest, AFreeHintOnlyForAWatchedVideo) {
    Start({{GameMode::VizirIrav, 2}});
    Win(GameMode::VizirIrav, 2);
    const int hints = PrefInfo::TotalHint();
    result().WatchAds();
    // A video that was not watched to its reward leaves the hints as they were, and the button can
    // be used again, as the second round shows.
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_EQ(PrefInfo::TotalHint(), hints);
    result().WatchAds();
    ASSERT_TRUE(AnswerVideo(true));
    EXPECT_EQ(PrefInfo::TotalHint(), hints + 1);
    // Once the hint is given the button is switched off, so the same screen does not offer a
    // second one.
    EXPECT_FALSE(result().getMoreHintBtn->interactable);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_TRUE(Logged("REWARDAD_ENDGAME"));
}

TEST_F(ResultTest, EveryTenthMainLevelOffersItsSpecialLevel) {
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::VizirIrav);
    // The special level's number is the main level divided by ten: level 20 leads to special level
    // 2, so that one has to exist in the content.
    content.Level(GameMode::Special, 2);
    Start({{GameMode::VizirIrav, 20}});
    Win(GameMode::VizirIrav, 20);
    EXPECT_TRUE(Visible(result().special));
    EXPECT_FALSE(Visible(result().normal));
    EXPECT_FALSE(Visible(result().getMoreHintBtn));
    EXPECT_FALSE(Visible(result().removeAdsBtn));
    EXPECT_TRUE(Visible(result().specialLevelBtn));

    result().OnClickPlaySpecialLevel();
    // Refusing the video keeps the win screen open, which is what allows the second try below.
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_TRUE(IsOpen<ResultPanel>()) << "no video, no special level";
    result().OnClickPlaySpecialLevel();
    ASSERT_TRUE(AnswerVideo(true));
    Frames(1);
    EXPECT_EQ(game().currentMode, GameMode::Special);
    EXPECT_EQ(game().currentLevel, 2);
    // The event carries the main level, padded to three digits, and not the number of the special
    // level.
    EXPECT_TRUE(Logged("PLAY_SPECIAL_LEVEL_020"));
}

TEST_F(ResultTest, NoSpecialOfferWhenSwitchedOffOrAlreadyPassed) {
    struct Case {
        const char* why;
        int levelSpecial;
        bool passed;
    };
    // One condition per round: the first turns the offer off by its setting, the second turns the
    // setting on and marks special level 3, the one belonging to level 30, as passed.
    for (const Case& c : {Case{"switched off", 0, false}, Case{"already passed", 1, true}}) {
        SCOPED_TRACE(c.why);
        store.SetInt("level_special", c.levelSpecial);
        if (c.passed) PrefInfo::SetPassLevelSpecial(3);
        // The scene is started in the first round and reused in the second, so the changed setting
        // and progress must take effect while the game is running.
        if (!pondra::Controller::Instance) Start({{GameMode::VizirIrav, 30}});
        Win(GameMode::VizirIrav, 30);
        EXPECT_FALSE(Visible(result().special));
        EXPECT_TRUE(Visible(result().normal));
        // Closes the win screen, so the next round does not mistake the old one for its own.
        result().ToHome();
        Frames(1);
    }
}

TEST_F(ResultTest, WithoutAdvertisingTheRemoveAdsOfferNeverShows) {
    PrefInfo::SetAd(false);
    Start({{GameMode::VizirIrav, 2}});
    Win(GameMode::VizirIrav, 2);
    // Repeated because an offer that appears only on some set-ups could be absent from a single
    // one by luck.
    for (int i = 0; i < 20; ++i) {
        result().SetUp(2, 0);
        EXPECT_FALSE(Visible(result().removeAdsBtn));
    }
}

TEST_F(ResultTest, TheTenthLevelOfTheLastIQPackEndsThePacks) {
    content.Level(GameMode::iqPack, 10);
    content.Level(GameMode::iqPack, 50);
    StartMainScene();
    // The number of packs is read from the running scene, from the pack panel if there is one and
    // otherwise from the win screen, so the test does not depend on a fixed count.
    const int total = pondra::IQPackPanel::Instance
                          ? pondra::IQPackPanel::Instance->totalPackAvalble
                          : result().totalPackAvalble;
    ASSERT_GE(total, 1);
    // Ten levels make a pack and packs are counted from 0: with 5 packs the last level is 50 and
    // the last pack is 4. The level is added here because the count is known only once the scene
    // runs.
    content.Level(GameMode::iqPack, total * 10);
    game().currentIQPack = total - 1;
    Win(GameMode::iqPack, total * 10);
    EXPECT_EQ(Shown(result().notiIQText), "You've completed every IQ pack!");
    EXPECT_TRUE(Visible(result().noti));
    EXPECT_TRUE(Visible(result().replayBtn));
    EXPECT_TRUE(Visible(result().playNormalBig));
    EXPECT_FALSE(Visible(result().nextLevelBtn));
    EXPECT_FALSE(Visible(result().homeTopBtn)) << "the IQ layout has its home button below";
    // The completed pack is stored under its index from 0, so with 5 packs the key is
    // "CompletePack4".
    EXPECT_EQ(store.GetInt("CompletePack" + std::to_string(total - 1), 0), 1);
}

TEST_F(ResultTest, ALockedNextPackNamesItsLevel) {
    // The list gives the main level at which each pack opens, by pack index: pack 0 at 30, pack 1
    // at 60. With 40 levels unlocked, the pack after pack 0 is still locked and the message names
    // 60.
    store.SetString("unlock_iq_pack", "30,60,90,120,150");
    PrefInfo::SetTotalUnlockedLevel(40, GameMode::VizirIrav);
    content.Level(GameMode::iqPack, 10);
    StartMainScene();
    // The pack panel and the win screen each hold a pack count; both are set to the five entries
    // of the list above.
    if (pondra::IQPackPanel::Instance) pondra::IQPackPanel::Instance->totalPackAvalble = 5;
    result().totalPackAvalble = 5;
    game().currentIQPack = 0;
    Win(GameMode::iqPack, 10);
    EXPECT_EQ(Shown(result().notiIQText), "The next pack unlocks at level 60!");
    EXPECT_FALSE(Visible(result().playNextPackIQ));

    // Exactly 60 is enough: the limit is inclusive, so the notice goes away and the button for the
    // next pack appears.
    PrefInfo::SetTotalUnlockedLevel(60, GameMode::VizirIrav);
    result().ToHome();
    // Level 11 is the first of pack 1, since pack 0 holds levels 1 to 10; the press below has to
    // find it.
    content.Level(GameMode::iqPack, 11);
    Win(GameMode::iqPack, 10);
    EXPECT_FALSE(Visible(result().noti));
    EXPECT_TRUE(Visible(result().playNextPackIQ));
    EXPECT_TRUE(Visible(result().playNormalSmall));
    Press(result().playNextPackIQ);
    Frames(1);
    EXPECT_EQ(game().currentIQPack, 1);
    EXPECT_EQ(game().currentLevel, 11);
}

TEST_F(ResultTest, TheBackKeyGoesHomeOnce) {
    Start({{GameMode::VizirIrav, 2}});
    Win(GameMode::VizirIrav, 2);
    BackKey();
    EXPECT_FALSE(IsOpen<ResultPanel>());
    EXPECT_TRUE(pondra::Home::Instance->isActive());
    EXPECT_EQ(PrefInfo::GetCoin(), 0) << "only going on pays the win";
}

class ChallengeScreensTest : public ResultTest {};

TEST_F(ChallengeScreensTest, AMainLevelThatOpensAChallengeAnnouncesIt) {
    PrefInfo::SetTotalUnlockedLevel(15, GameMode::VizirIrav);
    Start({{GameMode::VizirIrav, 15}, {GameMode::VizirIrav, 16}, {GameMode::emoji, 1}});
    Win(GameMode::VizirIrav, 15, false);
    // Two frames are enough here: the announcement comes at once, without the second's wait that
    // precedes the win screen.
    Frames(2);
    auto& panel = *pondra::NewChallengePanel::Instance;
    ASSERT_TRUE(IsOpen<pondra::NewChallengePanel>());
    EXPECT_FALSE(IsOpen<ResultPanel>()) << "instead of the win screen";
    EXPECT_EQ(Shown(panel.modeText), "EMOJI");
    // The label names the main level that would come next, 16, and not the one just won.
    EXPECT_EQ(Shown(panel.lvText), "Level 16");

    BackKey();
    EXPECT_TRUE(IsOpen<pondra::NewChallengePanel>()) << "the back key does not choose";
    BackKey();
    EXPECT_TRUE(IsOpen<pondra::NewChallengePanel>());

    panel.ContinueNormalMode();
    Frames(1);
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
    EXPECT_EQ(game().currentLevel, 16);
    EXPECT_TRUE(Logged("NEWCHALLENGEPANEL_emoji_CONTINUE"));
}

TEST_F(ChallengeScreensTest, PlayNowStartsTheNewModeAndOnlyContinuePaysTheWin) {
    PrefInfo::SetTotalUnlockedLevel(15, GameMode::VizirIrav);
    Start({{GameMode::VizirIrav, 15}, {GameMode::emoji, 1}});
    Win(GameMode::VizirIrav, 15, false);
    Frames(2);
    // Goes to the first emoji level without passing through SkipEndGame, so the 30 coins that the
    // continue button brings in the test above are not paid.
    pondra::NewChallengePanel::Instance->PlayNow();
    Frames(1);
    EXPECT_EQ(game().currentMode, GameMode::emoji);
    EXPECT_EQ(game().currentLevel, 1);
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
}

TEST_F(ChallengeScreensTest, InRandomPlayTheAnnouncementSaysRandomLevel) {
    // One level beyond 275, which the end-of-content test treats as the last, so the game is in
    // random play and a level number would mean nothing. SetUp is called directly, as the label
    // does not depend on a win.
    PrefInfo::SetTotalUnlockedLevel(276, GameMode::VizirIrav);
    Start({{GameMode::VizirIrav, 15}});
    ASSERT_TRUE(pondra::Home::Instance->isRandom);
    pondra::NewChallengePanel::Instance->SetUp(GameMode::question);
    EXPECT_EQ(Shown(pondra::NewChallengePanel::Instance->lvText), "Random Level");
    EXPECT_EQ(Shown(pondra::NewChallengePanel::Instance->modeText), "QUESTION");
}

/// The challenge-finished screen's way back, by the hearts the player has.
struct FinishCase {
    // With at least one heart the way back starts the main level; with none it ends at home with
    // the hearts panel open.
    int hearts;
    // Chooses between the back key and the panel's own button; both must lead to the same place.
    bool byBackKey;
};

class FinishChallengeTest : public ResultTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishChallengeTest, TheLastChallengeLevelLeadsBackToTheMainModeOrTheHearts) {
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::VizirIrav);  // emoji levels 1-5 are open
    PrefInfo::SetHeart(GetParam().hearts);
    PrefInfo::SetLastDieTime(clock->Now());
    Start({{GameMode::emoji, 5}, {GameMode::VizirIrav, 20}});
    Win(GameMode::emoji, 5, false);
    Frames(2);
    auto& panel = *pondra::FinishChallengePanel::Instance;
    ASSERT_TRUE(IsOpen<pondra::FinishChallengePanel>());
    EXPECT_EQ(Shown(panel.modeText), "EMOJI");
    // The main level to return to is the highest unlocked one, 20 as stored above.
    EXPECT_EQ(Shown(panel.playText), "Level 20");
    if (GetParam().byBackKey)
        BackKey();
    else
        panel.PlayNormalLevel();
    Frames(1);
    EXPECT_FALSE(IsOpen<pondra::FinishChallengePanel>());
    EXPECT_EQ(PrefInfo::GetCoin(), 0) << "the win pays through SkipEndGame only";
    if (GetParam().hearts > 0) {
        EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
        EXPECT_EQ(game().currentLevel, 20);
    } else {
        EXPECT_TRUE(IsOpen<pondra::HeartPanel>()) << "no heart: the hearts panel";
        EXPECT_TRUE(pondra::Home::Instance->isActive());
    }
}

// Both heart states are paired with both ways out, so the back key cannot get round the heart
// check that the button makes.
INSTANTIATE_TEST_SUITE_P(Hearts, FinishChallengeTest,
                         ::testing::Values(FinishCase{2, false}, FinishCase{0, false},
                                           FinishCase{2, true}, FinishCase{0, true}));

TEST_F(ChallengeScreensTest, NextAfterTheLastLevelShowsTheEndOfContent) {
    PrefInfo::SetTotalUnlockedLevel(275, GameMode::VizirIrav);
    Start({{GameMode::VizirIrav, 275}});
    Win(GameMode::VizirIrav, 275);
    // Level 275 has no successor, so Next opens the end-of-content screen instead of starting a
    // level.
    result().Next();
    Frames(1);
    auto& panel = *pondra::FinishEndlessPanel::Instance;
    ASSERT_TRUE(IsOpen<pondra::FinishEndlessPanel>());
    EXPECT_EQ(Shown(panel.messageText), "More levels are coming in the next update!");
    // Holds whether the finished level's map is gone or merely inactive: a null map ends the
    // expression as false before it is dereferenced.
    EXPECT_EQ(game().currentLevelMap() && game().currentLevelMap()->gameObject().activeSelf(),
              false);
    BackKey();
    EXPECT_FALSE(IsOpen<pondra::FinishEndlessPanel>());
    EXPECT_TRUE(pondra::Home::Instance->isActive());
    // isActive and isHome are separate states: the back key brings up Home, yet isHome stays
    // false.
    EXPECT_FALSE(pondra::Home::Instance->isHome);
}

}  // namespace
