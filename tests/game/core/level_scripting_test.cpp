// How mechanics and level scripts win and lose their level: delays, wrong answers, replays,
// IQ pack lives, the stand-alone relay, tutorials, hints and countdown confirmations.
#include <gtest/gtest.h>

#include "game/core/base_level.h"
#include "game/core/check_complete_special.h"
#include "game/core/countdown_action.h"
#include "game/core/cut_events.h"
#include "game/core/i_game.h"
#include "game/core/mini_control_delay.h"
#include "game/core/tut_controller.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/ui/hint/hint_panel.h"
#include "game/ui/result/continue_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

/// A level whose moving part holds a script object "Script", a wrong-answer mark "Cross"
/// and a marker object "Marker" that callback lists switch off.
std::string ScriptLevel(const std::string& scriptComponents, const std::string& rootFields = "") {
    // The components text lands unchanged on "Script", so a script in it reaches its siblings by
    // relative paths such as "../Cross" and "../Marker". Cross starts inactive and Marker active,
    // which lets a test watch a switch in either direction.
    return gametest::LevelTemplate(
        R"({"name": "Script", "components": [)" + scriptComponents + R"(]},
        {"name": "Cross", "active": false},
        {"name": "Marker"})",
        rootFields);
}
// Spliced in as the value of a callback field such as actionPreFinish, onLose or onWin. The path
// starts from the object that owns the script, so the list fits scripts placed on "Script";
// MarkerOn() turning false then proves that the list ran.
const char* kSwitchMarkerOff =
    R"([{"target": "../Marker", "call": "GameObject.SetActive", "args": [false]}])";

// The helpers look everything up through the current level map on each call instead of keeping
// pointers. A replay swaps the live content for a new clone, so an object fetched before a replay
// is not the one the player sees after it.
class LevelScriptingTest : public gametest::GameWorld {
  protected:
    // The level is written before the main scene starts, and one frame runs after entering it so
    // that the level is live when the test goes on. A load failure shows up as the loader's own
    // message.
    void Start(const std::string& level, GameMode mode = GameMode::VizirIrav, int number = 1) {
        content.Level(mode, number, level);
        StartMainScene();
        // Through the menus' entry, so the home screen makes way for the level.
        pondra::Controller::Instance->PlayChallenge(number, mode, false);
        Frames(1);
        ASSERT_TRUE(game().lastLoadError.empty()) << game().lastLoadError;
    }
    pondra::LevelMap& Map() { return *game().currentLevelMap(); }
    // Null when the live content has no such object. Call it again after a replay: the same name
    // then leads to the new clone's object.
    eng::GameObject* Live(const std::string& name) {
        eng::Transform* t = Map().dynamicContent->transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    }
    // Picks the component by type, so a "Script" object that carries two of them, say a BaseLevel
    // and an ActionOnWin, can be asked for either one.
    template <typename T>
    T& Script() {
        T* t = Live("Script")->GetComponent<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    bool MarkerOn() { return Live("Marker")->activeSelf(); }
    // The clone's name tells a replay from a level left alone: the first load is "map0" and the
    // replay after it is "map1".
    std::string LiveName() { return Map().content->name(); }
};

TEST_F(LevelScriptingTest, AMechanicFinishesItsLevelAfterItsDelay) {
    Start(ScriptLevel(
        std::string(
            R"({"type": "IGame", "map": "/", "timeDelayFinish": 0.5, "actionPreFinish": )") +
        kSwitchMarkerOff + "}"));
    // OnFinish runs the pre-finish list inside the call and puts off just the win. With a delay of
    // 0.5 s, the check at 0.4 s must find the level open and the one at 0.6 s must find it won.
    Script<pondra::IGame>().OnFinish();
    EXPECT_FALSE(MarkerOn()) << "the pre-finish actions run at once";
    Seconds(0.4f);
    EXPECT_FALSE(Map().isFinished);
    Seconds(0.2f);
    EXPECT_TRUE(Map().isFinished);
    EXPECT_EQ(game().winCount, 1);
}

TEST_F(LevelScriptingTest, TheDelayedFinishOfALostLevelDoesNothing) {
    Start(ScriptLevel(R"({"type": "IGame", "map": "/", "timeDelayFinish": 0.3})"));
    // The loss comes first and the finish is asked for while its 0.3 s delay can still run out. At
    // 0.5 s that delay is over and must have produced no win; by 1.1 s the loss has been counted.
    Script<pondra::IGame>().OnLose();
    Script<pondra::IGame>().OnFinish();
    Seconds(0.5f);
    EXPECT_EQ(game().winCount, 0);
    Seconds(0.6f);
    EXPECT_EQ(game().loseCount, 1) << "the loss replays the level";
}

TEST_F(LevelScriptingTest, TwoMechanicsWinningInOneFrameWinOnce) {
    // Both mechanics name the same map, "/", so each is able to finish the level by itself.
    Start(gametest::LevelTemplate(R"({"name": "A", "components": [{"type": "IGame", "map": "/"}]},
                                     {"name": "B", "components": [{"type": "IGame", "map": "/"}]})"));
    auto* a =
        Map().dynamicContent->transform().Find("A")->gameObject().GetComponent<pondra::IGame>();
    auto* b =
        Map().dynamicContent->transform().Find("B")->gameObject().GetComponent<pondra::IGame>();
    // Both calls land before a frame passes. The win counter and the event list are checked
    // separately, because a second win could slip into one of them without the other.
    a->OnFinish();
    b->OnFinish();
    Frames(2);
    EXPECT_EQ(game().winCount, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "LEVEL_WIN_001"), 1);
}

TEST_F(LevelScriptingTest, AWrongAnswerMarksReplaysLaterAndKeepsTheLevelPlayable) {
    Start(ScriptLevel(
        std::string(
            R"({"type": "BaseLevel", "levelMap": "/", "falseObject": "../Cross", "onLose": )") +
        kSwitchMarkerOff + "}"));
    // The mark and the onLose list act within the call; the argument delays the replay alone.
    // After 0.9 s the clone is still "map0", and after 1.1 s it is "map1". isFinished stays false
    // meanwhile, since a wrong answer is not the end of the level.
    Script<pondra::BaseLevel>().ShowFalseAndReplay(1.0f);
    EXPECT_TRUE(Live("Cross")->activeSelf());
    EXPECT_FALSE(MarkerOn());
    EXPECT_FALSE(Map().isFinished);
    Seconds(0.9f);
    EXPECT_EQ(LiveName(), "map0");
    Seconds(0.2f);
    EXPECT_EQ(LiveName(), "map1");
    EXPECT_FALSE(Live("Cross")->activeSelf()) << "the replay starts from the untouched template";
    EXPECT_TRUE(MarkerOn());
}

TEST_F(LevelScriptingTest, ShowFalseOnlyMarks) {
    Start(ScriptLevel(R"({"type": "BaseLevel", "levelMap": "/", "falseObject": "../Cross"})"));
    // Three seconds is far longer than the one-second replay of the test above, so an unchanged
    // clone name means that no replay was scheduled.
    Script<pondra::BaseLevel>().ShowFalse();
    Seconds(3.0f);
    EXPECT_TRUE(Live("Cross")->activeSelf());
    EXPECT_EQ(LiveName(), "map0");
    EXPECT_FALSE(Map().isFinished);
}

TEST_F(LevelScriptingTest, FinishLevelRunsTheWinActionsFirst) {
    Start(ScriptLevel(std::string(R"({"type": "BaseLevel", "levelMap": "/", "onWin": )") +
                      kSwitchMarkerOff + "}"));
    // As with a wrong answer, the action list runs in the call and the argument holds back the
    // result: Marker is off at once, while the win is there when looked for at 0.6 s.
    Script<pondra::BaseLevel>().FinishLevel(0.5f);
    EXPECT_FALSE(MarkerOn());
    EXPECT_FALSE(Map().isFinished);
    Seconds(0.6f);
    EXPECT_TRUE(Map().isFinished);
    EXPECT_EQ(game().winCount, 1);
}

TEST_F(LevelScriptingTest, IQPackWrongAnswersCostLives) {
    // A wrong answer costs one life whatever isRetry says; the flag decides whether the level is
    // replayed while lives remain.
    struct Case {
        bool isRetry;
        int livesBefore;
        int livesAfter;
        bool replays;
        bool continueOffer;
    };
    // With 3 lives a retry goes to 2 and replays, and a non-retry goes to 2 and stays on the same
    // clone. With 1 life the count reaches 0, and then even a retry brings the continue panel
    // instead of a replay.
    const Case cases[] = {
        {true, 3, 2, true, false}, {false, 3, 2, false, false}, {true, 1, 0, false, true}};
    content.Level(GameMode::iqPack, 1, ScriptLevel(R"({"type": "BaseLevel", "levelMap": "/"})"));
    StartMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE("retry " + std::to_string(c.isRetry) + ", lives " +
                     std::to_string(c.livesBefore));
        // Closes an offer left open by the previous row, so that the panel check at the end speaks
        // for this row alone.
        if (pondra::ContinuePanel::Instance) pondra::ContinuePanel::Instance->Deactive();
        game().currentHeart = c.livesBefore;
        game().SetUp(1, GameMode::iqPack);
        Frames(1);
        // Read after this row's own load and compared later, so the check does not depend on how
        // many clones the earlier rows have made.
        const std::string before = LiveName();
        Script<pondra::BaseLevel>().ShowFalseIQ(c.isRetry, 0.5f);
        // The life is taken within the call, before the 0.5 s delay; the replay or the offer is
        // looked for afterwards, at 0.7 s.
        EXPECT_EQ(game().currentHeart, c.livesAfter);
        Seconds(0.7f);
        EXPECT_EQ(LiveName() != before, c.replays);
        EXPECT_EQ(pondra::ContinuePanel::Instance->gameObject().activeSelf(), c.continueOffer);
    }
}

TEST_F(LevelScriptingTest, TheStandAloneRelayWorksOnTheLoadedLevel) {
    // Unlike the other scripts here, this one is given no map field, so it has to find the loaded
    // level by itself. Cross serves twice: startAction switches it on and actionOnWin switches it
    // off again.
    Start(ScriptLevel(R"({"type": "MiniControlDelay", "timeDelayFinish": 0.5,
        "startAction": [{"target": "../Cross", "call": "GameObject.SetActive", "args": [true]}],
        "preAction": [{"target": "../Marker", "call": "GameObject.SetActive", "args": [false]}],
        "actionOnWin": [{"target": "../Cross", "call": "GameObject.SetActive", "args": [false]}]})"));
    // An extra frame, so that the component has started and run its startAction before Cross is
    // looked at.
    Frames(1);
    EXPECT_TRUE(Live("Cross")->activeSelf()) << "startAction ran when it started";
    auto& relay = Script<pondra::MiniControlDelay>();
    // Marker shows preAction, which runs in the call. Cross shows actionOnWin, looked for after
    // the 0.5 s delay together with the finished level.
    relay.OnFinish();
    EXPECT_FALSE(MarkerOn());
    Seconds(0.6f);
    EXPECT_TRUE(Map().isFinished);
    EXPECT_FALSE(Live("Cross")->activeSelf());
    // The loss is asked for after the win. The 1.2 s wait is longer than the 1.1 s within which a
    // real loss was counted in the delayed-finish test, so a loss that got through would be seen.
    relay.OnLose();
    EXPECT_EQ(game().winCount, 1);
    Seconds(1.2f);
    EXPECT_EQ(game().loseCount, 0) << "a finished level is not lost";
}

TEST_F(LevelScriptingTest, ADelayedLoseLosesLater) {
    Start(ScriptLevel(R"({"type": "MiniControlDelay", "timeDelayFinish": 0.5})"));
    // The delayed loss uses the same timeDelayFinish as a win: still open at 0.4 s, over at 0.6 s.
    // isFinished becomes true here without a win, so it means that the level is over, not that it
    // was solved.
    Script<pondra::MiniControlDelay>().DelayLose();
    Seconds(0.4f);
    EXPECT_FALSE(Map().isFinished);
    Seconds(0.2f);
    EXPECT_TRUE(Map().isFinished);
}

TEST_F(LevelScriptingTest, ATutorialShowsOncePerInstallUnlessAlwaysActive) {
    content.Level(
        GameMode::VizirIrav, 1,
        gametest::LevelTemplate(
            R"({"name": "Tut", "components": [{"type": "TutController", "nameTut": "TutDrag"}]},
                      {"name": "Always", "components": [{"type": "TutController", "nameTut": "TutTap", "isAlwayActive": true}]})"));
    StartMainScene();
    // The same level is set up twice within one install. On play 0 both tutorials show; on play 1
    // "Tut" finds its stored mark and stays hidden, while "Always" shows again.
    for (int play = 0; play < 2; ++play) {
        game().SetUp(1, GameMode::VizirIrav);
        Frames(2);
        auto& live = Map().dynamicContent->transform();
        EXPECT_EQ(live.Find("Tut")->gameObject().activeSelf(), play == 0) << "play " << play;
        EXPECT_TRUE(live.Find("Always")->gameObject().activeSelf()) << "play " << play;
    }
    // The stored key is nameTut itself, with no prefix, so renaming a tutorial in a level makes it
    // show once more to players who have seen it. The always-active one leaves no key behind.
    EXPECT_EQ(store.GetInt("TutDrag", 0), 1);
    EXPECT_FALSE(store.HasKey("TutTap"));
}

TEST_F(LevelScriptingTest, ATutorialGoesAtTheFirstTouchOfThePlayArea) {
    Start(gametest::LevelTemplate(
        R"({"name": "Tut", "components": [{"type": "TutController", "nameTut": "T1"}]})"));
    Frames(1);
    eng::GameObject* tut = Live("Tut");
    ASSERT_TRUE(tut->activeSelf());
    host().input().Push(
        eng::InputEvent::PointerDown(0, {540, 1000}));  // the middle of the play area
    // The touch is only queued by Push, so a frame has to run before its effect can be seen.
    Frames(1);
    EXPECT_FALSE(tut->activeSelf());
}

TEST_F(LevelScriptingTest, ASpecialLevelIsRecordedAsPassedOnlyInTheSpecialMode) {
    // Both modes get the same script under the same level number, which leaves the mode as the
    // only thing that can explain the different outcomes.
    content.Level(GameMode::VizirIrav, 4, ScriptLevel(R"({"type": "CheckCompleteSpecial"})"));
    content.Level(GameMode::Special, 4, ScriptLevel(R"({"type": "CheckCompleteSpecial"})"));
    StartMainScene();
    game().SetUp(4, GameMode::VizirIrav);
    Frames(1);
    Script<pondra::CheckCompleteSpecial>().OnCompleteSpecialLevel();
    EXPECT_FALSE(store.HasKey("PassSpecial4"));
    // The level number is part of the key, so this pass is recorded for level 4 alone.
    game().SetUp(4, GameMode::Special);
    Frames(1);
    Script<pondra::CheckCompleteSpecial>().OnCompleteSpecialLevel();
    EXPECT_TRUE(PrefInfo::IsLevelSpecialPassed(4));
}

TEST_F(LevelScriptingTest, AConfirmedAnswerWinsWhenTheRingHasEmptied) {
    // The control path "." is the script's own object, where the BaseLevel sits beside the
    // ActionOnWin, so the confirmation wins through its neighbour.
    Start(ScriptLevel(
        R"({"type": "BaseLevel", "levelMap": "/"}, {"type": "ActionOnWin", "level15": true,
        "control": ".", "totalTimeCountdown": 2, "countdownGroup": "../Marker"})"));
    auto& confirm = Script<pondra::ActionOnWin>();
    confirm.OnMouseDown();
    EXPECT_TRUE(confirm.isCounting());
    // The countdown lasts 2 s, but the win comes a little after it: the level is still open at
    // exactly 2.0 s and won by 2.4 s. Keep both waits, as the first one guards against a win that
    // comes too early.
    Seconds(2.0f);
    EXPECT_FALSE(Map().isFinished);
    Seconds(0.4f);
    EXPECT_TRUE(Map().isFinished);
    EXPECT_EQ(game().winCount, 1);
}

TEST_F(LevelScriptingTest, ConfirmationsKeepStillUnderTheHintScreen) {
    Start(ScriptLevel(
        R"({"type": "BaseLevel", "levelMap": "/"}, {"type": "ActionOnWin", "level15": true, "control": "."})"));
    // The hint screen must be open before the tap. Asking isCounting right after it shows that no
    // countdown began, without waiting for one to end.
    pondra::HintPanel::Instance->SetUp("read me", false);
    Script<pondra::ActionOnWin>().OnMouseDown();
    EXPECT_FALSE(Script<pondra::ActionOnWin>().isCounting());
}

TEST_F(LevelScriptingTest, AWrongConfirmationMovesTheMarkAndReplays) {
    Start(ScriptLevel(R"({"type": "BaseLevel", "levelMap": "/", "falseObject": "../Cross"},
        {"type": "ActionOnLose", "control": ".", "totalTimeCountdown": 1})"));
    // Moving the confirming object away from its template position makes the mark's move visible:
    // Cross must end up at the same x, 1.5.
    Live("Script")->transform().SetPosition({1.5f, -2.0f, 0.0f});
    Script<pondra::ActionOnLose>().StartCountdown();
    // The one-second countdown is over at 1.3 s and the mark is showing. The replay needs a
    // further wait and has happened by 3.4 s, which leaves the player time to see the mark.
    Seconds(1.3f);
    EXPECT_TRUE(Live("Cross")->activeSelf());
    EXPECT_FLOAT_EQ(Live("Cross")->transform().position().x, 1.5f);
    Seconds(2.1f);
    EXPECT_EQ(LiveName(), "map1");
}

TEST_F(LevelScriptingTest, ACutLevelsWinSwitchesObjectsAndHidesThePieces) {
    Start(ScriptLevel(
        R"({"type": "ActionOnWin", "level10": true, "enableObj": ["../Cross"], "disableObj": ["../Marker"]})"));
    // The piece is made in the world, outside the level's content, so it can be hidden only
    // through the list that the event carries. Invoking the event directly stands for a finished
    // cut.
    eng::GameObject* piece = world().CreateObject("Piece");
    std::vector<eng::GameObject*> pieces{piece};
    pondra::CutEvents::OnWin.Invoke(pieces);
    EXPECT_TRUE(Live("Cross")->activeSelf());
    EXPECT_FALSE(MarkerOn());
    EXPECT_FALSE(piece->activeSelf());
    // Loading the level again replaces the clone, and two frames let the old one go and the new
    // one subscribe. The event is shared by all clones, so a handler that stayed would make the
    // size 2 and would act on objects that are gone.
    game().SetUp(1, GameMode::VizirIrav);
    Frames(2);
    EXPECT_EQ(pondra::CutEvents::OnWin.size(), 1u) << "the old clone's action left with it";
}

// Adds hint texts to the fixture. They are written during SetUp because a test starts the main
// scene itself afterwards, and the texts have to be there by then.
class HintTest : public LevelScriptingTest {
  protected:
    void SetUp() override {
        LevelScriptingTest::SetUp();
        content.Write("i18n/en.json",
                      R"({"/Common/LevelText": "Level", "/Common/MessageText": "Message",
            "/Hint/Level5": "Tap the sun", "/Hint/SwipeToMove": "Swipe to move.",
            "/ModeQuestionHint/Level5": "Read it twice"})");
    }
};

TEST_F(HintTest, EachHintTypeShowsItsTextOrNothing) {
    struct Case {
        const char* hintType;
        GameMode mode;
        const char* shown;  // null: no hint screen
    };
    // The mode picks the text's key: "Text" reads "/Hint/Level5" in VizirIrav and
    // "/ModeQuestionHint/Level5" in question, and shows nothing in emoji, although emoji does show
    // SwipeToMove. The last row expects an open panel with empty text, which is not the same as
    // null.
    const Case cases[] = {
        {"Text", GameMode::VizirIrav, "Tap the sun"},
        {"Text", GameMode::question, "Read it twice"},
        {"Text", GameMode::emoji, nullptr},
        {"NoHint", GameMode::VizirIrav, nullptr},
        {"SwipeToMove", GameMode::emoji, "Swipe to move."},
        {"Text", GameMode::Special, ""},
    };
    StartMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hintType) + " in " + std::string(pondra::ModeName(c.mode)));
        content.Level(
            c.mode, 5,
            gametest::LevelTemplate("", std::string("\"hintType\": \"") + c.hintType + "\""));
        // Some modes get level 5 twice with different hint types, so what was loaded for an
        // earlier row is dropped before the level is set up again; otherwise the old hint type
        // could come back.
        host().resources().Clear();
        game().SetUp(5, c.mode);
        Frames(1);
        game().currentLevelMap()->ShowHint();
        auto& panel = *pondra::HintPanel::Instance;
        EXPECT_EQ(panel.gameObject().activeSelf(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(panel.shownText(), c.shown);
            // An open hint stops the game's time. Closing it before the next row lets that row
            // start with time running and the panel shut.
            EXPECT_FLOAT_EQ(world().time().timeScale, 0.0f);
            panel.Deactive();
        }
        Frames(1);
    }
}

TEST_F(HintTest, ClosingAHintLetsTapsThroughAMomentLater) {
    Start(gametest::LevelTemplate("", "\"hintType\": \"SwipeToMove\""), GameMode::VizirIrav, 5);
    Map().ShowHint();
    EXPECT_FALSE(game().canTap);
    // Closing starts time again at once, but canTap stays false until a moment later (it is true
    // by 0.25 s). In that gap the touch that closed the hint cannot also count as a tap in the
    // level.
    pondra::HintPanel::Instance->Deactive();
    EXPECT_FLOAT_EQ(world().time().timeScale, 1.0f);
    EXPECT_FALSE(game().canTap);
    Seconds(0.25f);
    EXPECT_TRUE(game().canTap);
}

TEST_F(HintTest, OtherHintsAreDrawnByTheSubscribedScript) {
    Start(gametest::LevelTemplate("", "\"hintType\": \"Other\""), GameMode::VizirIrav, 5);
    int calls = 0;
    // The event is static and the handler holds a reference to the local counter, so it is
    // unsubscribed before the test ends; left in place, it would write to a dead variable the next
    // time a hint is shown.
    auto id = pondra::VizirIravLevelMap::OnShowHint.Subscribe([&] { ++calls; });
    Map().ShowHint();
    pondra::VizirIravLevelMap::OnShowHint.Unsubscribe(id);
    EXPECT_EQ(calls, 1);
    // With the type "Other" the level raises the event and leaves the panel shut, so the
    // subscriber alone does the drawing.
    EXPECT_FALSE(pondra::HintPanel::Instance->gameObject().activeSelf());
}

}  // namespace
