// The typed facade over the progress store: coins, hints, hearts, IQ, unlocked levels,
// per-level stats, shop items and the daily gift. Every key and format lives here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/store/key_value_store.h"
#include "game/core/game_mode.h"

namespace pondra {

class PrefInfo {
  public:
    /// The store and clock every accessor uses; the app binds the real ones at start-up,
    /// tests bind a memory store and a manual clock.
    static void Bind(eng::KeyValueStore* store, const eng::Clock* clock);
    static eng::KeyValueStore& Store();
    static eng::DateTime Now();

    /// Writes every change of the progress made while it lives as one change on disk: a
    /// reward or a win that touches several keys is either kept whole or not at all when the
    /// game is killed. Batches nest; the outermost one writes when it ends.
    class Batch {
      public:
        Batch() { BeginBatch(); }
        ~Batch() { CommitBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    static void BeginBatch();
    static void CommitBatch();

    // Names of the daily-gift keys.
    static inline const std::string CurrentDailyIndexStr = "CurrentDailyIndex";
    static inline const std::string DayClaimed = "DayClaimed";
    static inline const std::string Complete7DayStr = "Complete7Day";
    static inline const std::string LastDayLoginStr = "LastDayLogin";

    static int GetCoin();
    static void SetCoin(int total);
    static void AddCoin(int total);

    static int TotalHint();
    /// Adds `delta` (negative to spend), then refreshes every hint counter on screen.
    static void SetHint(int delta);

    /// Hearts owned: the cap when unlimited, else the stored value but never below 0.
    static int GetHeart();
    static void SetHeart(int count);
    static int TotalExtraLife();
    static void SetTotalExtraLife(int total);
    static bool IsUnlimited();
    static void SetUnlimited(bool active);
    /// Start of the current heart-refill interval; now when absent or unreadable.
    static eng::DateTime GetLastDieTime();
    static void SetLastDieTime(eng::DateTime time);

    static float GetIQ();
    static void SetIQ(float iq);

    static bool IsUsingAd();
    static void SetAd(bool active);

    static int GetTotalUnlockedLevel(GameMode mode);
    static void SetTotalUnlockedLevel(int total, GameMode mode);

    /// Two digits: stars (0 = never completed) then unlocked 0/1.
    static std::string GetLevelStats(int level, GameMode mode);
    static void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked);
    /// The star digit of a stats text (0 when it is not a digit).
    static int StarsOf(const std::string& stats);

    static bool IsUnlocked(int id, int type);
    static void SetUnlocked(int id, bool active, int type);
    static int GetCurrentSkin(int type);
    static void SetCurrentSkin(int id, int type);

    /// The ball cannon's first-run tutorial has been shown (the key's presence says so).
    static bool HasShownCannonTutorial();
    static void SetShownCannonTutorial();

    static int GetGem();
    static void SetGem(int count);

    static void SetPassLevelSpecial(int level);
    static bool IsLevelSpecialPassed(int level);

    static int CurrentDailyIndex();
    static int GetDayClaim();
    static bool Complete7Day();
    static void SetComplete7Day();
    static void SetCurrentDailyGiftIndex();
    /// The date of the last daily-gift claim ("" when never claimed).
    static std::string TimeLastDayLogin();
    static void SaveTimeLastLogin(eng::DateTime time);

    // Keys written and read directly by features, gathered so their spelling lives in one place.
    static std::string HintKey(GameMode mode, int level);   // "HintVizirIrav12"
    static std::string StatsKey(int level, GameMode mode);  // "Stats_12_VizirIrav"
    static std::string UnlockedLevelKey(GameMode mode);     // "TotalUnlockedLevel_VizirIrav"
    static std::string SkinAdsKey(int id);  // "SkinAds3": videos watched for shop item 3
    /// Videos watched for shop item `id`. An older game kept them under "SkinAds<id>_<type>":
    /// such a value is moved to the item's key the first time it is read.
    static int GetSkinAds(int id, int type);
    static void SetSkinAds(int id, int watched);
    /// The comma-separated ints of a stored list, or of `fallback` when a stored entry does
    /// not parse (logged).
    static std::vector<int> GetIntList(const std::string& key, const std::string& fallback);
};

}  // namespace pondra
