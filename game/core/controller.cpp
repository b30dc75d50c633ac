// The application controller.
#include "game/core/controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/menu_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/result/finish_endless_panel.h"

namespace pondra {

// Runs the application's start-up and the way into a level, and works out which challenge levels
// are unlocked. Awake claims the shared Instance and seeds saved values, then Start launches the
// sequence that covers the screen, sets up the menu and uncovers it. PlayChallenge either hands
// the level to the game controller through a second sequence or shows the end panel when the mode
// has no such level. The unlock rules are functions of a table, so they also work from the
// built-in table while no controller exists.
void Controller::Reflect(eng::TypeBuilder<Controller>& t) {
    t.Field("mainCanvas", &Controller::mainCanvas)
        .Field("loadingImg", &Controller::loadingImg)
        .Field("loadingObj", &Controller::loadingObj)
        .Field("pleaseWaitPanel", &Controller::pleaseWaitPanel)
        .Field("fadeStageObj", &Controller::fadeStageObj)
        .Field("isTest", &Controller::isTest)
        .Field("isNoAds", &Controller::isNoAds)
        .Method("SetUp", &Controller::SetUp)
        .Method("SetUpHome", &Controller::SetUpHome)
        .Method("ActiveFadeUI", &Controller::ActiveFadeUI);
}

// Starts from kBaseIQ and adds one increment per level from 1 to unlockedLevel inclusive; with 0
// unlocked the base is returned unchanged. The increments may draw from `random`, so the loop's
// order matters for a repeatable result.
float Controller::FirstRunIQ(int unlockedLevel, eng::Random& random) {
    float iq = kBaseIQ;
    for (int i = 1; i <= unlockedLevel; ++i) iq += IQIncrementFor(i, random);
    return iq;
}

void Controller::Awake() {
    // The frame rate is the host's: the display's refresh in a window, 1/60 s headless.
    if (isNoAds) PrefInfo::SetAd(false);
    if (loadingImg) loadingImg->SetSortingLayerName("UI");
    // A second controller stops here, so it neither takes over Instance nor touches the IQ and
    // coins. The ad setting above is applied before this check.
    if (Instance) return;
    Instance = this;
    // The stored flag makes this a one-time step: later launches keep the IQ the player has
    // reached.
    if (PrefInfo::Store().GetInt("IQTest", 0) == 0) {
        PrefInfo::Store().SetInt("IQTest", 1);
        PrefInfo::SetIQ(
            FirstRunIQ(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), world().random()));
    }
    // Overwrites the saved coins at each launch while isTest is set.
    if (isTest) PrefInfo::SetCoin(kTestCoins);
}

void Controller::Start() {
    // Sequences run once the component is enabled, so start-up's timeline begins here.
    if (Instance.get() == this) StartSequence(StartUpRoutine());
}

eng::Sequence Controller::StartUpRoutine() {
    if (loadingObj) loadingObj->SetActive(true);
    co_await eng::NextFrame();
    co_await eng::Wait(kHomeDelay);
    SetUp();
    homeReady_ = true;
    // The menu gets one frame behind the loading object before that is hidden.
    co_await eng::NextFrame();
    if (loadingObj) loadingObj->SetActive(false);
}

void Controller::PlayChallenge(int level, GameMode mode, bool delay) {
    eng::LogInfo("LEVEL: ", level, " ", ModeName(mode));
    Home* home = Home::Instance.get();
    LevelManager* levels = LevelManager::Instance.get();
    const int total = levels ? levels->GetTotalLevel(mode) : LevelManager::DefaultTotalLevel(mode);
    // The last level itself still plays: with a total of 50, level 50 starts and 51 shows the
    // panel.
    if (level > total) {
        if (home && home->isActive()) {
            home->isHome = true;
            home->Deactive();
        }
        if (FinishEndlessPanel* panel = FinishEndlessPanel::Instance.get())
            panel->SetUp(TextOf(world(), "/Common/AvailableNextUpdateText"));
        if (home) home->isStarted = true;
        return;
    }
    if (home) home->isStarted = true;
    PrepareLevel(level, mode, delay);
    if (home) home->Hide();
}

void Controller::PrepareLevel(int level, GameMode mode, bool delay) {
    sounds::Play(SFX::openGame, 0.6f);
    StartSequence(PrepareRoutine(level, mode, delay));
}

eng::Sequence Controller::PrepareRoutine(int level, GameMode mode, bool delay) {
    if (delay) co_await eng::Wait(0.5f);
    // Looked up after the wait, so the controller used is the one present then; with none, nothing
    // starts.
    if (GameController* game = GameController::Instance.get())
        game->SetUp(level, mode, false, true);
}

void Controller::SetUp() {
    SetUpHome();
}

void Controller::SetUpHome() {
    if (GameController* game = GameController::Instance.get()) game->isLevelDone = false;
    if (MenuController* menu = MenuController::Instance.get()) menu->SetUp();
}

// Returns the row holding currentLevel, or -1 with isFirst false. Row 0 is searched first, so it
// wins if a level is in both rows.
int Controller::UnlockRowOf(const ChallengeTable& table, int currentLevel, bool& isFirst) {
    isFirst = false;
    // Rows 0 and 1 only: the IQ packs open by their own rule.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < kChallengeColumns; ++column)
            if (table[static_cast<size_t>(row)][static_cast<size_t>(column)] == currentLevel) {
                // Entries go in pairs: columns 0, 2, 4 are the first of a pair, columns 1, 3, 5
                // the second.
                isFirst = column % 2 == 0;
                return row;
            }
    return -1;
}

int Controller::MaxLevelOf(const ChallengeTable& table, GameMode mode, int unlockedMain,
                           int totalOfMode) {
    // Only these two modes open by table row; others get 0 before the mode number is used as an
    // index.
    if (mode != GameMode::emoji && mode != GameMode::question) return 0;
    int passed = 0;
    for (int entry : table[static_cast<size_t>(ModeNumber(mode) - 1)])
        if (unlockedMain > entry) ++passed;
    return std::min(kLevelsPerEntry * passed, totalOfMode);
}

int Controller::IsAtUnlockLevel(int currentLevel, bool& isFirst) const {
    return UnlockRowOf(levelChallengeUnlock, currentLevel, isFirst);
}

int Controller::GetMaxLevel(GameMode currentMode) const {
    LevelManager* levels = LevelManager::Instance.get();
    const int total =
        levels ? levels->GetTotalLevel(currentMode) : LevelManager::DefaultTotalLevel(currentMode);
    // Progress is read from the VizirIrav mode whichever mode is asked about, since main levels
    // unlock the challenges.
    return MaxLevelOf(levelChallengeUnlock, currentMode,
                      PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), total);
}

int Controller::UnlockRow(int currentLevel, bool& isFirst) {
    if (Controller* controller = Instance.get())
        return controller->IsAtUnlockLevel(currentLevel, isFirst);
    // Without a live controller the constant table stands in for the controller's own field, which
    // may hold different values.
    return UnlockRowOf(kLevelChallengeUnlock, currentLevel, isFirst);
}

int Controller::MaxLevel(GameMode mode) {
    if (Controller* controller = Instance.get()) return controller->GetMaxLevel(mode);
    LevelManager* levels = LevelManager::Instance.get();
    const int total = levels ? levels->GetTotalLevel(mode) : LevelManager::DefaultTotalLevel(mode);
    return MaxLevelOf(kLevelChallengeUnlock, mode,
                      PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), total);
}

bool Controller::IsPointerOverUIObject() const {
    return eng::Input::Of(world()).IsPointerOverInterface();
}

void Controller::ActiveFadeUI() {
    if (fadeStageObj) fadeStageObj->SetActive(true);
}

}  // namespace pondra
