// The progress store as a fresh install and a returning player see it.
#include "game/core/pref_info.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/store/memory_store.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// PrefInfo is static and works on whatever store and clock it was last bound to, so TearDown
// unbinds it before both members are destroyed. The clock stands still, which makes comparisons
// with clock.Now() exact.
class PrefInfoTest : public ::testing::Test {
  protected:
    void SetUp() override { PrefInfo::Bind(&store, &clock); }
    void TearDown() override { PrefInfo::Bind(nullptr, nullptr); }
    eng::MemoryStore store;
    eng::ManualClock clock{eng::DateTime::FromCivil(2026, 3, 1, 9, 30)};
};

TEST_F(PrefInfoTest, AFreshInstallReadsEveryDefault) {
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
    EXPECT_EQ(PrefInfo::TotalHint(), 1);
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    EXPECT_EQ(PrefInfo::TotalExtraLife(), 5);
    EXPECT_FALSE(PrefInfo::IsUnlimited());
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), 85.0f);
    EXPECT_TRUE(PrefInfo::IsUsingAd());
    EXPECT_EQ(PrefInfo::GetLastDieTime(), clock.Now());
    EXPECT_EQ(PrefInfo::GetGem(), 0);
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_EQ(PrefInfo::GetDayClaim(), 0);
    EXPECT_FALSE(PrefInfo::Complete7Day());
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), "");
    // The first character of the stats is the star count and the second the unlocked flag. "01" is
    // therefore an open level without stars and "00" a locked one: in every mode a new player can
    // enter level 1 and nothing more.
    for (int m = 0; m < pondra::kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(mode), 1) << pondra::ModeName(mode);
        EXPECT_EQ(PrefInfo::GetLevelStats(1, mode), "01");
        EXPECT_EQ(PrefInfo::GetLevelStats(2, mode), "00");
    }
    EXPECT_TRUE(PrefInfo::IsUnlocked(0, 0));
    EXPECT_FALSE(PrefInfo::IsUnlocked(0, 1));
    EXPECT_FALSE(PrefInfo::IsLevelSpecialPassed(3));
}

TEST_F(PrefInfoTest, HeartsReadNeverBelowZeroAndAlwaysFullWhenUnlimited) {
    struct Case {
        int stored;
        bool unlimited;
        int expected;
    };
    // A stored -1 reads as 0, and unlimited reads as 5 whatever is stored. The last row shows that
    // there is no upper limit on reading: 9 stays 9.
    for (Case c : {Case{-1, false, 0}, Case{3, false, 3}, Case{-1, true, 5}, Case{2, true, 5},
                   Case{9, false, 9}}) {
        PrefInfo::SetHeart(c.stored);
        PrefInfo::SetUnlimited(c.unlimited);
        EXPECT_EQ(PrefInfo::GetHeart(), c.expected)
            << "stored " << c.stored << " unlimited " << c.unlimited;
    }
}

TEST_F(PrefInfoTest, KeysCarryTheModeNameNeverItsNumber) {
    PrefInfo::SetTotalUnlockedLevel(7, GameMode::emoji);
    PrefInfo::SetLevelStats(12, GameMode::VizirIrav, 3, true);
    EXPECT_EQ(store.GetInt("TotalUnlockedLevel_emoji", 0), 7);
    // A key with the enum's number would point to another mode's progress as soon as the enum was
    // reordered; the name does not.
    EXPECT_FALSE(store.HasKey("TotalUnlockedLevel_1"));
    // Three stars and unlocked give "31". StarsOf reads the first character back and answers 0
    // when it is not a digit, as in "x1".
    EXPECT_EQ(store.GetString("Stats_12_VizirIrav"), "31");
    EXPECT_EQ(PrefInfo::HintKey(GameMode::VizirIrav, 12), "HintVizirIrav12");
    EXPECT_EQ(PrefInfo::StarsOf("31"), 3);
    EXPECT_EQ(PrefInfo::StarsOf("x1"), 0);
}

TEST_F(PrefInfoTest, TheSeventhGiftCompletesTheCycleOnce) {
    // Seven claims take the index from 0 to 6 and back to 0. DayClaim is a running total that does
    // not wrap, hence 7 and then 14, and the completed mark stays set through the second round.
    for (int day = 0; day < 7; ++day) PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_TRUE(PrefInfo::Complete7Day());
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_EQ(PrefInfo::GetDayClaim(), 7);
    for (int day = 0; day < 7; ++day) PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_TRUE(PrefInfo::Complete7Day());
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_EQ(PrefInfo::GetDayClaim(), 14);
}

TEST_F(PrefInfoTest, AnUnreadableRefillTimeCountsFromNow) {
    PrefInfo::SetLastDieTime(clock.Now().AddMinutes(-40));
    EXPECT_EQ(PrefInfo::GetLastDieTime(), clock.Now().AddMinutes(-40));
    // Written in another culture's format, say: it must not grant hearts never waited for.
    store.SetString("LastDieTime", "3/1/2026 8:50:00 AM");
    // The text names the same moment as the forty minutes tested above, written another way.
    // Reading it as now, and not as forty minutes ago, shows that the fallback was used.
    EXPECT_EQ(PrefInfo::GetLastDieTime(), clock.Now());
}

TEST_F(PrefInfoTest, HintChangesAreStoredBeforeTheyAreShown) {
    // The argument is a change and not a new total: a fresh install has 1 hint, so +3 gives 4 and
    // -1 then gives 3.
    PrefInfo::SetHint(+3);
    EXPECT_EQ(PrefInfo::TotalHint(), 4);
    PrefInfo::SetHint(-1);
    EXPECT_EQ(store.GetInt("Hint", 0), 3);
}

TEST_F(PrefInfoTest, ARemoteListFallsBackWhenAnEntryIsNotANumber) {
    // Nothing is stored yet, so the default text is parsed. A space after a comma is accepted, but
    // one bad entry drops the whole stored list: "20,forty" gives the default 30 and 60, not a
    // list holding just 20.
    EXPECT_EQ(PrefInfo::GetIntList("unlock_iq_pack", "30,60,90,120,150"),
              (std::vector<int>{30, 60, 90, 120, 150}));
    store.SetString("unlock_iq_pack", "20, 40");
    EXPECT_EQ(PrefInfo::GetIntList("unlock_iq_pack", "30,60"), (std::vector<int>{20, 40}));
    store.SetString("unlock_iq_pack", "20,forty");
    EXPECT_EQ(PrefInfo::GetIntList("unlock_iq_pack", "30,60"), (std::vector<int>{30, 60}));
}

TEST_F(PrefInfoTest, VideosWatchedForAnItemLiveUnderSkinAdsAndItsIdAndAnOldKeyMovesOnce) {
    // SetSkinAds takes the item's id and the count. The second argument of GetSkinAds serves to
    // find the older key, which carried one more number.
    PrefInfo::SetSkinAds(3, 2);
    EXPECT_EQ(store.GetInt("SkinAds3", 0), 2);
    EXPECT_EQ(PrefInfo::GetSkinAds(3, 0), 2);

    store.SetInt("SkinAds5_1", 4);  // what an older game wrote
    // Reading is what moves the old value: this call returns 4, writes it under "SkinAds5" and
    // removes "SkinAds5_1".
    EXPECT_EQ(PrefInfo::GetSkinAds(5, 1), 4);
    EXPECT_EQ(store.GetInt("SkinAds5", 0), 4);
    EXPECT_FALSE(store.HasKey("SkinAds5_1")) << "moved, not copied";
    PrefInfo::SetSkinAds(5, 5);
    EXPECT_EQ(PrefInfo::GetSkinAds(5, 1), 5) << "read once: the old value does not come back";

    // When both keys exist the larger count wins, so 3 against an old 1 stays 3 and the player
    // loses no watched video.
    store.SetInt("SkinAds6", 3);
    store.SetInt("SkinAds6_0", 1);
    EXPECT_EQ(PrefInfo::GetSkinAds(6, 0), 3) << "the move never lowers a count";
}

}  // namespace
