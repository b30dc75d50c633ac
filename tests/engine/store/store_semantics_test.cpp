// What every store promises: caller defaults, exact round trips, one type per key,
// deletion, and keys taken as plain text. Run against each kind of store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_cases.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using storetest::kFloatCases;
using storetest::kIntCases;
using storetest::kStringCases;
using storetest::kTrickyKeys;

// The makers are stateless function objects, so the typed fixture can pick a kind of store from
// its type parameter and build it with Maker{}(folder). Both take the folder to share one call
// shape, though only the SQLite store puts a file there.
struct MakeMemoryStore {
    std::unique_ptr<eng::KeyValueStore> operator()(const storetest::TempFolder&) const {
        return std::make_unique<eng::MemoryStore>();
    }
};
struct MakeSqliteStore {
    std::unique_ptr<eng::KeyValueStore> operator()(const storetest::TempFolder& folder) const {
        return eng::SqliteStore::Open(folder / "progress.db");
    }
};

// The fixture is built anew for each test and each maker, so no test sees keys left by another. A
// new kind of store joins every test here by adding a maker and listing it in StoreKinds.
template <typename Maker>
class StoreSemanticsTest : public ::testing::Test {
  protected:
    // Must stay declared before store: members are initialised in this order, and the maker reads
    // the folder. Destruction runs in reverse, so the store goes while its folder still exists.
    storetest::TempFolder folder;
    std::unique_ptr<eng::KeyValueStore> store = Maker{}(folder);
};

using StoreKinds = ::testing::Types<MakeMemoryStore, MakeSqliteStore>;
TYPED_TEST_SUITE(StoreSemanticsTest, StoreKinds);

TYPED_TEST(StoreSemanticsTest, AbsentKeysReadAsTheCallersDefault) {
    // The base class depends on the type parameter, so its members are found only through this->.
    auto& store = *this->store;
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Coin", 7), 7);
    EXPECT_EQ(store.GetFloat("IQ", 85.0f), 85.0f);
    EXPECT_EQ(store.GetString("Language", "en"), "en");
    // With no default passed, the fallback is zero or the empty string.
    EXPECT_EQ(store.GetInt("Coin"), 0);
    EXPECT_EQ(store.GetFloat("IQ"), 0.0f);
    EXPECT_EQ(store.GetString("Language"), "");
}

TYPED_TEST(StoreSemanticsTest, EachTypeRoundTripsExactly) {
    auto& store = *this->store;
    storetest::WriteAllCases(store);
    // The odd default makes a lost value show as 12345 instead of as a believable zero.
    for (const auto& c : kIntCases) EXPECT_EQ(store.GetInt(c.key, 12345), c.value) << c.key;
    for (const auto& c : kFloatCases) {
        const float read = store.GetFloat(c.key, 12345.0f);
        EXPECT_EQ(read, c.value) << c.key;
        // Negative zero equals positive zero under ==, so the sign needs its own check.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.key;
    }
    for (const auto& c : kStringCases)
        EXPECT_EQ(store.GetString(c.key, "default"), c.value) << c.key;

    // NaN is unequal even to itself, so it cannot join the table and is tested with isnan.
    store.SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.GetFloat("NotANumber", 1.0f)));
}

TYPED_TEST(StoreSemanticsTest, ReadingAsAnotherTypeGivesTheDefaultAndSettingReplacesTheType) {
    auto& store = *this->store;
    store.SetInt("Coin", 30);
    // No conversion takes place: the stored integer 30 reads as the caller's -1.0, not as 30.0.
    EXPECT_EQ(store.GetFloat("Coin", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Coin", "none"), "none");

    store.SetFloat("IQ", 85.0f);
    EXPECT_EQ(store.GetInt("IQ", -1), -1);

    store.SetString("Coin", "thirty");
    EXPECT_EQ(store.GetInt("Coin", -1), -1);
    EXPECT_EQ(store.GetString("Coin", "none"), "thirty");
    EXPECT_TRUE(store.HasKey("Coin"));
}

TYPED_TEST(StoreSemanticsTest, DeleteRemovesOneKeyAndDeleteAllEvery) {
    auto& store = *this->store;
    store.SetInt("Coin", 30);
    store.SetFloat("IQ", 90.0f);
    store.SetString("Language", "vi");

    store.DeleteKey("IQ");
    // Deleting a key that was never set has to be harmless.
    store.DeleteKey("NeverSet");
    EXPECT_FALSE(store.HasKey("IQ"));
    EXPECT_EQ(store.GetFloat("IQ", 85.0f), 85.0f);
    EXPECT_EQ(store.GetInt("Coin", 0), 30);
    EXPECT_EQ(store.GetString("Language", "en"), "vi");

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_FALSE(store.HasKey("Language"));
    // The store must stay usable after it has been emptied.
    store.SetInt("Coin", 2);
    EXPECT_EQ(store.GetInt("Coin", 0), 2);
}

TYPED_TEST(StoreSemanticsTest, ABatchIsReadAtOnceAndNestedBatchesEndAtTheOutermostCommit) {
    auto& store = *this->store;
    store.SetInt("Coin", 30);
    store.SetString("Stale", "x");
    store.BeginBatch();
    store.SetInt("Coin", 60);
    store.BeginBatch();
    store.SetFloat("IQ", 90.0f);
    store.DeleteKey("Stale");
    // This matches the inner begin only; the outer batch stays open until its own commit below.
    store.CommitBatch();
    EXPECT_EQ(store.GetInt("Coin", 0), 60) << "a set inside a batch reads back at once";
    EXPECT_EQ(store.GetFloat("IQ", 0.0f), 90.0f);
    EXPECT_FALSE(store.HasKey("Stale"));
    store.SetInt("Coin", 61);
    store.CommitBatch();
    store.CommitBatch();  // one commit too many changes nothing
    EXPECT_EQ(store.GetInt("Coin", 0), 61);

    {
        // The batch ends with the enclosing scope. Order inside it matters: the set follows the
        // deletion, so Language survives while Coin is gone.
        eng::StoreBatch batch(store);
        store.DeleteAll();
        store.SetString("Language", "vi");
    }
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetString("Language", "en"), "vi");
}

TYPED_TEST(StoreSemanticsTest, KeysAreTakenVerbatim) {
    auto& store = *this->store;
    storetest::WriteAllCases(store);
    for (size_t i = 0; i < kTrickyKeys.size(); ++i)
        EXPECT_EQ(store.GetString(kTrickyKeys[i], "absent"), "value " + std::to_string(i))
            << kTrickyKeys[i];
    // Neither the pattern characters nor the SQL text reached any other key.
    EXPECT_EQ(store.GetInt("Coin", 0), 30);
    // Read as an SQL LIKE pattern, this key would match every other one, so the two keys checked
    // below would vanish with it.
    store.DeleteKey("%");
    EXPECT_FALSE(store.HasKey("%"));
    EXPECT_TRUE(store.HasKey("_"));
    EXPECT_TRUE(store.HasKey("Coin"));
}

}  // namespace
