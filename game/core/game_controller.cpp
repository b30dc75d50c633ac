// One level from set-up to its end.
#include "game/core/game_controller.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/sound_components.h"
#include "game/services/analytics.h"
#include "game/services/analytics_manager.h"
#include "game/services/localization_source.h"
#include "game/services/master_ads_controller.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/continue_panel.h"
#include "game/ui/result/finish_challenge_panel.h"
#include "game/ui/result/finish_endless_panel.h"
#include "game/ui/result/new_challenge_panel.h"
#include "game/ui/select_level/select_level_panel.h"
#include "game/ui/settings/rate_panel.h"
#include "game/ui/shop/coin_manager.h"

namespace pondra {

namespace {
// Carries a level from loading to whatever follows it. SetUp clears the old map, loads the new one
// through LevelManager and resets the per-level state; FinishLevel, GameOver or QuickSkip then
// ends the attempt. A win is stored in PrefInfo first, after which either a challenge panel opens
// or a delayed win screen runs as a sequence, and NextLevel picks the level to load next.
// isLevelDone stops a finished level from being won or lost again, coinsCredited_ stops its coins
// from being paid twice, and the two sequence ids let every way out cancel a pending presentation.
std::string Tag(int level) {
    return AnalyticsManager::GetLevel(level);
}

bool IsChallengeMode(GameMode mode) {
    return mode == GameMode::emoji || mode == GameMode::question;
}

bool HomeIsRandom() {
    Home* home = Home::Instance.get();
    return home && home->isRandom;
}
}  // namespace

// The gain shrinks in steps: level 99 still gives 0.35 to 0.45, level 100 gives 0.15 to 0.25, and
// 200 onwards 0.05 to 0.10. Winning the first 99 levels therefore adds between 34.65 and 44.55 in
// all.
float IQIncrementFor(int level, eng::Random& random) {
    if (level <= 99) return random.Range(0.35f, 0.45f);
    if (level <= 199) return random.Range(0.15f, 0.25f);
    return random.Range(0.05f, 0.10f);
}

void GameController::Reflect(eng::TypeBuilder<GameController>& t) {
    t.Field("levelManager", &GameController::levelManager)
        .Field("timeWaitShowWin", &GameController::timeWaitShowWin)
        .Field("timeMovePerUnit", &GameController::timeMovePerUnit)
        .Field("randomIndex", &GameController::randomIndex)
        .Method("Clear", &GameController::Clear)
        .Method("Close", &GameController::Close)
        .Method("ToLevelMenu", &GameController::ToLevelMenu)
        .Method("ToIQPackMenu", &GameController::ToIQPackMenu)
        .Method("ActiveUI", &GameController::ActiveUI)
        .Method("Retry", &GameController::Retry)
        .Method("GameOver", &GameController::GameOver)
        .Method("FinishLevel", &GameController::FinishLevel)
        .Method("QuickSkip", &GameController::QuickSkip)
        .Method("NextLevel", &GameController::NextLevel)
        .Method("QuickContinue", &GameController::QuickContinue)
        .Method("DecreaseHeart", &GameController::DecreaseHeart)
        .Method("CheckHeart", &GameController::CheckHeart);
}

// The first controller to wake keeps Instance; a later one returns before it touches the level
// manager or the win voice hook.
void GameController::Awake() {
    if (Instance) return;
    Instance = this;
    if (!levelManager) levelManager = GetComponent<LevelManager>();
    if (levelManager) levelManager->Init();
    // A level may bring its own win voice.
    AudioEndClip::onEndClip = [](const std::string& clip) {
        // Goes through Instance rather than a captured this, so the hook does nothing once the
        // controller is gone. The clip serves one win: FinishLevel clears it after playing.
        if (GameController* game = Instance.get()) game->endClip = clip;
    };
}

void GameController::OnDestroy() {
    // A duplicate that never became Instance must leave the live controller's hook in place.
    if (Instance.get() == this) {
        Instance = nullptr;
        AudioEndClip::onEndClip = nullptr;
    }
}

void GameController::Init() {
    if (levelManager) levelManager->Init();
}

LevelMap* GameController::currentLevelMap() const {
    return levelManager ? levelManager->selectedLevelMap.get() : nullptr;
}

// The ids stay non-zero after a sequence ends on its own, so each is also checked for still
// running. The rate prompt counts as part of the win presentation.
bool GameController::isShowingWin() const {
    return (winSequence_ && IsSequenceRunning(winSequence_)) ||
           (rateSequence_ && IsSequenceRunning(rateSequence_));
}

// The two trailing flags are ignored.
void GameController::SetUp(int level, GameMode mode, bool, bool) {
    OnStopEffects.Invoke();
    if (CameraShake* rig = CameraShake::Instance.get()) rig->Restore();
    eng::LogInfo("SET UP GAME ", level, " ", ModeName(mode));
    if (currentLevelMap()) Clear();
    // Set before PrepareLevel, because a failed load sets it back to false and that must stand.
    canTap = true;
    PrepareLevel(level, mode);
    // A refused level has already gone home inside PrepareLevel; going on would start the level
    // music and count and log a game that never began.
    if (!lastLoadError.empty()) return;
    sounds::PlayMusic(SFX::theme, 0.6f);
    if (MasterAdsController* ads = MasterAdsController::Instance.get()) ++ads->countGame;
    AnalyticsManager::LogLevel(level, mode);
}

void GameController::PrepareLevel(int level, GameMode mode) {
    Clear();
    // A win presentation or rate prompt of the previous level must not open over this one.
    CancelWinPresentation();
    isLevelDone = false;
    currentMode = mode;
    currentLevel = level;
    currentEarnedCoin = 0;
    // Nothing is owed until RecordCompletion sets an amount. These resets must follow
    // CancelWinPresentation above, which may still pay the previous win out of currentEarnedCoin.
    coinsCredited_ = true;
    lastLoadError.clear();
    if (!levelManager || !levelManager->SetUp(level, mode)) {
        // A broken level is refused: back to the home screen with a message.
        lastLoadError = LevelManager::ResourcePath(level, mode) + " could not be loaded";
        if (levelManager)
            for (const auto& e : levelManager->lastErrors()) lastLoadError += "\n" + e.ToString();
        canTap = false;
        // Marked done so that a stray FinishLevel or GameOver returns at once. Close comes next
        // and the message last, so that the message opens over the home screen.
        isLevelDone = true;
        Close();
        if (MessagePanel* message = MessagePanel::Instance.get())
            message->SetUp(TextOf(world(), "/Common/LevelBrokenText"),
                           TextOf(world(), "/Common/MessageText"), false);
        return;
    }
    if (GameUI* hud = GameUI::Instance.get()) hud->SetUp(level, mode);
    LevelMap* map = currentLevelMap();
    if (map && map->isWater)
        if (CameraShake* rig = CameraShake::Instance.get())
            if (rig->waterCam) rig->waterCam->SetActive(true);
    const float now = static_cast<float>(world().time().time);
    // timeHousePaint is the world time at which the first try began, with 0 for no running clock.
    // A first try at 40 s and a Retry at 55 s keep 40, so a win at 70 s is logged as 30 seconds.
    if (!map || !map->isHousePaint) {
        timeHousePaint = 0.0f;
    } else if (isRetry && timeHousePaint != 0.0f) {
        isRetry = false;  // a replay keeps the time running from the first try
    } else {
        timeHousePaint = now;
    }
    // Refused levels returned earlier, so this counts loaded levels only, replays included.
    ++playCount;
}

// Only deactivates the HUD and the map. One set-up can call it twice, from SetUp and again from
// PrepareLevel, so both Deactive calls have to bear repetition.
void GameController::Clear() {
    if (GameUI* hud = GameUI::Instance.get()) hud->Deactive();
    if (LevelMap* map = currentLevelMap()) map->Deactive();
}

// Leaving during the delay before the win screen would lose the reward, since its buttons never
// appeared, so the coins are paid here. Once the screen is up nothing is paid. Call this before
// currentEarnedCoin is reset.
void GameController::CancelWinPresentation() {
    if (winSequence_ && IsSequenceRunning(winSequence_) && !winScreenShown_) CreditEarnedCoins();
    if (winSequence_) StopSequence(winSequence_);
    if (rateSequence_) StopSequence(rateSequence_);
    winSequence_ = 0;
    rateSequence_ = 0;
}

void GameController::Close() {
    CancelWinPresentation();
    // The time scale belongs to the whole world, so a paused or slowed level would otherwise pass
    // its speed on to the home screen.
    world().SetTimeScale(1.0f);
    if (GameUI* hud = GameUI::Instance.get()) hud->Close();
    Clear();
    if (Controller* controller = Controller::Instance.get()) controller->SetUpHome();
}

// Leaves the level by the same steps as Close, but lands on the level list of the current mode
// instead of home.
void GameController::ToLevelMenu() {
    CancelWinPresentation();
    world().SetTimeScale(1.0f);
    if (GameUI* hud = GameUI::Instance.get()) hud->Close();
    Clear();
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get()) select->SetUp(currentMode);
}

void GameController::ToIQPackMenu() {
    IQPackPanel* packs = IQPackPanel::Instance.get();
    if (!packs) {
        Close();
        return;
    }
    CancelWinPresentation();
    world().SetTimeScale(1.0f);
    if (GameUI* hud = GameUI::Instance.get()) hud->Close();
    Clear();
    // The pack screen stands in for home, as when it is opened from there; its exit brings
    // home back.
    if (Home* home = Home::Instance.get()) home->Deactive();
    packs->Show();
}

void GameController::ActiveUI() {
    if (GameUI* hud = GameUI::Instance.get()) hud->Active();
}

void GameController::Retry() {
    // Must be set before SetUp, as PrepareLevel reads it to decide whether the house paint clock
    // carries on.
    isRetry = true;
    SetUp(currentLevel, currentMode);
    currentEarnedCoin = 0;
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

// The guard drops a loss that arrives after a win. Retry then reloads the level, and PrepareLevel
// clears isLevelDone for the new attempt.
void GameController::GameOver() {
    if (isLevelDone) return;
    isLevelDone = true;
    ++loseCount;
    Analytics::Log("LEVEL_FAIL_" + Tag(currentLevel));
    Retry();
}

// Zero stars marks a first win: it moves the mode's unlock counter up by one and earns
// kFirstWinCoins. Any other count is a replay, which earns kReplayWinCoins and leaves the counter
// and the IQ alone. With the counter at 12, a first win makes it 13 and a second win of that level
// keeps it there. Skips pass raiseIQ as false.
void GameController::RecordCompletion(bool raiseIQ) {
    // The unlock, the IQ and both levels' stats are one win.
    PrefInfo::Batch batch;
    const int level = currentLevel;
    const GameMode mode = currentMode;
    const int stars = PrefInfo::StarsOf(PrefInfo::GetLevelStats(level, mode));
    if (stars != 0) {
        currentEarnedCoin = kReplayWinCoins;
    } else {
        PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(mode) + 1, mode);
        currentEarnedCoin = kFirstWinCoins;
        if (raiseIQ && mode == GameMode::VizirIrav)
            PrefInfo::SetIQ(PrefInfo::GetIQ() + IQIncrementFor(level, world().random()));
    }
    // The coins are now owed but not yet paid; CreditEarnedCoins settles them.
    coinsCredited_ = false;
    PrefInfo::SetLevelStats(level, mode, std::max(stars, 3), true);
    // The next level keeps stars it already has: 3 stays 3, and a negative count becomes 0.
    const int nextStars = std::max(0, PrefInfo::StarsOf(PrefInfo::GetLevelStats(level + 1, mode)));
    PrefInfo::SetLevelStats(level + 1, mode, nextStars, true);
}

// True means a challenge screen takes the place of the usual win screen or next level, so the
// caller must stop there. RecordCompletion has to run first, because MaxLevel depends on main-mode
// progress.
bool GameController::OpenChallengeScreen() {
    const GameMode mode = currentMode;
    if (mode == GameMode::iqPack || mode == GameMode::Special) return false;
    bool isFirst = false;
    const int row = Controller::UnlockRow(currentLevel, isFirst);
    // With the built-in table, winning main level 15 gives row 0 and the first entry of its pair,
    // so mode 1 is announced. Level 25 is the second entry of that pair and opens no screen; level
    // 35 gives row 1 and so mode 2.
    if (mode == GameMode::VizirIrav && row != -1 && isFirst) {
        const GameMode opened = static_cast<GameMode>(row + 1);
        const int total = levelManager ? levelManager->GetTotalLevel(opened)
                                       : LevelManager::DefaultTotalLevel(opened);
        if (Controller::MaxLevel(opened) <= total) {
            if (NewChallengePanel* panel = NewChallengePanel::Instance.get()) panel->SetUp(opened);
            return true;
        }
        return false;
    }
    // The player has reached the last challenge level that main-mode progress has opened so far,
    // so there is no next one to offer yet.
    if (IsChallengeMode(mode) && currentLevel >= Controller::MaxLevel(mode)) {
        if (FinishChallengePanel* panel = FinishChallengePanel::Instance.get()) panel->SetUp(mode);
        return true;
    }
    return false;
}

void GameController::FinishLevel() {
    if (isLevelDone) return;
    LevelMap* map = currentLevelMap();
    if (map && map->isHousePaint) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g",
                      static_cast<double>(world().time().time) - timeHousePaint);
        Analytics::Log("TIME_WIN_LEVEL_" + Tag(currentLevel) + "_" + seconds);
        // Zero also tells PrepareLevel that no clock is running, so the next house paint level
        // starts a fresh one.
        timeHousePaint = 0.0f;
    }
    Analytics::Log("LEVEL_WIN_" + Tag(currentLevel));
    Analytics::Log("LEVEL_WIN_MODE_" + std::string(ModeName(currentMode)) + "_LV_" +
                   Tag(currentLevel));
    isLevelDone = true;
    ++winCount;
    lastWonLevel = currentLevel;
    lastWonMode = currentMode;

    // Recorded before any screen or delay, so leaving during the win presentation cannot undo the
    // progress.
    RecordCompletion(true);

    sounds::PlayClip(endClip.empty() ? sounds::DefaultWinVoice() : endClip, 0.5f);
    endClip.clear();

    if (OpenChallengeScreen()) return;
    // Reset before the sequence starts: a value left from the last win would make
    // CancelWinPresentation withhold this win's coins.
    winScreenShown_ = false;
    winSequence_ = StartSequence(DoShowWin());
}

eng::Sequence GameController::DoShowWin() {
    co_await eng::Wait(timeWaitShowWin);
    sounds::PlayClip(sounds::WinClip(), 1.0f, 1.0f);
    winScreenShown_ = true;  // from here the win screen's buttons decide the coins
    if (GameUI* hud = GameUI::Instance.get()) hud->ShowResult(currentLevel, currentEarnedCoin);
    // The sequence is still running here, so isShowingWin() stays true for another 1.2 seconds,
    // and only winScreenShown_ keeps CancelWinPresentation from paying the coins.
    co_await eng::Wait(1.2f);
    sounds::StopMusic();
}

void GameController::QuickSkip() {
    const int level = currentLevel;
    const GameMode mode = currentMode;
    // The skip's progress, its coins and what it completes are one change.
    PrefInfo::Batch batch;
    // A skip stores the same stars and unlock as a win but raises no IQ, and its coins are paid at
    // once because no win screen follows.
    RecordCompletion(false);
    CreditEarnedCoins();
    Analytics::Log("LEVEL_SKIP_" + Tag(level));
    Analytics::Log("LEVEL_SKIP_MODE_" + std::string(ModeName(mode)) + "_LV_" + Tag(level));
    isLevelDone = true;

    // The challenge table has rows for the main line only. A skipped special level counts as
    // passed (its win callbacks, which record that, never ran) and play returns to the main
    // mode; the last level of an IQ pack completes the pack and goes home rather than sliding
    // into the next pack, which opens by its own rule.
    if (mode == GameMode::Special) {
        PrefInfo::SetPassLevelSpecial(level);
        NextLevel();
        return;
    }
    if (mode == GameMode::iqPack) {
        // Packs hold ten levels and are numbered from 0: level 30 ends a pack and gives (30 - 1) /
        // 10 = 2, so CompletePack2 is set. Level 27 simply moves on.
        if (level % 10 == 0) {
            PrefInfo::Store().SetInt("CompletePack" + std::to_string((level - 1) / 10), 1);
            Close();
        } else {
            NextLevel();
        }
        return;
    }
    if (OpenChallengeScreen()) return;
    NextLevel();
}

void GameController::NextLevel() {
    eng::LogInfo("NEXT LEVEL");
    // Whatever is still owed is dropped here, so a caller that means to pay must call
    // CreditEarnedCoins first, as QuickSkip does.
    currentEarnedCoin = 0;
    const int level = currentLevel;
    const GameMode mode = currentMode;
    const int total =
        levelManager ? levelManager->GetTotalLevel(mode) : LevelManager::DefaultTotalLevel(mode);
    // Inside this branch the rate prompt is tested first, then random play, then the plain next
    // level. With the default of 12 and no rating stored, main level 12 leads to the prompt, which
    // itself goes on to 13 even when random play is on. A special level matches none of these and
    // falls through to the return to the main mode.
    if (level < total) {
        if (mode == GameMode::VizirIrav &&
            level == PrefInfo::Store().GetInt("level_show_rate", 12) &&
            PrefInfo::Store().GetInt("Rate", 0) == 0) {
            rateSequence_ = StartSequence(DoShowRate());
            return;
        }
        if (mode == GameMode::VizirIrav && HomeIsRandom()) {
            SetUp(RandomLevelIndex(), GameMode::VizirIrav);
            return;
        }
        if (mode != GameMode::Special) {
            SetUp(level + 1, mode);
            return;
        }
    } else if (mode != GameMode::Special) {
        // Home first, so the announcement opens over it and is the screen the back key closes.
        Close();
        if (FinishEndlessPanel* panel = FinishEndlessPanel::Instance.get())
            panel->SetUp(TextOf(world(), "/Common/AvailableNextUpdateText"));
        return;
    }
    // After a special level play returns to the main mode.
    if (HomeIsRandom() && PrefInfo::Store().GetInt("RandomLevel", 1) == 1) {
        SetUp(RandomLevelIndex(), GameMode::VizirIrav);
        return;
    }
    // The unlock counter can run one past the end: with 300 main levels all won it reads 301, and
    // the minimum gives 300.
    const int mainTotal = levelManager ? levelManager->GetTotalLevel(GameMode::VizirIrav)
                                       : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
    // Everything played and random play switched off: the last level rather than one past it.
    SetUp(std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), mainTotal),
          GameMode::VizirIrav);
}

eng::Sequence GameController::DoShowRate() {
    const int level = currentLevel;
    const GameMode mode = currentMode;
    // The conditions reach these locals by reference: they live in the sequence's frame.
    const eng::Ref<RatePanel> rate = RatePanel::Instance;
    if (rate) rate->SetUp();
    // Without a rate panel the condition is false at once and the wait ends, so play still moves
    // on.
    co_await eng::WaitWhile([&rate] { return rate && rate->isOpen(); });
    if (PrefInfo::Store().GetInt("Rate", 0) == 1) {
        const eng::Ref<MessagePanel> message = MessagePanel::Instance;
        if (message) {
            message->SetUp(TextOf(world(), "/Rate/ThankForReviewText"),
                           TextOf(world(), "/Common/MessageText"), false);
            co_await eng::WaitWhile([&message] { return message && message->isOpen(); });
        }
    }
    // This level exists, because NextLevel starts the prompt only while level is below the mode's
    // total.
    SetUp(level + 1, mode);
}

void GameController::RebuildRandomPool() {
    // The pool runs from randomIndex to two below the unlock counter: with randomIndex 1 and 20
    // unlocked, n is 18 and levels 1 to 18 are shuffled, leaving out 19 and 20.
    const int n = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) - randomIndex - 1;
    randomArray.clear();
    // Fewer than three levels open leaves the formula's pool empty: level 1 alone then, so
    // random play always has a level to give.
    if (n < 1) randomArray.push_back(randomIndex);
    for (int i = 0; i < n; ++i) randomArray.push_back(randomIndex + i);
    world().random().Shuffle(randomArray);
    randomListLevel = randomArray;
}

// Levels are dealt from the front of the shuffled list, so none repeats until the list runs out.
// The rebuild then takes in levels unlocked since, and may start with the one just played.
int GameController::RandomLevelIndex() {
    if (randomArray.empty() || randomListLevel.empty()) RebuildRandomPool();
    const int level = randomListLevel.front();
    randomListLevel.erase(randomListLevel.begin());
    return level;
}

void GameController::CheckHeart() {
    const int64_t seconds = (PrefInfo::Now().seconds - PrefInfo::GetLastDieTime().seconds);
    // A clock set back (a refill start in the future) refills nothing rather than taking away.
    const int64_t minutes = std::max<int64_t>(0, seconds / 60);
    // Only whole refill periods count: if REFILLTIME were 10, then 25 minutes would add 2 hearts.
    // The sum is capped at TotalExtraLife.
    const int64_t refilled =
        std::min<int64_t>(PrefInfo::GetHeart() + minutes / REFILLTIME, PrefInfo::TotalExtraLife());
    PrefInfo::SetHeart(static_cast<int>(refilled));
}

void GameController::CreditEarnedCoins() {
    if (coinsCredited_) return;
    // Set before paying, so a repeated call for the same win adds nothing.
    coinsCredited_ = true;
    if (CoinManager* coins = CoinManager::Instance.get())
        coins->AddCoin(currentEarnedCoin);
    else
        PrefInfo::AddCoin(currentEarnedCoin);
}

// Reloads the level without Retry's isRetry mark and without its interstitial.
void GameController::QuickContinue() {
    SetUp(currentLevel, currentMode);
    currentEarnedCoin = 0;
}

// The count stops at zero, and reaching zero only opens the continue panel; the level itself is
// not ended here.
void GameController::DecreaseHeart() {
    currentHeart = std::max(0, currentHeart - 1);
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHeart(currentHeart);
    if (currentHeart == 0)
        if (ContinuePanel* panel = ContinuePanel::Instance.get()) panel->SetUp();
}

}  // namespace pondra
