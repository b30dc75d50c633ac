// The utility screens as a player meets them: pausing a level, the settings screen and its
// toggles, the rate prompt, the feedback mail, the message panel's way home, and quitting
// with the back key from the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/back_button_controller.h"
#include "game/presentation/fake_vibrator.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/vibration.h"
#include "game/ui/home/home.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_no_internet_panel.h"
#include "game/ui/settings/app_links.h"
#include "game/ui/settings/feed_back_panel.h"
#include "game/ui/settings/language_panel.h"
#include "game/ui/settings/pause_panel.h"
#include "game/ui/settings/quit_panel.h"
#include "game/ui/settings/rate_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/shop/coin_shop_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// The table of screens near the end of the tests stores instances of this template as plain
// functions, so it must stay callable without arguments.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

/// Counts the quit requests instead of ending the test program.
class RecordingQuit final : public pondra::IApplicationQuit {
  public:
    void RequestQuit() override { ++requests; }
    int requests = 0;
};

class SettingsTest : public gametest::GameWorld {
  protected:
    // The vibrator is set through a static function and so outlives a single test's world. It is
    // installed here and taken out again in TearDown.
    void SetUp() override {
        GameWorld::SetUp();
        pondra::Vibration::SetVibrator(vibrator);
        // Level 1 is the default for Play. Level 4 serves the advert test, which needs a level
        // further into the game.
        content.Level(GameMode::VizirIrav, 1);
        content.Level(GameMode::VizirIrav, 4);
    }
    void TearDown() override {
        GameWorld::TearDown();
        // This clears the static vibrator after the world is gone, so later tests do not record
        // into this fixture's object.
        pondra::Vibration::SetVibrator(nullptr);
    }
    void Start() {
        StartMainScene();
        // The service is handed over by address and the fixture keeps ownership. It is provided
        // after the scene has started, so each new start needs it again.
        world().ProvideService<pondra::IApplicationQuit>(&quit);
    }
    void Play(int level = 1) {
        // The level is started directly through the controller, so tests that only need a running
        // level do not depend on the home screen.
        pondra::Controller::Instance->PlayChallenge(level, GameMode::VizirIrav, false);
        Frames(2);
    }
    /// Presses the button at `path` under the screen, as a tap would.
    void Press(const eng::Component& screen, const std::string& path) {
        eng::Transform* found = screen.transform().Find(path);
        // A failed ASSERT leaves only this helper and not the calling test. The test goes on after
        // a wrong path, and later failures may just be its result.
        ASSERT_NE(found, nullptr) << path;
        auto* button = found->gameObject().GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << path;
        // The button is pressed directly, without a pointer position, so these tests do not depend
        // on the layout.
        button->Press();
    }
    /// The game's sounds, for the tests that listen (the null audio device plays them).
    void CopySounds() {
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / "sounds"))
            content.CopyFromCheckout("sounds/" + entry.path().filename().string());
    }
    // An unset reference counts as not shown. A check that something is hidden therefore also
    // passes when the reference is missing.
    bool Shown(const eng::Ref<eng::GameObject>& look) { return look && look->activeSelf(); }
    pondra::Home& home() { return *pondra::Home::Instance; }

    // The pointer is shared, so the test can read the recorded calls while the game uses the same
    // object.
    std::shared_ptr<pondra::FakeVibrator> vibrator = std::make_shared<pondra::FakeVibrator>();
    RecordingQuit quit;
};

// ----- Pause --------------------------------------------------------------------------------

TEST_F(SettingsTest, PauseFreezesTheLevelAndResumeGivesItBack) {
    Start();
    Play();
    auto& pause = *pondra::PausePanel::Instance;
    pause.SetUp();
    EXPECT_TRUE(IsOpen<pondra::PausePanel>());
    EXPECT_EQ(world().time().timeScale, 0.0f);
    // Pausing does two things, stopping time and refusing taps, and resuming has to undo both.
    EXPECT_FALSE(game().canTap);
    Press(pause, "Box/Resume");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<pondra::PausePanel>());
    EXPECT_EQ(world().time().timeScale, 1.0f);
    EXPECT_TRUE(game().canTap);
}

TEST_F(SettingsTest, HomeFromPauseAsksForAnInterstitial) {
    // Far enough into the game and long enough since the last advert for one to be due.
    PrefInfo::SetTotalUnlockedLevel(10, GameMode::VizirIrav);
    // The advert answers by itself, so the way home is not left waiting for it.
    ads->autoAnswer = true;
    Start();
    Play(4);
    // The clock moves after the level has started, so the waiting time is counted from a running
    // game.
    clock->Advance(600);
    pondra::PausePanel::Instance->SetUp();
    Press(*pondra::PausePanel::Instance, "Box/Home");
    Seconds(1.0f);
    EXPECT_TRUE(home().isActive());
    EXPECT_FALSE(IsOpen<pondra::GameUI>());
    // Leaving through the home button must also restart time, or the home screen would stay frozen
    // by the pause.
    EXPECT_EQ(world().time().timeScale, 1.0f);
    EXPECT_EQ(ads->interstitialRequests, 1);
}

TEST_F(SettingsTest, RetryFromPauseReplaysTheLevelUnfrozen) {
    Start();
    Play();
    // The count is taken once the level is running, so the expected rise of one belongs to the
    // retry alone.
    const int played = game().playCount;
    pondra::PausePanel::Instance->SetUp();
    Press(*pondra::PausePanel::Instance, "Box/Retry");
    Frames(2);
    EXPECT_EQ(game().playCount, played + 1);
    EXPECT_EQ(game().currentLevel, 1);
    EXPECT_EQ(world().time().timeScale, 1.0f);
    EXPECT_TRUE(game().canTap);
}

// ----- Toggles ------------------------------------------------------------------------------

TEST_F(SettingsTest, EachToggleFlipsItsSettingAndItsLook) {
    Start();
    struct Case {
        const char* button;
        const char* key;
        // Each setting has its own "off" object, so a case carries a function that picks it from
        // whichever panel is being tested.
        std::function<eng::Ref<eng::GameObject>(pondra::SettingsTogglePanel&)> offLook;
    };
    const Case cases[] = {
        {"Box/Sound", "SoundOn", [](auto& p) { return p.muteObj; }},
        {"Box/Music", "MusicOn", [](auto& p) { return p.muteMusicObj; }},
        {"Box/Vibration", "Vibration", [](auto& p) { return p.unVibrationObj; }},
    };
    // Both screens share the toggle base class, so one set of cases runs against each.
    for (pondra::SettingsTogglePanel* panel :
         {static_cast<pondra::SettingsTogglePanel*>(pondra::PausePanel::Instance.get()),
          static_cast<pondra::SettingsTogglePanel*>(pondra::SettingPanel::Instance.get())}) {
        // The panel is refreshed and shown directly, without SetUp, so only the toggles are tested
        // and not what opening the screen does besides.
        panel->Check();
        panel->gameObject().SetActive(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(panel->gameObject().name() + " " + c.button);
            Press(*panel, c.button);
            // The fallback is the opposite of the expected value, here and after the second press.
            // If the key were not written at all, the check would fail instead of passing on its
            // default.
            EXPECT_EQ(store.GetInt(c.key, 1), 0);
            EXPECT_TRUE(Shown(c.offLook(*panel)));
            Press(*panel, c.button);
            EXPECT_EQ(store.GetInt(c.key, 0), 1);
            EXPECT_FALSE(Shown(c.offLook(*panel)));
        }
        // The first panel is closed before the second one is opened.
        panel->Deactive();
    }
}

TEST_F(SettingsTest, TheTogglesAreDrawnFromTheStore) {
    // The values are stored before the scene starts. The music key is left out on purpose of the
    // check below, which shows that a missing key counts as on.
    store.SetInt("SoundOn", 0);
    store.SetInt("Vibration", 0);
    Start();
    auto& pause = *pondra::PausePanel::Instance;
    pause.SetUp();
    EXPECT_TRUE(Shown(pause.muteObj));
    EXPECT_FALSE(Shown(pause.unmuteObj));
    EXPECT_FALSE(pause.isSFXEnabled);
    EXPECT_TRUE(Shown(pause.unmuteMusicObj));
    EXPECT_TRUE(Shown(pause.unVibrationObj));
}

TEST_F(SettingsTest, MusicOffPausesTheMusicAndOnContinuesIt) {
    // The sounds must be in place before the scene starts, because the home screen begins its
    // music during start-up.
    CopySounds();
    Start();
    auto* sound = pondra::SoundManager::Instance.get();
    ASSERT_NE(sound, nullptr);
    // If no music were playing at first, the check after switching it off would prove nothing.
    ASSERT_TRUE(sound->IsMusicPlaying()) << "the home screen started its music";
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();
    Press(settings, "Box/Music");
    EXPECT_FALSE(sound->IsMusicPlaying());
    Press(settings, "Box/Music");
    EXPECT_TRUE(sound->IsMusicPlaying());
}

TEST_F(SettingsTest, SoundOffStopsTheClickThatPlaysAndOnConfirmsWithOne) {
    CopySounds();
    Start();
    auto* sound = pondra::SoundManager::Instance.get();
    ASSERT_NE(sound, nullptr);
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();
    sound->PlaySFX(pondra::SFX::clickSFX);
    // The click must really be playing here, so that silence after the press means it was stopped
    // and not that it never began.
    ASSERT_TRUE(sound->sfxPlayer->isPlaying());
    Press(settings, "Box/Sound");
    EXPECT_FALSE(sound->sfxPlayer->isPlaying());
    sound->PlaySFX(pondra::SFX::clickSFX);
    // Switching sound off does more than stop the current click: a new request is refused as well.
    EXPECT_FALSE(sound->sfxPlayer->isPlaying()) << "no sound while it is off";
    Press(settings, "Box/Sound");
    EXPECT_TRUE(sound->sfxPlayer->isPlaying()) << "the settings screen confirms with a click";
}

TEST_F(SettingsTest, VibrationBuzzesOnlyWhenSwitchedOn) {
    Start();
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();
    // No vibration setting is stored, so it starts as on and the first press switches it off.
    Press(settings, "Box/Vibration");
    EXPECT_TRUE(vibrator->calls.empty()) << "switched off: nothing buzzes";
    pondra::Vibration::Vibrate(100);
    EXPECT_TRUE(vibrator->calls.empty()) << "the game's own buzzes stop too";
    Press(settings, "Box/Vibration");
    // The whole list is compared, so exactly one buzz was made. Neither the press that switched
    // vibration off nor the request for 100 left a call; the single 40 comes from switching it on.
    EXPECT_EQ(vibrator->calls, std::vector<std::string>{"Vibrate(40)"});
}

// ----- Settings -----------------------------------------------------------------------------

TEST_F(SettingsTest, SettingsHoldTheGameAndGiveItBackHowEverTheyClose) {
    Start();
    // Both ways run in the same scene, so anything the first closing left behind would show in the
    // second round.
    for (const char* way : {"close button", "back key"}) {
        SCOPED_TRACE(way);
        auto& settings = *pondra::SettingPanel::Instance;
        home().OnClickSetting();
        EXPECT_TRUE(IsOpen<pondra::SettingPanel>());
        EXPECT_FALSE(home().isActive());
        EXPECT_EQ(world().time().timeScale, 0.0f);
        EXPECT_FALSE(pondra::GameUI::Instance->canBack);
        EXPECT_EQ(settings.version->displayedText(), "Version 1.0.0");
        EXPECT_EQ(settings.langText->displayedText(), "EN");
        if (std::string(way) == "close button") {
            Press(settings, "Box/Close");
            EXPECT_TRUE(pondra::GameUI::Instance->canBack);
        } else {
            // The back key is pressed 1.1 s after the screen opened. The other back key tests in
            // these screens keep the same wait before each press.
            Seconds(1.1f);
            Key("Escape");
        }
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen<pondra::SettingPanel>());
        EXPECT_TRUE(home().isActive());
        EXPECT_EQ(world().time().timeScale, 1.0f);
        EXPECT_TRUE(game().canTap);
        // Closing settings returns to the home screen, where the back key asks to quit. The same
        // press must not be used twice, first for settings and then for home.
        EXPECT_FALSE(IsOpen<pondra::QuitPanel>()) << "one press closes one screen";
    }
}

TEST_F(SettingsTest, LowGraphicsLastsOnlyUntilTheNextStart) {
    Start();
    int raised = 0;
    // The listener belongs to the class and not to one panel, and the callback refers to a local
    // counter. It has to be unsubscribed before the counter goes out of scope.
    const auto id = pondra::SettingPanel::onChangedListener.Subscribe([&] { ++raised; });
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();
    Press(settings, "Box/Quality");
    EXPECT_EQ(store.GetInt("LowSettings", 0), 1);
    EXPECT_TRUE(settings.isLowSettings);
    EXPECT_TRUE(Shown(settings.lowObj));
    EXPECT_FALSE(Shown(settings.highObj));
    // Low graphics halves the width: the target is the panel's stored width divided by two, in
    // whole numbers.
    EXPECT_EQ(settings.targetWidth(), settings.w / 2);
    EXPECT_EQ(raised, 1);
    pondra::SettingPanel::onChangedListener.Unsubscribe(id);

    // Tearing the world down and setting it up again stands for a restart of the game. The store
    // is not cleared, so the 1 written above is still there when the new scene starts. Calling the
    // base versions leaves the vibrator installed.
    GameWorld::TearDown();
    GameWorld::SetUp();
    Start();
    // With a fallback of 1, only a stored 0 passes, so the start must have written the setting
    // back and not merely ignored it.
    EXPECT_EQ(store.GetInt("LowSettings", 1), 0);
    EXPECT_FALSE(pondra::SettingPanel::Instance->isLowSettings);
    EXPECT_TRUE(Shown(pondra::SettingPanel::Instance->highObj));
}

TEST_F(SettingsTest, TheSettingsLinksGoToTheStoreTheMailAndTheWebPage) {
    Start();
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();
    Press(settings, "Box/Rate");
    settings.Feedback();
    Press(settings, "Box/Fanpage");  // no social app on this machine: the web page
    // The size is checked with ASSERT because the lines after it index the list. Every action
    // opened one link, and they are recorded in the order of the calls.
    ASSERT_EQ(links->opened.size(), 3u);
    EXPECT_EQ(links->opened[0], pondra::app_links::StorePage());
    EXPECT_EQ(links->opened[1],
              "mailto:" + settings.supportMail + "?subject=Feedback_Pondra_Version1.0.0&body=");
    EXPECT_EQ(links->opened[2], pondra::app_links::kFanPageWebLink);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
}

TEST_F(SettingsTest, ARestoreIsConfirmedAfterAMoment) {
    Start();
    auto& settings = *pondra::SettingPanel::Instance;
    settings.SetUp();  // time stands still while settings are open
    // The confirmation is requested while the time scale is 0. It must therefore wait in unscaled
    // time, because a scaled wait would never end.
    settings.ShowRestoreSuccess();
    // Nothing may show after 0.4 s and the message must show after 0.8 s, so the delay lies
    // between the two.
    Seconds(0.4f);
    EXPECT_FALSE(IsOpen<pondra::MessagePanel>());
    Seconds(0.4f);
    ASSERT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_EQ(pondra::MessagePanel::Instance->messageText->displayedText(),
              "Your purchases have been restored.");
}

// ----- Feedback form ------------------------------------------------------------------------

TEST_F(SettingsTest, TheFeedbackFormMailsWhatWasTypedSafelyEncoded) {
    Start();
    auto& form = *pondra::FeedBackPanel::Instance;
    form.SetUp();
    // The keys give "h", "i" and "x", then Backspace removes the "x", and a space and "2" follow,
    // leaving "hi 2". Letter keys without a modifier give small letters.
    for (const char* key : {"H", "I", "X", "Backspace", "Space", "2"}) {
        Key(key);
        // One frame runs after each key, so the form takes them one at a time and in order.
        Frames(1);
    }
    EXPECT_EQ(form.typed(), "hi 2");
    EXPECT_EQ(form.feedback->displayedText(), "hi 2");
    EXPECT_FALSE(form.placeholder->activeSelf());
    // A pasted-in message with characters a link must not carry raw.
    form.SetTyped("Love it & more?\nyes");
    Press(form, "Box/Send");
    ASSERT_EQ(links->opened.size(), 1u);
    // In the body each space becomes %20, the & becomes %26, the ? becomes %3F and the line break
    // becomes %0A. A raw & would end the body early, because it separates the fields of a mail
    // link.
    EXPECT_EQ(links->opened[0], "mailto:" + form.targetMail +
                                    "?subject=Feedback%20to%20Pondra"
                                    "&body=Love%20it%20%26%20more%3F%0Ayes");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<pondra::FeedBackPanel>());
    ASSERT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_EQ(pondra::MessagePanel::Instance->messageText->displayedText(),
              "Thank you for your feedback!");
    form.SetUp();
    // The text typed before is dropped on opening and not kept as a draft.
    EXPECT_EQ(form.typed(), "") << "the form opens empty";
}

TEST_F(SettingsTest, AVeryLongMessageIsCutAtACharacterBoundary) {
    Start();
    auto& form = *pondra::FeedBackPanel::Instance;
    // The filler leaves room for exactly one more byte. The "é" takes two, so a plain cut at the
    // limit would keep its first byte alone and leave invalid text. The result is one byte shorter
    // than the limit allows.
    std::string text(pondra::FeedBackPanel::kMaxLength - 1, 'a');
    form.SetTyped(text + "é and more");
    EXPECT_EQ(form.typed(), text) << "half of a two-byte letter is dropped";
}

// ----- Rate prompt --------------------------------------------------------------------------

TEST_F(SettingsTest, OnlyFiveStarsSendThePlayerToTheStoreAndEitherWayTheyAreNotAskedAgain) {
    for (int stars : {4, 5}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        // The fixture has already set up a world before the first pass, so each pass ends the old
        // one first. The store and the links are cleared between the two worlds, and the second
        // pass starts with no "Rate" value from the first.
        GameWorld::TearDown();
        store.DeleteAll();
        links->opened.clear();
        GameWorld::SetUp();
        Start();
        auto& rate = *pondra::RatePanel::Instance;
        rate.SetUp();
        EXPECT_FALSE(rate.rateBtn->interactable) << "no star chosen yet";
        Press(rate, "Box/Stars/Star" + std::to_string(stars));
        EXPECT_EQ(rate.currentStar, stars);
        EXPECT_TRUE(rate.rateBtn->interactable);
        // The submit button changes its picture only for five stars, the one choice that leads to
        // the store.
        EXPECT_EQ(rate.submitBtn->sprite, stars == 5 ? rate.canRateImg : rate.notRateImg);
        Press(rate, "Box/Submit");
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen<pondra::RatePanel>());
        // The answer is stored for four stars as well as for five, although four open no link.
        EXPECT_EQ(store.GetInt("Rate", 0), 1);
        EXPECT_EQ(links->opened.size(), stars == 5 ? 1u : 0u);
    }
}

TEST_F(SettingsTest, TheStarsLightUpToTheChosenOne) {
    Start();
    auto& rate = *pondra::RatePanel::Instance;
    rate.SetUp();
    // SetStar counts from 0, so 2 lights the first three stars. Star 3 gets the ordinary dark
    // picture, and star 4, the last, has a dark picture of its own.
    rate.SetStar(2);
    for (int i = 0; i < pondra::RatePanel::kStars; ++i)
        EXPECT_EQ(rate.starImgs[i]->sprite, i <= 2   ? rate.starActiveSprite
                                            : i == 4 ? rate.starDeactivesSprite2
                                                     : rate.starDeactiveSprite)
            << "star " << i;
    rate.SetStar(4);
    // The hand is given 0.3 s before its position is compared with the end point.
    Seconds(0.3f);
    EXPECT_EQ(eng::RectTransform::Ensure(*rate.hand).anchoredPosition,
              eng::RectTransform::Ensure(*rate.endHand).anchoredPosition)
        << "the hand points at the submit button";
    // An index of -1 means that no star is chosen: the count becomes 0 and even the first star
    // goes dark.
    rate.SetStar(-1);
    EXPECT_EQ(rate.currentStar, 0);
    EXPECT_EQ(rate.starImgs[0]->sprite, rate.starDeactiveSprite);
}

// ----- Message panel ------------------------------------------------------------------------

TEST_F(SettingsTest, AMessageFromTheHomeFlowRebuildsHomeUnlessTheShopStays) {
    Start();
    auto& message = *pondra::MessagePanel::Instance;
    home().Deactive();
    // This flag marks a message that came from the home flow. Closing the message then brings the
    // home screen back and clears the flag.
    home().isHome = true;
    message.SetUp("Hello", "Title", false);
    EXPECT_FALSE(game().canTap);
    EXPECT_EQ(message.messageText->displayedText(), "Hello");
    EXPECT_EQ(message.titleText->displayedText(), "Title");
    Press(message, "Box/Ok");
    EXPECT_TRUE(game().canTap);
    EXPECT_TRUE(home().isActive());
    EXPECT_FALSE(home().isHome);

    auto* shop = pondra::CoinShopPanel::Instance.get();
    ASSERT_NE(shop, nullptr);
    home().Deactive();
    home().isHome = true;
    // The same starting point as before, except that the shop flag is now set as well. It takes
    // precedence when the message closes.
    shop->isShop = true;
    message.SetUp("Thanks", "Title", false);
    // The panel is closed directly this time, without the button, and the rule about the shop
    // still applies.
    message.Deactive();
    EXPECT_FALSE(home().isActive()) << "the shop stays on screen";
    // The home flag stays set, since home was not rebuilt, while the shop flag is used up by this
    // one message.
    EXPECT_TRUE(home().isHome);
    EXPECT_FALSE(shop->isShop);
}

// ----- Quit and the back key ----------------------------------------------------------------

TEST_F(SettingsTest, TheBackKeyOnTheHomeScreenAsksToQuit) {
    Start();
    Seconds(1.1f);
    Key("Escape");
    Frames(1);
    ASSERT_TRUE(IsOpen<pondra::QuitPanel>());
    // The back key must keep working while the question is open, because the next press is the one
    // that dismisses it.
    EXPECT_TRUE(pondra::GameUI::Instance->canBack);
    // The key again: stay.
    Seconds(1.1f);
    Key("Escape");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<pondra::QuitPanel>());
    EXPECT_TRUE(home().isActive());
    // Dismissing the question must not count as agreeing to it.
    EXPECT_EQ(quit.requests, 0);
    // And once more, this time quitting.
    Seconds(1.1f);
    Key("Escape");
    Frames(1);
    ASSERT_TRUE(IsOpen<pondra::QuitPanel>());
    Press(*pondra::QuitPanel::Instance, "Box/Quit");
    // The request reaches the recording service from Start, so it can be counted while the test
    // program goes on.
    EXPECT_EQ(quit.requests, 1);
}

TEST_F(SettingsTest, TheBackKeyInALevelNeverAsksToQuit) {
    Start();
    Play();
    // The wait matches the home screen test, so the only difference is that a level is running.
    // Only the absence of the quit question is checked, not what else the key does.
    Seconds(1.1f);
    Key("Escape");
    Frames(2);
    EXPECT_FALSE(IsOpen<pondra::QuitPanel>());
}

TEST_F(SettingsTest, TheBackKeyClosesEachScreenOfTheFamily) {
    Start();
    struct Case {
        const char* name;
        // Opening is stored as a function because the screens take different arguments, and some
        // take none.
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"pause", [] { pondra::PausePanel::Instance->SetUp(); }, IsOpen<pondra::PausePanel>},
        {"settings", [] { pondra::SettingPanel::Instance->SetUp(); }, IsOpen<pondra::SettingPanel>},
        {"language", [] { pondra::LanguagePanel::Instance->SetUp(false); },
         IsOpen<pondra::LanguagePanel>},
        {"feedback", [] { pondra::FeedBackPanel::Instance->SetUp(); },
         IsOpen<pondra::FeedBackPanel>},
        {"rate", [] { pondra::RatePanel::Instance->SetUp(); }, IsOpen<pondra::RatePanel>},
        {"message", [] { pondra::MessagePanel::Instance->SetUp("m", "t", false); },
         IsOpen<pondra::MessagePanel>},
        {"quit", [] { pondra::QuitPanel::Instance->SetUp(); }, IsOpen<pondra::QuitPanel>},
        {"no internet", [] { pondra::UINoInternetPanel::Instance->SetUp(); },
         IsOpen<pondra::UINoInternetPanel>},
    };
    // The screens open one after another in the same scene, so a state that one of them fails to
    // give back would affect those that follow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // A screen that never opened would pass the closing check below, so the test stops here if
        // it did not.
        ASSERT_TRUE(c.isOpen());
        Seconds(1.1f);
        Key("Escape");
        Seconds(0.5f);
        EXPECT_FALSE(c.isOpen());
        // This holds for every screen in the table, whether or not opening it had stopped time.
        EXPECT_EQ(world().time().timeScale, 1.0f);
        // An entry left on the stack would catch the next back key press in place of the screen
        // that is really open.
        EXPECT_EQ(pondra::BackButtonController::Instance->stackSize(), 0u);
        EXPECT_FALSE(IsOpen<pondra::QuitPanel>());
    }
}

}  // namespace
