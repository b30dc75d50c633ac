// A hidden page flushes every open store: its log is folded into the file, which is then
// whole on its own (the copy the browser keeps needs nothing else), and a closed store is
// no longer asked.
#include "engine/store/store_file_sync.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

class StoreFileSyncTest : public ::testing::Test {
  protected:
    storetest::TempFolder folder;
    storetest::LogCatcher log;
};

TEST_F(StoreFileSyncTest, AHiddenPageFoldsEveryOpenStoresLogIntoItsFile) {
    const auto first = folder / "first.db";
    const auto second = folder / "second.db";
    auto a = eng::SqliteStore::Open(first);
    auto b = eng::SqliteStore::Open(second);
    a->SetInt("Coin", 30);
    b->SetString("Language", "ar");
    const auto log = [](const std::filesystem::path& db) {
        return std::filesystem::file_size(db.string() + "-wal");
    };
    ASSERT_GT(log(first), 0u);
    ASSERT_GT(log(second), 0u);

    eng::FlushStoresForHiddenPage();

    EXPECT_EQ(log(first), 0u);
    EXPECT_EQ(log(second), 0u);
    // The file alone holds the values: a copy of it without its log reads them back.
    std::filesystem::copy_file(first, folder / "copy.db");
    EXPECT_EQ(eng::SqliteStore::Open(folder / "copy.db")->GetInt("Coin"), 30);
}

TEST_F(StoreFileSyncTest, AClosedStoreIsNotFlushedAndOthersStillAre) {
    int flushed = 0;
    int closedOne = 0;
    eng::RegisterStoreFlush(&flushed, [&] { ++flushed; });
    eng::RegisterStoreFlush(&closedOne, [&] { ++closedOne; });
    eng::UnregisterStoreFlush(&closedOne);
    // Registering again replaces the owner's flush instead of running it twice.
    eng::RegisterStoreFlush(&flushed, [&] { flushed += 10; });

    eng::FlushStoresForHiddenPage();

    EXPECT_EQ(flushed, 10);
    EXPECT_EQ(closedOne, 0);
    eng::UnregisterStoreFlush(&flushed);
    { auto store = eng::SqliteStore::Open(folder / "gone.db"); }
    eng::FlushStoresForHiddenPage();  // the destroyed store unregistered itself
    EXPECT_EQ(flushed, 10);
}

}  // namespace
