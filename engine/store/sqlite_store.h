// The player's progress on disk: a store kept in one SQLite file, read whole into memory
// when opened and written through on every change.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/cached_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public CachedStore {
  public:
    /// Opens the store at `path`, creating its folders and the file as needed. Never
    /// fails: a file that cannot be read as a store (not a database, damaged, another
    /// program's database, unreadable) is moved aside with a warning and a fresh store
    /// created in its place; when no file can be used at all (no folder can be made, the
    /// file is held by another process) the values live in memory for this run only and
    /// the log says so.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// False when the values live in memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    /// Where a broken file found when opening was moved; empty when none was.
    const std::filesystem::path& movedAsideTo() const { return movedAsideTo_; }

    void Flush() override;

    /// SQLite's full integrity check of the file at `path`: "ok", or what is wrong.
    static std::string CheckIntegrity(const std::filesystem::path& path);

  protected:
    void Written(std::string_view key, const StoredValue& value) override;
    void Deleted(std::string_view key) override;
    void DeletedAll() override;

  private:
    enum class OpenOutcome { Opened, Broken, InUse };

    explicit SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}
    OpenOutcome TryOpen(std::string& reason);
    bool CreateTable(std::string& reason);
    bool Prepare(std::string& reason);
    bool LoadValues(std::string& reason);
    void Close();

    bool WriteOne(std::string_view key, const StoredValue& value);
    bool DeleteOne(std::string_view key);
    bool DeleteEverything();
    /// After a failed write the file lags behind memory: this rewrites it whole.
    bool CatchUp();
    void AfterWrite(bool ok);
    bool Exec(const char* sql);
    std::string LastError() const;

    std::filesystem::path path_;
    std::filesystem::path movedAsideTo_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string failure_;  // why the last statement failed, and its code
    int failureCode_ = 0;
    bool behind_ = false;  // the file misses changes that memory has
};

}  // namespace eng
