// The store on disk: what survives closing, files that cannot be read, and a writer killed
// in the middle of its work.
#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/engine/store/store_cases.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using eng::SqliteStore;
using storetest::kFloatCases;
using storetest::kIntCases;
using storetest::kStringCases;
using storetest::kTrickyKeys;

// Reads the file in binary mode, so the bytes come back unchanged. A file that does not exist
// gives an empty string, which the check on the old log relies on.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void OverwriteBytes(const std::filesystem::path& file, std::streamoff offset,
                    const std::string& bytes) {
    // Opening for both reading and writing keeps the existing contents; opening for output alone
    // would cut the file to zero length first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A real store file, closed, spanning several pages.
void WriteWholeStore(const std::filesystem::path& path) {
    // 200 values of 100 characters make at least 20,000 bytes, so the file reaches past byte
    // 12,288, where the DamagedPages case stops overwriting. The store closes when the function
    // returns, before a caller touches the bytes.
    auto store = SqliteStore::Open(path);
    for (int i = 0; i < 200; ++i)
        store->SetString("Key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path Path() const { return folder / "progress.db"; }

    storetest::TempFolder folder;
    storetest::LogCatcher log;
};

TEST_F(SqliteStoreTest, ValuesAndDeletionsSurviveReopening) {
    {
        // The inner block ends by destroying this store, so the reads further down come from the
        // file and not from a live object.
        auto store = SqliteStore::Open(Path());
        ASSERT_TRUE(store->IsPersistent());
        storetest::WriteAllCases(*store);
        // Kept apart from the shared float cases because NaN equals nothing, itself included.
        // SQLite turns a bound NaN into NULL, so it survives only if the store handles it
        // specially.
        store->SetFloat("NotANumber", std::nanf(""));
        store->SetInt("Retyped", 4);
        store->SetString("Retyped", "four");
        store->SetInt("Deleted", 1);
        store->DeleteKey("Deleted");
    }
    auto store = SqliteStore::Open(Path());
    EXPECT_TRUE(store->movedAsideTo().empty());
    // 12345 is the value of none of the cases, so a lost key cannot pass for a stored one.
    for (const auto& c : kIntCases) EXPECT_EQ(store->GetInt(c.key, 12345), c.value) << c.key;
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(store->GetFloat(c.key, 12345.0f), c.value) << c.key;
        // -0.0f == 0.0f holds, so only the sign bit shows whether negative zero kept its sign.
        EXPECT_EQ(std::signbit(store->GetFloat(c.key)), std::signbit(c.value)) << c.key;
    }
    for (const auto& c : kStringCases)
        EXPECT_EQ(store->GetString(c.key, "default"), c.value) << c.key;
    for (size_t i = 0; i < kTrickyKeys.size(); ++i)
        EXPECT_EQ(store->GetString(kTrickyKeys[i], "absent"), "value " + std::to_string(i))
            << kTrickyKeys[i];
    EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber", 1.0f)));
    // The integer 4 must not linger beside the string that replaced it; the default of -1 shows it
    // is gone.
    EXPECT_EQ(store->GetInt("Retyped", -1), -1);
    EXPECT_EQ(store->GetString("Retyped"), "four");
    EXPECT_FALSE(store->HasKey("Deleted"));

    store->DeleteAll();
    // Closes the store first, so the count below shows that DeleteAll reached the disk.
    store.reset();
    EXPECT_EQ(SqliteStore::Open(Path())->KeyCount(), 0u);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
    const auto path = folder / "data/pondra/progress.db";
    // The temporary store lives until the end of this statement, so the file is closed before the
    // checks below.
    SqliteStore::Open(path)->SetInt("Coin", 30);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(SqliteStore::Open(path)->GetInt("Coin", 0), 30);
}

TEST_F(SqliteStoreTest, AnEmptyFileIsANewStoreNotABrokenOne) {
    // SQLite accepts a zero-length file as an empty database, so this must open in place, without
    // a move or a warning.
    storetest::TempFolder::Write(Path(), "");
    auto store = SqliteStore::Open(Path());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->movedAsideTo().empty());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

// One way to spoil a store file. breakFile gets a path where nothing exists yet, so it has to
// create the file as well as damage it.
struct BrokenFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> breakFile;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BrokenFileCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenFileTest : public SqliteStoreTest,
                       public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenFileTest, IsMovedAsideWholeAndAFreshStoreStarts) {
    GetParam().breakFile(Path());
    // Taken before Open touches the file, so that the moved copy can be compared byte for byte.
    const std::string brokenBytes = ReadBytes(Path());
    const std::string brokenLog = "stale log from before";
    // SQLite looks for a write-ahead log under the database's name plus "-wal". A log left behind
    // from the old file would therefore sit beside the fresh one.
    storetest::TempFolder::Write(folder / "progress.db-wal", brokenLog);

    auto store = SqliteStore::Open(Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->KeyCount(), 0u);
    const auto moved = store->movedAsideTo();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.parent_path(), folder.path());
    // rfind with position 0 matches only at the start of the name, which makes this a prefix test;
    // whatever follows the prefix is left open.
    EXPECT_EQ(moved.filename().string().rfind("progress.db.broken-", 0), 0u) << moved;
    EXPECT_EQ(ReadBytes(moved), brokenBytes);
    // The old log went with the old file (or SQLite folded it in on closing): the fresh
    // store must never replay it.
    EXPECT_NE(ReadBytes(folder / "progress.db-wal"), brokenLog);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning, "moved to"), 1);

    // The replacement has to be a lasting store: a value written now must be there after another
    // open, and that open must not move anything aside.
    store->SetInt("Coin", 30);
    store.reset();
    auto reopened = SqliteStore::Open(Path());
    EXPECT_TRUE(reopened->movedAsideTo().empty());
    EXPECT_EQ(reopened->GetInt("Coin", 0), 30);
    EXPECT_EQ(SqliteStore::CheckIntegrity(Path()), "ok");
}

// The cases fail at different depths: the first is no database at all, the second has a good start
// but ruined pages, and the third is sound but marked as belonging to another program.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(BrokenFileCase{"Garbage",
                                     [](const std::filesystem::path& path) {
                                         storetest::TempFolder::Write(
                                             path, "this was never a database\n" +
                                                       std::string(5000, 'x'));
                                     }},
                      BrokenFileCase{"DamagedPages",
                                     [](const std::filesystem::path& path) {
                                         WriteWholeStore(path);
                                         // Overwrites bytes 4096 to 12,287 and leaves the 100-byte
                                         // SQLite header intact, so looking at the header alone
                                         // would not reveal the damage.
                                         OverwriteBytes(path, 4096, std::string(8192, '\xAB'));
                                     }},
                      BrokenFileCase{"AnotherProgramsDatabase",
                                     [](const std::filesystem::path& path) {
                                         WriteWholeStore(path);
                                         // The header's application id (bytes 68-71) no longer says
                                         // ours.
                                         OverwriteBytes(path, 68, std::string(4, '\0'));
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AFolderInPlaceOfTheFileIsLeftAloneAndProgressKeptInMemory) {
    // A folder holding a file stands where the database should be. It may be a user's data, so it
    // must be neither moved nor emptied.
    std::filesystem::create_directories(Path());
    storetest::TempFolder::Write(Path() / "keep.txt", "mine");

    auto store = SqliteStore::Open(Path());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->movedAsideTo().empty());
    EXPECT_EQ(ReadBytes(Path() / "keep.txt"), "mine");
    // A single entry proves that no broken copy and no substitute file was left next to the
    // folder.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"progress.db"});
    EXPECT_EQ(log.Count(eng::LogLevel::Error, "in memory only"), 1);

    store->SetInt("Coin", 30);
    EXPECT_EQ(store->GetInt("Coin", 0), 30);
}

// A child process is refused file growth for a while (as by a full disk): the store
// keeps working from memory, says so once, and once the disk takes writes again the file
// catches up with every change made meanwhile.
TEST_F(SqliteStoreTest, ChangesMadeWhileTheDiskRefusedThemAreSavedLater) {
    // 40 values of 3000 bytes make 120,000 bytes, well over the 32 KiB limit set below, so the
    // writes start to fail partway through the loop.
    constexpr int kKeys = 40;
    // The file size limit and the ignored signal apply to a whole process, so they are confined to
    // a child and end with it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit code, one bit for each failed check: 1 for the
        // refused write, 2 for the recovery, 3 for both. The parent turns the bits back into test
        // failures.
        int failures = 0;
        {
            // This block closes the store before _exit, which runs no destructors. SIGXFSZ is
            // ignored because its default action kills the process; ignored, an oversized write
            // fails with an error the store can handle.
            storetest::LogCatcher childLog;
            ::signal(SIGXFSZ, SIG_IGN);
            auto store = SqliteStore::Open(Path());
            store->SetInt("Before", 1);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered. The hard limit stays as it was, which lets the
            // process raise the soft one again later.
            const rlim_t unlimited = limit.rlim_cur;
            limit.rlim_cur = 32 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            for (int i = 0; i < kKeys; ++i)
                store->SetString("Key" + std::to_string(i), std::string(3000, 'k'));
            // A deletion made while writes are refused has to reach the file later too, not just
            // the new values.
            store->DeleteKey("Before");
            if (childLog.Count(eng::LogLevel::Error, "could not save") != 1) failures |= 1;
            limit.rlim_cur = unlimited;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The first change after the limit is lifted; the recovery message must have been
            // logged by the time this call returns.
            store->SetInt("After", 1);
            if (childLog.Count(eng::LogLevel::Info, "saves again") != 1) failures |= 2;
        }
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so this has to hold before the bits are read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the refused write was not logged exactly once";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "saving again was not logged";

    EXPECT_EQ(SqliteStore::CheckIntegrity(Path()), "ok");
    auto store = SqliteStore::Open(Path());
    for (int i = 0; i < kKeys; ++i)
        EXPECT_EQ(store->GetString("Key" + std::to_string(i)).size(), 3000u) << i;
    EXPECT_FALSE(store->HasKey("Before"));
    EXPECT_EQ(store->GetInt("After", 0), 1);
}

/// Runs `body` in a child process and returns its exit code (or -1 when it did not exit).
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int failures = 128;
        try {
            storetest::LogCatcher childLog;  // the parent's catcher is not the child's to fill
            failures = body();
        } catch (...) {
            // Nothing may leave the child: the test runner would go on in two processes.
        }
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Sets a file size limit for this process; 0 refuses every byte a file would grow by.
void LimitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void WriteProgress(const std::filesystem::path& path) {
    auto store = SqliteStore::Open(path);
    store->SetInt("Coin", 30);
    store->SetString("Stats_1_VizirIrav", "31");
    for (int i = 0; i < 20; ++i) store->SetString("Key" + std::to_string(i), std::string(500, 'k'));
}

// The disk refuses to grow any file when the game starts: the store is not taken for
// broken. The game plays on from what the file holds, keeps its changes, and writes them
// once the disk takes writes again.
TEST_F(SqliteStoreTest, AStoreOpenedOnAFullDiskIsKeptAndCatchesUpLater) {
    WriteProgress(Path());
    const int failures = InChild([&] {
        int failed = 0;
        storetest::LogCatcher childLog;
        const rlim_t unlimited = [] {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            return limit.rlim_cur;
        }();
        LimitFileSize(0);
        auto store = SqliteStore::Open(Path());
        if (store->GetInt("Coin", -1) != 30 || store->GetString("Stats_1_VizirIrav") != "31")
            failed |= 1;
        if (!store->movedAsideTo().empty()) failed |= 2;
        store->SetInt("Coin", 60);
        store->DeleteKey("Key3");
        store->Flush();  // still full: nothing happens, nothing is said
        if (childLog.Count(eng::LogLevel::Warning, "cannot be written now") != 1 ||
            childLog.Count(eng::LogLevel::Error) != 0)
            failed |= 4;
        LimitFileSize(unlimited);
        store->Flush();
        if (store->PendingChanges() != 0 || !store->IsPersistent()) failed |= 8;
        if (childLog.Count(eng::LogLevel::Info, "saves again") != 1) failed |= 16;
        return failed;
    });
    EXPECT_EQ(failures, 0) << "1: values not read, 2: moved aside, 4: not said once, "
                              "8: changes not written, 16: catching up not said";
    EXPECT_EQ(folder.Entries().size(), 1u) << "nothing was moved aside or left behind";
    EXPECT_EQ(SqliteStore::CheckIntegrity(Path()), "ok");
    auto store = SqliteStore::Open(Path());
    EXPECT_EQ(store->GetInt("Coin", -1), 60);
    EXPECT_FALSE(store->HasKey("Key3"));
    EXPECT_EQ(store->GetString("Key4").size(), 500u);
}

// The file and its folder belong to someone else (as after a copy from another account):
// the progress in it is shown, never replaced by a fresh game, and the file is left alone.
TEST_F(SqliteStoreTest, AStoreThatMayNotBeWrittenIsReadAndLeftAlone) {
    WriteProgress(Path());
    std::filesystem::permissions(Path(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const std::string bytes = ReadBytes(Path());
    const int failures = InChild([&] {
        int failed = 0;
        storetest::LogCatcher childLog;
        namespace fs = std::filesystem;
        fs::permissions(folder.path(),
                        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace);
        // Permissions do not hold for the superuser: run as nobody instead.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 64;
        auto store = SqliteStore::Open(Path());
        if (store->GetInt("Coin", -1) != 30) failed |= 1;
        if (!store->movedAsideTo().empty() || store->IsPersistent()) failed |= 2;
        store->SetInt("Coin", 90);
        store->Flush();
        if (store->GetInt("Coin", -1) != 90 || store->PendingChanges() != 1) failed |= 4;
        if (childLog.Count(eng::LogLevel::Warning, "cannot be written now") != 1 ||
            childLog.Count(eng::LogLevel::Error) != 0)
            failed |= 8;
        return failed;
    });
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(failures, 0) << "1: values not read, 2: moved aside or written, 4: change lost, "
                              "8: not said once, 64: could not become another user, 128: it threw";
    EXPECT_EQ(ReadBytes(Path()), bytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"progress.db"});
}

// A newer version of the game wrote the file (and may have changed what it holds): this
// one shows the progress, says so, and never writes into the file.
TEST_F(SqliteStoreTest, AStoreOfANewerVersionIsOnlyRead) {
    WriteProgress(Path());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const std::string bytes = ReadBytes(Path());
    {
        auto store = SqliteStore::Open(Path());
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->GetInt("Coin", -1), 30);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning, "newer version of the game (schema 2"), 1);
        store->SetInt("Coin", 90);
        store->DeleteAll();
        EXPECT_EQ(store->GetInt("Coin", -1), -1) << "changes still count for this run";
        store->Flush();
    }
    EXPECT_EQ(ReadBytes(Path()), bytes) << "the file was rewritten";
    for (const std::string& entry : folder.Entries())
        EXPECT_EQ(entry.find("broken"), std::string::npos) << entry;
    EXPECT_EQ(SqliteStore::Open(Path())->GetInt("Coin", -1), 30);
}

TEST_F(SqliteStoreTest, ABatchReachesTheFileWholeAtItsCommit) {
    {
        auto store = SqliteStore::Open(Path());
        store->SetInt("Hint", 1);
        store->SetString("Gone", "x");
        eng::StoreBatch batch(*store);
        store->SetInt("Hint", 3);
        store->SetString("LastDayLogin", "2027-01-02");
        store->DeleteKey("Gone");
        // Another reader of the file sees nothing of the batch yet.
        auto reader = SqliteStore::Open(folder / "progress.db");
        EXPECT_EQ(reader->GetInt("Hint", 0), 1);
        EXPECT_FALSE(reader->HasKey("LastDayLogin"));
        EXPECT_TRUE(reader->HasKey("Gone"));
    }
    auto store = SqliteStore::Open(Path());
    EXPECT_EQ(store->GetInt("Hint", 0), 3);
    EXPECT_EQ(store->GetString("LastDayLogin"), "2027-01-02");
    EXPECT_FALSE(store->HasKey("Gone"));
}

// The process is killed (SIGKILL) at each write point of a batch in turn: before each of its
// statements, before its COMMIT and after it. The file is whole each time and holds the old
// values or every new one; once the commit has returned, every new one.
TEST_F(SqliteStoreTest, ABatchKilledAtAnyWritePointLeavesAllOrNothing) {
    auto writeBatch = [](eng::KeyValueStore& store) {
        eng::StoreBatch batch(store);
        store.SetInt("Hint", 4);
        store.SetInt("CurrentDailyIndex", 2);
        store.SetString("LastDayLogin", "2027-01-02");
        store.DeleteKey("Old");
    };
    auto seed = [&] {
        std::filesystem::remove(Path());
        std::filesystem::remove(Path().string() + "-wal");
        std::filesystem::remove(Path().string() + "-shm");
        auto store = SqliteStore::Open(Path());
        store->SetInt("Hint", 1);
        store->SetInt("CurrentDailyIndex", 1);
        store->SetString("Old", "x");
    };
    int points = 0;
    {
        seed();
        auto store = SqliteStore::Open(Path());
        store->SetWriteHook([&](SqliteStore::WritePoint) { ++points; });
        writeBatch(*store);
    }
    ASSERT_EQ(points, 6) << "four statements, the commit and after it";

    for (int killAt = 1; killAt <= points; ++killAt) {
        seed();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = SqliteStore::Open(Path());
            int reached = 0;
            store->SetWriteHook([&](SqliteStore::WritePoint) {
                if (++reached == killAt) ::raise(SIGKILL);
            });
            writeBatch(*store);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed at point " << killAt;
        EXPECT_EQ(SqliteStore::CheckIntegrity(Path()), "ok") << killAt;
        auto store = SqliteStore::Open(Path());
        const bool committed = store->GetInt("Hint", 0) == 4;
        EXPECT_EQ(store->GetInt("CurrentDailyIndex", 0), committed ? 2 : 1) << killAt;
        EXPECT_EQ(store->GetString("LastDayLogin"), committed ? "2027-01-02" : "") << killAt;
        EXPECT_EQ(store->HasKey("Old"), !committed) << killAt;
        EXPECT_EQ(committed, killAt == points) << "only the point after the commit keeps it";
    }
}

// Long enough to span several pages, so a torn write would mix two values.
std::string CounterText(int32_t counter) {
    // For 7 the text is "7 " repeated 5000 times, so two counters give texts that differ all the
    // way through and a mixture matches neither.
    std::string text;
    while (text.size() < 10000) text += std::to_string(counter) + ' ';
    return text;
}

// A child process counts up in the store as fast as it can and reports each value once
// its sets have returned; it is killed with SIGKILL at some point. Each round must find a
// whole file holding the last reported value or the one after it, and the next child
// goes on from there.
TEST_F(SqliteStoreTest, AKilledWriterLeavesAWholeStoreWithAValueItWrote) {
    // Carries the state from round to round: the highest value the store is known to hold so far.
    int32_t lastReported = 0;
    for (int round = 0; round < 3; ++round) {
        int report[2] = {-1, -1};
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            // Opened after the fork because an SQLite connection must not be carried into a child
            // process. The parent's own store from the previous round was destroyed at the end of
            // that round.
            auto store = SqliteStore::Open(Path());
            for (int32_t next = store->GetInt("Counter", 0) + 1; next < 100'000'000; ++next) {
                // The text is written before the counter, so a kill between the two leaves the
                // text one step ahead. The check at the end of the round allows exactly that.
                store->SetString("Text", CounterText(next));
                store->SetInt("Counter", next);
                if (::write(report[1], &next, sizeof next) != sizeof next) break;
            }
            ::_exit(0);
        }
        ::close(report[1]);

        // Asks for 300, then 1000, then 1700 further values, so the kills fall at different stages
        // of the file's life.
        const int32_t killAt = lastReported + 300 + 700 * round;
        int32_t value = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (lastReported < killAt && std::chrono::steady_clock::now() < deadline &&
               ::read(report[0], &value, sizeof value) == sizeof value)
            lastReported = value;
        ::kill(child, SIGKILL);
        // Once the child is reaped, the pipe may still hold values it reported before it died.
        // They are drained so that lastReported is really the last one. Reading ends because the
        // parent closed its own write end earlier.
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(report[0], &value, sizeof value) == sizeof value) lastReported = value;
        ::close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        ASSERT_GE(lastReported, killAt) << "the writer stopped early in round " << round;

        EXPECT_EQ(SqliteStore::CheckIntegrity(Path()), "ok") << "round " << round;
        auto store = SqliteStore::Open(Path());
        EXPECT_TRUE(store->movedAsideTo().empty());
        // With 300 as the last report, the counter may be 300, or 301 if the kill came after the
        // set but before its report. Less than 300 would mean that a set which had returned was
        // lost.
        const int32_t counter = store->GetInt("Counter", -1);
        EXPECT_GE(counter, lastReported) << "round " << round;
        EXPECT_LE(counter, lastReported + 1) << "round " << round;
        const std::string text = store->GetString("Text");
        EXPECT_TRUE(text == CounterText(counter) || text == CounterText(counter + 1))
            << text.substr(0, 40) << "... beside counter " << counter;
        // Takes the stored counter, not the last report, because the next child continues from
        // what is in the file.
        lastReported = counter;
    }
}

}  // namespace
