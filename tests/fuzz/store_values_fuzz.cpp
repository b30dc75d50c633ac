// The progress store's file can be edited by anyone: rows of any kind and value (from the
// input) must open without harm, read as the type they hold, and keep a value written back.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A store file as the game makes it, with no values yet: copied for every input.
const std::filesystem::path& EmptyStore() {
    static const std::filesystem::path file = [] {
        std::filesystem::path f = fuzz::Scratch() / "empty.db";
        eng::SqliteStore::Open(f).reset();
        return f;
    }();
    return file;
}

void RemoveStore(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ignored);
}

// Writes the rows the input describes straight into the file, as another program would.
void WriteRows(const std::filesystem::path& file, FuzzedDataProvider& input,
               std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fuzz::Broken("the copy does not open");
    if (input.ConsumeBool())
        sqlite3_exec(
            db, ("PRAGMA user_version=" + std::to_string(input.ConsumeIntegral<int>())).c_str(),
            nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store (key, kind, value) VALUES (?1, ?2, ?3)",
                       -1, &insert, nullptr);
    while (insert && input.remaining_bytes() > 0 && keys.size() < 16) {
        keys.push_back(input.ConsumeRandomLengthString(32));
        sqlite3_bind_text(insert, 1, keys.back().data(), static_cast<int>(keys.back().size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, input.ConsumeIntegralInRange(-1, 4));
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0:
                sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<int64_t>());
                break;
            case 1:
                sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>());
                break;
            case 2: {
                std::string text = input.ConsumeRandomLengthString(64);
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                std::vector<uint8_t> blob =
                    input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 64));
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::Scratch() / "store.db";
    RemoveStore(file);
    std::filesystem::copy_file(EmptyStore(), file);
    FuzzedDataProvider input(data, size);
    std::vector<std::string> keys;
    WriteRows(file, input, keys);

    struct Read {
        bool has = false;
        int32_t i = 0;
        float f = 0.0f;
        std::string s;
    };
    std::vector<Read> reads;
    {
        std::unique_ptr<eng::SqliteStore> store = eng::SqliteStore::Open(file);
        for (const std::string& key : keys) {
            Read r{store->HasKey(key), store->GetInt(key, -7), store->GetFloat(key, -7.0f),
                   store->GetString(key, "-")};
            // A key holds one type: at most one read differs from its default.
            const int typed = (r.i != -7) + (r.f != -7.0f) + (r.s != "-");
            if (typed > 1) fuzz::Broken("key '" + key + "' reads as two types");
            reads.push_back(r);
            // Written back as what it read as, it must come back the same after a reopen.
            if (r.i != -7) store->SetInt(key, r.i);
            if (r.f != -7.0f) store->SetFloat(key, r.f);
            if (r.s != "-") store->SetString(key, r.s);
        }
    }
    std::unique_ptr<eng::SqliteStore> reopened = eng::SqliteStore::Open(file);
    for (size_t k = 0; k < keys.size(); ++k) {
        const Read& r = reads[k];
        if (!r.has) continue;
        if (reopened->GetInt(keys[k], -7) != r.i ||
            !SameFloat(reopened->GetFloat(keys[k], -7.0f), r.f) ||
            reopened->GetString(keys[k], "-") != r.s)
            fuzz::Broken("key '" + keys[k] + "' changed when written back and read again");
    }
    return 0;
}
