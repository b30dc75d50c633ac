// The player's progress on disk: a store kept in one SQLite file, read whole into memory
// when opened and written through on every change.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/store/cached_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public CachedStore {
  public:
    /// Opens the store at `path`, creating its folders and the file as needed. Never
    /// fails, and never throws progress away for a passing fault:
    /// - a file SQLite reports damaged (not a database, corrupt, another program's
    ///   database) is moved aside with a warning and a fresh store created in its place;
    /// - a file that cannot be written now (a full disk, a permission, a read-only folder,
    ///   another process holding it) is kept: what can be read of it is read, the game
    ///   plays on from there, and the changes wait in memory until the file takes writes
    ///   again (tried at each Flush); the log says so once;
    /// - a file written by a newer version of the game is only read, never written.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// The schema this build writes; a file with a larger user_version is newer.
    static constexpr int kSchemaVersion = 1;

    const std::filesystem::path& path() const { return path_; }
    /// True while the file is open for writing.
    bool IsPersistent() const { return db_ != nullptr; }
    /// The file belongs to a newer version of the game: it is read, never written.
    bool IsReadOnly() const { return readOnly_; }
    /// Changes made in memory that the file does not have yet.
    size_t PendingChanges() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
    /// Where a damaged file found when opening was moved; empty when none was.
    const std::filesystem::path& movedAsideTo() const { return movedAsideTo_; }

    /// Syncs the log to the disk; a store waiting for its file tries to reach it first.
    void Flush() override;

    /// The moments a change reaches the file: before each statement that writes (inside a
    /// batch, also before its COMMIT) and after each commit.
    enum class WritePoint { BeforeStatement, AfterCommit };
    /// Called at every write point, so that a test can stop the process exactly there.
    void SetWriteHook(std::function<void(WritePoint)> hook) { writeHook_ = std::move(hook); }

    /// SQLite's full integrity check of the file at `path`: "ok", or what is wrong.
    static std::string CheckIntegrity(const std::filesystem::path& path);

  protected:
    void Written(std::string_view key, const StoredValue& value) override;
    void Deleted(std::string_view key) override;
    void DeletedAll() override;
    void WrittenBatch(const std::set<std::string, std::less<>>& keys, bool clearedFirst) override;

  private:
    enum class OpenOutcome { Opened, Damaged, Unavailable, Newer };

    explicit SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}
    /// Opens the file for writing; with `loadValues` its values are read into memory.
    OpenOutcome TryOpen(std::string& reason, bool loadValues);
    /// Reads the values of a file that cannot be opened for writing.
    OpenOutcome ReadOnly(std::string& reason);
    bool CreateTable(std::string& reason);
    bool Prepare(std::string& reason);
    /// Reads every value of `db` into memory but those a pending change has replaced.
    bool LoadValues(sqlite3* db, std::string& reason);
    void Close();

    bool WriteOne(std::string_view key, const StoredValue& value);
    bool DeleteOne(std::string_view key);
    bool DeleteEverything();
    /// Writes every pending change in one transaction.
    bool CatchUp();
    void Changed(std::string_view key, bool deleted);
    bool Exec(const char* sql);
    bool Commit();
    /// A change reached the file: the after-commit write point, and the browser's save.
    void Committed();
    void Reached(WritePoint point) const {
        if (writeHook_) writeHook_(point);
    }
    std::string LastError() const;

    std::filesystem::path path_;
    std::filesystem::path movedAsideTo_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string failure_;  // why the last statement failed, and its code
    int failureCode_ = 0;
    bool readOnly_ = false;
    /// The file could not be opened for writing; Flush tries again.
    bool waitingForFile_ = false;
    /// Keys changed in memory since the file was last in step: true when deleted.
    std::unordered_map<std::string, bool> pending_;
    bool pendingDeleteAll_ = false;
    std::function<void(WritePoint)> writeHook_;
};

}  // namespace eng
