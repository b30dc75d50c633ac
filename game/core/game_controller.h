// Runs one level from set-up to its end: loads it, opens the input gate, records a win
// (progress, coins, IQ, stats, challenge openings), turns a loss into a replay, skips,
// picks the next level and returns to the menus. Also keeps the IQ pack's in-level lives
// and the catch-up rule of the stored hearts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/game_mode.h"
#include "game/core/level_manager.h"
#include "game/core/multicast.h"

namespace pondra {

class LevelMap;

class GameController : public eng::Component {
  public:
    static inline eng::Ref<GameController> Instance;
    /// Raised when a level is set up, before anything of it: leftover effects (the
    /// fireworks of the last win) stop themselves.
    static inline Multicast<> OnStopEffects;

    /// Minutes per refilled heart.
    static constexpr int REFILLTIME = 30;
    /// Coins of a first completion and of a replay.
    static constexpr int kFirstWinCoins = 30;
    static constexpr int kReplayWinCoins = 2;
    /// In-level lives of an IQ pack level when a pack is started or continued.
    static constexpr int kIQPackLives = 3;

    eng::Ref<LevelManager> levelManager;
    int currentLevel = 1;
    GameMode currentMode = GameMode::VizirIrav;
    /// Coins credited by the last win or skip.
    int currentEarnedCoin = 0;
    /// Levels set up since start.
    int playCount = 0;
    /// The input gate every mechanic checks.
    bool canTap = false;
    int currentIQPack = 0;
    /// In-level lives of an IQ pack level.
    int currentHeart = kIQPackLives;
    /// The first level of the random pool.
    int randomIndex = 1;
    std::vector<int> randomArray;
    std::vector<int> randomListLevel;
    /// Game time at which a timed (house-paint) level started, 0 when none is timed.
    float timeHousePaint = 0.0f;
    bool isRetry = false;
    /// The level has been won or lost; a second win or loss is ignored.
    bool isLevelDone = false;
    float timeWaitShowWin = 0.5f;
    /// Seconds a piece takes per world unit when it glides into the place that took it.
    static constexpr float kDefaultTimeMovePerUnit = 0.1f;
    float timeMovePerUnit = kDefaultTimeMovePerUnit;
    /// The voice of the next win; a level may set it, else the sound set's default plays.
    std::string endClip;

    // What happened, for tools that play a level headless.
    /// Wins recorded since start (FinishLevel past its guard).
    int winCount = 0;
    /// Losses recorded since start (GameOver past its guard).
    int loseCount = 0;
    int lastWonLevel = 0;
    GameMode lastWonMode = GameMode::VizirIrav;
    /// Why the last level could not be loaded (empty when it loaded).
    std::string lastLoadError;

    /// Starts (or restarts) a level. The last two arguments are carried but not used.
    void SetUp(int level, GameMode mode, bool isFromMenu = false, bool delay = false);
    void PrepareLevel(int level, GameMode mode);
    void Clear();
    /// Back to the home screen.
    void Close();
    void ToLevelMenu();
    void ToIQPackMenu();
    void ActiveUI();
    void Retry();
    /// A loss: replays the level at once.
    void GameOver();
    /// A win: progress, coins, IQ, stats, then a challenge screen or the win presentation.
    void FinishLevel();
    /// A skip after a rewarded video: the progress of a win without the IQ, coins at once.
    void QuickSkip();
    void NextLevel();
    /// The next level of the random replay pool (rebuilt when used up).
    int RandomLevelIndex();
    /// Adds the hearts refilled since "LastDieTime", up to the cap.
    void CheckHeart();
    /// Adds `currentEarnedCoin` to the player's coins, once per won or skipped level (the
    /// win screen's SkipEndGame, the new-challenge screen's continue and the skip end up here).
    void CreditEarnedCoins();
    /// Replays after the continue offer.
    void QuickContinue();
    /// One in-level life less; at 0 the continue offer opens.
    void DecreaseHeart();
    void Init();

    /// The level object now loaded, or null.
    LevelMap* currentLevelMap() const;
    /// True while the win presentation or the rate prompt waits to go on.
    bool isShowingWin() const;

    static void Reflect(eng::TypeBuilder<GameController>& t);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    /// Steps 5–7 of a win: stars, unlocks and coins. `raiseIQ` for a real win.
    void RecordCompletion(bool raiseIQ);
    /// The challenge screen a win or skip opens instead of going on; true when one opened.
    bool OpenChallengeScreen();
    eng::Sequence DoShowWin();
    eng::Sequence DoShowRate();
    void RebuildRandomPool();
    /// The win presentation and rate prompt belong to the level: leaving it stops them. A win
    /// left before its screen opened pays its coins here, once.
    void CancelWinPresentation();
    bool coinsCredited_ = true;
    bool winScreenShown_ = false;
    eng::SequenceId winSequence_ = 0;
    eng::SequenceId rateSequence_ = 0;
};

/// The IQ a first main-mode completion of `level` adds: uniform in [0.35, 0.45] up to
/// level 99, [0.15, 0.25] for 100–199, [0.05, 0.10] from 200 on.
float IQIncrementFor(int level, eng::Random& random);

}  // namespace pondra
