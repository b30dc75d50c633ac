// The game killed at each write of the progress store: every flow that writes progress (a
// win, a purchase, the daily gift, a heart refill, a skin bought, a hint spent) runs on a
// SQLite store in a child process that is killed (SIGKILL) at one write point after
// another, before and after each commit. The file left behind must pass SQLite's integrity
// check and hold each reward whole or not at all; a kill after the last commit keeps all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/button.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/services/products.h"
#include "game/ui/daily_gift/daily_reward_manager.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/hud/heart_controller.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/shop/shop_button.h"
#include "game/ui/shop/shop_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// The main scene is started in the parent process and each run forks from it. A child therefore
// begins with the same game in memory, and whatever it does leaves the parent's world and store
// untouched; that is why `store` can serve as the state before the flow in every check.
class StoreKillTest : public gametest::GameWorld {
  protected:
    /// What a flow's writes left on disk, judged with the store as it was before the flow;
    /// `complete`: the kill came after the flow's last write, or none came.
    using Check = std::function<void(const eng::KeyValueStore& before,
                                     const eng::KeyValueStore& disk, bool complete)>;

    std::filesystem::path Path() const { return content.root() / "progress.db"; }

    /// Runs `act` in a child process on a SQLite copy of the test's store, killed at write
    /// point `killAt` (0: never). Returns the write points reached; -1 when killed.
    int RunChild(const std::function<void()>& act, int killAt) {
        // The child sends its count of write points back through this pipe. Besides the two
        // results named above, -2 means that the run itself failed: no pipe, a bad exit, another
        // signal or no report.
        int report[2] = {-1, -1};
        if (::pipe(report) != 0) return -2;
        // The "-wal" and "-shm" files go together with the database. A log left by the previous
        // killed child would otherwise be taken up by the new file.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(Path().string() + suffix);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            // Opened after the fork, inside the child, because a SQLite connection must not be
            // carried across a fork.
            auto disk = eng::SqliteStore::Open(Path());
            {
                // The batch ends with this block, before the write hook is set, so copying the
                // starting state is not counted among the flow's write points.
                eng::StoreBatch copy(*disk);
                store.ForEachValue([&](const std::string& key, const eng::StoredValue& value) {
                    // The copy keeps the type of each value: int, float or string.
                    if (const auto* number = std::get_if<int32_t>(&value))
                        disk->SetInt(key, *number);
                    else if (const auto* real = std::get_if<float>(&value))
                        disk->SetFloat(key, *real);
                    else
                        disk->SetString(key, std::get<std::string>(value));
                });
            }
            // From here on the game in the child writes to the file instead of the memory store.
            // The parent's binding does not change.
            PrefInfo::Bind(disk.get(), clock.get());
            int reached = 0;
            // Counting starts at 1, so a killAt of 0 never matches and the flow runs to its end.
            // SIGKILL cannot be caught: no destructor, flush or rollback code runs, just as when
            // the system kills an app.
            disk->SetWriteHook([&](eng::SqliteStore::WritePoint) {
                if (++reached == killAt) ::raise(SIGKILL);
            });
            act();
            // _exit leaves without running destructors or exit handlers, which belong to the
            // parent's test run and must not run a second time in the child.
            if (::write(report[1], &reached, sizeof reached) != sizeof reached) ::_exit(3);
            ::_exit(0);
        }
        ::close(report[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        int reached = -1;
        // The parent has closed its own writing end, so after a killed child the read meets the
        // end of the pipe and returns 0 instead of blocking. `reached` then keeps its -1.
        const bool reportedBack = ::read(report[0], &reached, sizeof reached) == sizeof reached;
        ::close(report[0]);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 && reportedBack ? reached : -2;
    }

    /// The flow once to count its write points, then killed at each of them in turn.
    void KillAtEveryWrite(const std::function<void()>& act, const Check& check) {
        // The first run is a count, not a kill. With 4 points, the loop below kills at 1, 2, 3 and
        // 4, and 4 alone is judged as complete. This needs a flow that writes the same way each
        // time; one that depended on chance would make the numbers meaningless.
        const int points = RunChild(act, 0);
        ASSERT_GT(points, 0) << "the flow wrote nothing, or its child failed";
        {
            auto disk = eng::SqliteStore::Open(Path());
            SCOPED_TRACE("not killed");
            check(store, *disk, true);
        }
        for (int killAt = 1; killAt <= points; ++killAt) {
            SCOPED_TRACE("killed at write point " + std::to_string(killAt) + " of " +
                         std::to_string(points));
            ASSERT_EQ(RunChild(act, killAt), -1);
            // The file's structure is checked before its contents, so a damaged database is
            // reported as such and not as a wrong reward.
            ASSERT_EQ(eng::SqliteStore::CheckIntegrity(Path()), "ok");
            auto disk = eng::SqliteStore::Open(Path());
            ASSERT_TRUE(disk->movedAsideTo().empty());
            check(store, *disk, killAt == points);
        }
    }
};

TEST_F(StoreKillTest, TheDailyGiftIsKeptWholeOrNotAtAll) {
    StartMainScene();
    const int gift = pondra::DailyRewardManager::Instance->dailyGiftsList.at(0);
    const std::string today = clock->Now().ToDateString();
    KillAtEveryWrite(
        [this] {
            pondra::UIDailyGiftPanel::Instance->SetUp();
            Frames(2);
            pondra::DailyRewardManager::Instance->clampBtn->Press();
            Frames(2);
        },
        [&](const eng::KeyValueStore& before, const eng::KeyValueStore& disk, bool complete) {
            // The login day is taken as the sign that the gift was claimed, and the hints, the
            // index and the day count all have to agree with it. If one of them were committed
            // apart from the others, some kill point would show the mismatch.
            const bool claimed = disk.GetString(PrefInfo::LastDayLoginStr) == today;
            EXPECT_TRUE(claimed || !complete) << "a gift shown as taken was lost";
            // The default of 1 matters on both sides: a kill before the first write can leave no
            // "Hint" key, and a fresh player has one hint.
            EXPECT_EQ(disk.GetInt("Hint", 1), before.GetInt("Hint", 1) + (claimed ? gift : 0));
            EXPECT_EQ(disk.GetInt(PrefInfo::CurrentDailyIndexStr, 0), claimed ? 1 : 0);
            EXPECT_EQ(disk.GetInt(PrefInfo::DayClaimed, 0), claimed ? 1 : 0);
        });
}

TEST_F(StoreKillTest, AHeartRefillMovesTheIntervalWithTheHeart) {
    PrefInfo::SetHeart(3);
    // The interval is 30 minutes and began 1790 s ago, so 10 s remain. The main scene can start
    // without a refill, and the 12 s that pass in the child bring exactly one heart.
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-(30 * 60 - 10)));
    StartMainScene();
    ASSERT_EQ(PrefInfo::GetHeart(), 3) << "the refill comes in the child";
    KillAtEveryWrite(
        [this] {
            // Both times have to move: the clock carries the wall time past the refill, and the
            // frames give the game the chance to notice it.
            clock->Advance(12);
            Seconds(12.0f);
        },
        [](const eng::KeyValueStore& before, const eng::KeyValueStore& disk, bool complete) {
            const bool refilled = disk.GetInt("Heart", 0) == 4;
            EXPECT_TRUE(refilled || !complete);
            // Nothing but 3 or 4 hearts is allowed. A new start time with 3 hearts would rob the
            // player of the wait, and an old one with 4 would pay for it twice.
            EXPECT_TRUE(refilled || disk.GetInt("Heart", 0) == 3);
            EXPECT_EQ(disk.GetString("LastDieTime") != before.GetString("LastDieTime"), refilled)
                << "the refill start moves with the heart it gave";
        });
}

TEST_F(StoreKillTest, AWinIsRecordedWholeAndPaysOnlyOnceRecorded) {
    // Level 3 is shipped so that the Next button leads to a real level and not to the
    // end-of-content panel.
    content.Level(GameMode::VizirIrav, 2);
    content.Level(GameMode::VizirIrav, 3);
    PrefInfo::SetTotalUnlockedLevel(2, GameMode::VizirIrav);
    StartMainScene();
    game().SetUp(2, GameMode::VizirIrav);
    Frames(1);
    ASSERT_NE(game().currentLevelMap(), nullptr);
    KillAtEveryWrite(
        [this] {
            game().currentLevelMap()->Finish();
            Seconds(1.2f);
            pondra::ResultPanel::Instance->nextLevelBtn->GetComponent<eng::Button>()->Press();
            Frames(2);
        },
        [](const eng::KeyValueStore& before, const eng::KeyValueStore& disk, bool complete) {
            // "31" means three stars and unlocked, and it serves as the sign of a recorded win.
            // The unlocked total, the stats of level 3 and the IQ must all have changed with it,
            // or none of them.
            const bool won = disk.GetString("Stats_2_VizirIrav") == "31";
            EXPECT_TRUE(won || !complete);
            EXPECT_EQ(disk.GetInt("TotalUnlockedLevel_VizirIrav", 1), won ? 3 : 2);
            EXPECT_EQ(disk.GetString("Stats_3_VizirIrav", "absent"), won ? "01" : "absent");
            EXPECT_EQ(disk.GetFloat("IQ", 0.0f) > before.GetFloat("IQ", 0.0f), won);
            // The coins are the one part that may lag behind. A kill between the record and the
            // payment leaves a win with 0 coins, which is accepted; 30 coins without a recorded
            // win is not. After the last write both must be there.
            const int coins = disk.GetInt("Coin", 0);
            EXPECT_TRUE(coins == 0 || (coins == 30 && won)) << coins << " coins";
            EXPECT_TRUE(coins == 30 || !complete) << "the win's coins were lost";
        });
}

TEST_F(StoreKillTest, ASpentHintIsPaidForExactlyOnce) {
    content.Write("i18n/en.json", R"({"/Hint/Level2": "Look down"})");
    content.Level(GameMode::VizirIrav, 2, gametest::LevelTemplate("", "\"hintType\": \"Text\""));
    // SetHint adds to the single hint of a fresh install, so 1 + 2 makes three.
    PrefInfo::SetHint(2);  // three hints
    StartMainScene();
    game().SetUp(2, GameMode::VizirIrav);
    Frames(1);
    KillAtEveryWrite(
        [this] {
            pondra::GameUI::Instance->Hint();
            Frames(1);
        },
        [](const eng::KeyValueStore&, const eng::KeyValueStore& disk, bool complete) {
            // The mark for this level and the lower count belong together: marked with 2 hints
            // left, or unmarked with 3. Marked with 3 would be a free hint, and unmarked with 2
            // would make the player pay again.
            const bool paid = disk.GetInt("HintVizirIrav2", 0) == 1;
            EXPECT_TRUE(paid || !complete);
            EXPECT_EQ(disk.GetInt("Hint", 1), paid ? 2 : 3);
        });
}

TEST_F(StoreKillTest, ABoughtSkinIsPaidForAndOwnedTogether) {
    constexpr int kPuppy = 1;  // 150 coins in the shipped catalogue
    PrefInfo::SetCoin(500);
    StartMainScene();
    KillAtEveryWrite(
        [this] {
            pondra::ShopPanel::Instance->SetUp();
            Frames(2);
            // The button list is indexed by the item's number in the catalogue, so the press buys
            // the puppy through the same path as a tap.
            pondra::ShopPanel::Instance->buttons.at(kPuppy)->GetComponent<eng::Button>()->Press();
            Frames(1);
        },
        [](const eng::KeyValueStore&, const eng::KeyValueStore& disk, bool complete) {
            // Ownership decides what the rest must be: 500 - 150 = 350 coins and the new skin put
            // on, or still 500 coins and skin 0.
            const bool owned = disk.GetInt("Lock_0_1", 0) == 1;
            EXPECT_TRUE(owned || !complete);
            EXPECT_EQ(disk.GetInt("Coin", 0), owned ? 350 : 500);
            EXPECT_EQ(disk.GetInt("Skin0", 0), owned ? kPuppy : 0);
        });
}

TEST_F(StoreKillTest, ARemoveAdsPurchaseTurnsTheAdvertisingOffWithThePayingMark) {
    StartMainScene();
    KillAtEveryWrite(
        [this] {
            // Calls the purchase callback directly, so no payment service is needed to reach the
            // writes.
            pondra::MasterControl::Instance->OnPurchased(std::string(pondra::kRemoveAdsId));
            Frames(1);
        },
        [](const eng::KeyValueStore&, const eng::KeyValueStore& disk, bool complete) {
            // A missing "AdEnabled" reads as 1, which is how the store looks when the kill came
            // before anything was written. The paying mark must change together with it.
            const bool granted = disk.GetInt("AdEnabled", 1) == 0;
            EXPECT_TRUE(granted || !complete);
            EXPECT_EQ(disk.GetInt("UserIAP", 0), granted ? 1 : 0);
        });
}

}  // namespace
