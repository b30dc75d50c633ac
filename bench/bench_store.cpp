// What a set and a get of the progress store cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/store/sqlite_store.h"

namespace {

class BenchFolder {
  public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pondra-bench-store-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File() const { return path_ / "progress.db"; }

  private:
    std::filesystem::path path_;
};

// A store the size of a well-played game: a stats record for every level.
void FillLikeAGame(eng::KeyValueStore& store) {
    for (int level = 1; level <= 275; ++level)
        store.SetString("Stats_" + std::to_string(level) + "_VizirIrav", "31");
}

void BM_StoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = eng::SqliteStore::Open(folder.File());
    FillLikeAGame(*store);
    int32_t coins = 0;
    for (auto _ : state) store->SetInt("Coin", ++coins);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreGetString(benchmark::State& state) {
    BenchFolder folder;
    auto store = eng::SqliteStore::Open(folder.File());
    FillLikeAGame(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("Stats_137_VizirIrav", "00"));
}
BENCHMARK(BM_StoreGetString);

}  // namespace
