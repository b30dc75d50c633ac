// The player's progress on disk, in one SQLite file.
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/store/broken_store_file.h"
#include "engine/store/store_file_sync.h"

namespace eng {
namespace {

// Marks the file as ours, so that another program's database named by mistake is moved
// aside instead of being written into.
constexpr int32_t kApplicationId = 0x504E4452;  // "PNDR"

// The kind column: the one type a key holds.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

#ifdef __EMSCRIPTEN__
// In the browser the file lives in memory and is copied to IndexedDB after every commit: with
// a rollback journal the file alone is whole at each copy, where a log would keep the recent
// changes in two more files, one of them an index shared through mmap that the copy misses.
#define JOURNAL_MODE "delete"
#else
#define JOURNAL_MODE "wal"
#endif

// Another process may hold the file for a moment (a second copy of the game starting).
constexpr int kBusyTimeoutMs = 2000;

// Only what SQLite itself reports as damage makes a file broken. Anything else (a full
// disk, a permission, a read-only folder, a lock, memory) says nothing about the file,
// which is then kept as it is.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// "file:" URI of a path, for the open flags only a URI can carry.
std::string FileUri(const std::filesystem::path& path, const char* query) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4] = {};
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would take for NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// SQLite's damage report runs over many lines; the log wants one, and its start.
std::string OneLine(std::string text) {
    constexpr size_t kLongest = 160;
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Runs a statement and keeps the first column of its first row (empty when no row).
int FirstValue(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        out = code == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    if (path.empty()) {
        LogWarning("No place to keep progress was found; this run keeps it in memory only");
        return store;
    }
    SqliteStore* raw = store.get();
    RegisterStoreFlush(raw, [raw] { raw->Flush(); });
    std::error_code ignored;
    // A folder that cannot be made shows up as a file that cannot be opened, next.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);

    std::string reason;
    OpenOutcome outcome = store->TryOpen(reason, true);
    if (outcome == OpenOutcome::Newer) {
        std::string why;
        store->readOnly_ = true;
        const bool read = store->ReadOnly(why) == OpenOutcome::Opened;
        LogWarning("Progress store ", path, " ", reason,
                   read ? "" : " and cannot be read (" + why + ")",
                   "; it is only read, and this run's progress is not saved to it");
        return store;
    }
    const bool isFile = std::filesystem::is_regular_file(path, ignored);
    if (outcome == OpenOutcome::Unavailable && isFile) {
        // The file stays where it is. What can be read of it is read, and the changes
        // wait until it can be written again.
        std::string why;
        outcome = store->ReadOnly(why);
        if (outcome == OpenOutcome::Opened) {
            store->waitingForFile_ = true;
            LogWarning("Progress store ", path, " cannot be written now (", reason,
                       "); the game goes on from what it holds and saves the changes once the "
                       "file can be written again");
            return store;
        }
        if (outcome != OpenOutcome::Damaged) {
            // Nothing read means nothing may be written over it later either.
            store->ForgetAll();
            LogError("Progress store ", path, " cannot be read now (", reason,
                     "); it is left as it is and this run keeps progress in memory only");
            return store;
        }
        reason = why;
    }
    if (outcome == OpenOutcome::Damaged && isFile) {
        store->ForgetAll();
        std::string moveError;
        store->movedAsideTo_ = MoveBrokenStoreAside(path, moveError);
        if (store->movedAsideTo_.empty()) {
            reason += "; it could not be moved aside: " + moveError;
        } else {
            LogWarning("Progress store ", path, " is damaged (", reason, "); it was moved to ",
                       store->movedAsideTo_, " and a fresh store was started");
            outcome = store->TryOpen(reason, true);
        }
    }
    if (outcome != OpenOutcome::Opened) {
        store->ForgetAll();
        LogError("Progress store ", path, " cannot be used (", reason,
                 "); this run keeps progress in memory only");
    }
    return store;
}

SqliteStore::~SqliteStore() {
    UnregisterStoreFlush(this);
    Close();
}

SqliteStore::OpenOutcome SqliteStore::TryOpen(std::string& reason, bool loadValues) {
    auto fail = [&](int code, std::string why) {
        reason = std::move(why);
        Close();
        return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) return fail(code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Damage shows here, before anything is written into the file.
    std::string check;
    code = FirstValue(db_, "PRAGMA quick_check", check);
    if (code != SQLITE_OK) return fail(code, LastError());
    if (check != "ok") return fail(SQLITE_CORRUPT, "damaged: " + OneLine(check));

    std::string applicationId;
    std::string tableCount;
    std::string schema;
    code = FirstValue(db_, "PRAGMA application_id", applicationId);
    if (code == SQLITE_OK) code = FirstValue(db_, "SELECT count(*) FROM sqlite_schema", tableCount);
    if (code == SQLITE_OK) code = FirstValue(db_, "PRAGMA user_version", schema);
    if (code != SQLITE_OK) return fail(code, LastError());
    const bool fresh = tableCount == "0";
    if (!fresh && applicationId != std::to_string(kApplicationId))
        return fail(SQLITE_NOTADB, "it is another program's database");
    if (!fresh && std::atoi(schema.c_str()) > kSchemaVersion) {
        reason = "was written by a newer version of the game (schema " + schema +
                 ", this one knows " + std::to_string(kSchemaVersion) + ")";
        Close();
        return OpenOutcome::Newer;
    }
    // The system may have opened a file it refuses to let us write as read-only.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return fail(SQLITE_READONLY, "the file or its folder is read-only");

    // WAL: a change is appended to the log and committed atomically, so a process killed
    // at any moment leaves each key with its old or its new value, never a torn file.
    std::string journalMode;
    code = FirstValue(db_, "PRAGMA journal_mode=" JOURNAL_MODE, journalMode);
    if (code != SQLITE_OK) return fail(code, LastError());
    if (journalMode != JOURNAL_MODE)
        LogWarning("Progress store ", path_, " keeps a ", journalMode,
                   " journal: the file system refuses a log");

    // NORMAL, not FULL: with a log, NORMAL is as safe as FULL against a killed process and
    // the file stays whole through a power cut, which can only undo the last changes made
    // since the log was last synced. FULL would make every set wait for the disk on the
    // main thread (several at every level won); Flush() syncs when the app loses focus or
    // quits instead.
    if (!Exec("PRAGMA synchronous=NORMAL")) return fail(failureCode_, failure_);

    if (fresh && !CreateTable(reason)) return fail(failureCode_, reason);
    if (!Prepare(reason)) return fail(sqlite3_errcode(db_), reason);
    if (loadValues && !LoadValues(db_, reason)) return fail(sqlite3_errcode(db_), reason);
    return OpenOutcome::Opened;
}

SqliteStore::OpenOutcome SqliteStore::ReadOnly(std::string& reason) {
    // Read-only first; then as an unchanging file, which needs neither a lock nor the
    // shared-memory file a full disk or a read-only folder refuses (the log of a run that
    // did not close is then not seen: its changes are still in the kept file).
    const std::string immutable = FileUri(path_, "immutable=1");
    const struct {
        const char* name;
        int flags;
    } attempts[] = {
        {path_.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX},
        {immutable.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI},
    };
    OpenOutcome outcome = OpenOutcome::Unavailable;
    for (const auto& attempt : attempts) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(attempt.name, &db, attempt.flags, nullptr);
        std::string applicationId;
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            code = FirstValue(db, "PRAGMA application_id", applicationId);
        }
        if (code == SQLITE_OK && applicationId != std::to_string(kApplicationId)) {
            code = SQLITE_NOTADB;
            reason = "it is another program's database";
        } else if (code == SQLITE_OK && LoadValues(db, reason)) {
            sqlite3_close_v2(db);
            return OpenOutcome::Opened;
        } else if (code == SQLITE_OK) {
            code = sqlite3_errcode(db);
        } else {
            reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        }
        sqlite3_close_v2(db);
        if (IsDamage(code)) outcome = OpenOutcome::Damaged;
    }
    return outcome;
}

bool SqliteStore::CreateTable(std::string& reason) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS store ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  kind INTEGER NOT NULL,"
        "  value"  // no declared type: SQLite keeps each value as bound
        ") WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) +
        ";"
        "COMMIT;";
    if (Exec(sql.c_str())) return true;
    reason = failure_;
    const int code = failureCode_;
    Exec("ROLLBACK");
    failureCode_ = code;
    return false;
}

bool SqliteStore::Prepare(std::string& reason) {
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&upsert_,
         "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&deleteOne_, "DELETE FROM store WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM store"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
            SQLITE_OK) {
            reason = LastError();
            return false;
        }
    }
    return true;
}

bool SqliteStore::LoadValues(sqlite3* db, std::string& reason) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM store", -1, &select, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(select);
        if (code != SQLITE_ROW) break;
        std::string key = ColumnText(select, 0);
        // A change made while the file could not be reached is newer than the file.
        if (pendingDeleteAll_ || pending_.count(key) > 0) continue;
        switch (sqlite3_column_int(select, 1)) {
            case kKindInt:
                Remember(std::move(key), static_cast<int32_t>(sqlite3_column_int64(select, 2)));
                break;
            case kKindFloat:
                // SQLite keeps a NaN as NULL.
                Remember(std::move(key),
                         sqlite3_column_type(select, 2) == SQLITE_NULL
                             ? std::numeric_limits<float>::quiet_NaN()
                             : static_cast<float>(sqlite3_column_double(select, 2)));
                break;
            case kKindString:
                Remember(std::move(key), ColumnText(select, 2));
                break;
            default:
                LogWarning("Progress store ", path_, " skips key ", QuotedExcerpt(key),
                           " of unknown kind ", sqlite3_column_int(select, 1));
        }
    }
    if (code != SQLITE_DONE) reason = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return code == SQLITE_DONE;
}

void SqliteStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &deleteOne_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // The last connection to close folds the log back into the file.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStore::Written(std::string_view key, const StoredValue& value) {
    if (readOnly_) return;
    if (db_ && pending_.empty() && !pendingDeleteAll_ && WriteOne(key, value)) return Committed();
    Changed(key, false);
}

void SqliteStore::Deleted(std::string_view key) {
    if (readOnly_) return;
    if (db_ && pending_.empty() && !pendingDeleteAll_ && DeleteOne(key)) return Committed();
    Changed(key, true);
}

void SqliteStore::DeletedAll() {
    if (readOnly_) return;
    const bool inStep = pending_.empty() && !pendingDeleteAll_;
    pending_.clear();
    pendingDeleteAll_ = true;
    if (db_ && inStep && DeleteEverything()) {
        pendingDeleteAll_ = false;
        return Committed();
    }
    if (db_ && !inStep && CatchUp()) return;
    if (inStep && db_)
        LogError("Progress store ", path_, " could not save a change (", failure_,
                 "); values are kept for this run and saved with the next change");
}

void SqliteStore::Changed(std::string_view key, bool deleted) {
    const bool wasInStep = pending_.empty() && !pendingDeleteAll_;
    pending_.insert_or_assign(std::string(key), deleted);
    if (!db_) return;  // waiting for the file: said once when it was opened
    if (wasInStep)
        LogError("Progress store ", path_, " could not save a change (", failure_,
                 "); values are kept for this run and saved with the next change");
    else
        CatchUp();
}

void SqliteStore::WrittenBatch(const std::set<std::string, std::less<>>& keys,
                               bool clearedFirst) {
    if (readOnly_) return;
    const bool inStep = pending_.empty() && !pendingDeleteAll_;
    if (db_ && inStep) {
        // One transaction: the file holds the state before the batch or after it, never
        // between.
        bool ok = Exec("BEGIN IMMEDIATE");
        if (ok && clearedFirst) ok = DeleteEverything();
        for (const std::string& key : keys) {
            if (!ok) break;
            if (const StoredValue* value = FindValue(key))
                ok = WriteOne(key, *value);
            else if (!clearedFirst)
                ok = DeleteOne(key);
        }
        if (ok && Commit()) return Committed();
        const std::string why = failure_;
        Exec("ROLLBACK");
        failure_ = why;
    }
    // Not saved now: the whole batch waits for the next save, still as one transaction.
    if (clearedFirst) {
        pending_.clear();
        pendingDeleteAll_ = true;
    }
    for (const std::string& key : keys) pending_.insert_or_assign(key, FindValue(key) == nullptr);
    if (!db_) return;
    if (inStep)
        LogError("Progress store ", path_, " could not save a change (", failure_,
                 "); values are kept for this run and saved with the next change");
    else
        CatchUp();
}

void SqliteStore::Flush() {
    if (readOnly_) return;
    if (waitingForFile_) {
        std::string reason;
        if (TryOpen(reason, true) != OpenOutcome::Opened) return;
        waitingForFile_ = false;
        if (pending_.empty() && !pendingDeleteAll_)
            LogInfo("Progress store ", path_, " can be written again");
    }
    if (!db_) return;
    if (!pending_.empty() || pendingDeleteAll_) CatchUp();
    const int code =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK)
        LogDebug("Progress store ", path_, ": the log was not synced now (", LastError(), ")");
    PersistStoreFiles();
}

bool SqliteStore::WriteOne(std::string_view key, const StoredValue& value) {
    Reached(WritePoint::BeforeStatement);
    BindText(upsert_, 1, key);
    if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, kKindInt);
        sqlite3_bind_int(upsert_, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kKindFloat);
        sqlite3_bind_double(upsert_, 3, *real);
    } else {
        sqlite3_bind_int(upsert_, 2, kKindString);
        BindText(upsert_, 3, std::get<std::string>(value));
    }
    const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
    if (!ok) failure_ = LastError();
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool SqliteStore::DeleteOne(std::string_view key) {
    Reached(WritePoint::BeforeStatement);
    BindText(deleteOne_, 1, key);
    const bool ok = sqlite3_step(deleteOne_) == SQLITE_DONE;
    if (!ok) failure_ = LastError();
    sqlite3_reset(deleteOne_);
    sqlite3_clear_bindings(deleteOne_);
    return ok;
}

bool SqliteStore::DeleteEverything() {
    Reached(WritePoint::BeforeStatement);
    const bool ok = sqlite3_step(deleteAll_) == SQLITE_DONE;
    if (!ok) failure_ = LastError();
    sqlite3_reset(deleteAll_);
    return ok;
}

bool SqliteStore::CatchUp() {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !pendingDeleteAll_ || DeleteEverything();
    for (const auto& [key, deleted] : pending_) {
        if (!ok) break;
        const StoredValue* value = deleted ? nullptr : FindValue(key);
        ok = value ? WriteOne(key, *value) : DeleteOne(key);
    }
    if (ok && Commit()) {
        Committed();
        pending_.clear();
        pendingDeleteAll_ = false;
        LogInfo("Progress store ", path_, " saves again; every value is on disk");
        return true;
    }
    const std::string why = failure_;
    Exec("ROLLBACK");
    failure_ = why;
    return false;
}

bool SqliteStore::Commit() {
    Reached(WritePoint::BeforeStatement);
    return Exec("COMMIT");
}

void SqliteStore::Committed() {
    Reached(WritePoint::AfterCommit);
    // Where the file system forgets (the browser), the files are saved now.
    PersistStoreFiles();
}

bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        failure_ = message ? message : sqlite3_errstr(code);
        failureCode_ = code;
    }
    sqlite3_free(message);
    return code == SQLITE_OK;
}

std::string SqliteStore::CheckIntegrity(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string report;
    sqlite3_stmt* check = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) report += (report.empty() ? "" : "; ") + ColumnText(check, 0);
    }
    if (code != SQLITE_DONE) report = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_finalize(check);
    sqlite3_close_v2(db);
    return report;
}

std::string SqliteStore::LastError() const {
    return db_ ? sqlite3_errmsg(db_) : "no database";
}

}  // namespace eng
