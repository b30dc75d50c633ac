// The desktop store's ledger: a confirmed purchase becomes a transaction with a new id,
// kept until the game finishes it and delivered again after a restart; a cancel or an
// owned non-consumable fails without touching the ledger.
#include "game/services/local_purchase_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/memory_store.h"

namespace {

using pondra::LocalPurchaseStore;
using pondra::PurchaseFailureReason;
using pondra::StoreTransaction;

// Runs the desktop purchase store over an in-memory disk that outlives it, so that each call of
// Open acts as a new start of the game. A purchase goes from Purchase through Confirm to a payment
// that completes while Poll moves time on, and the results collect in the bought and failed lists.
// A delivered transaction stays in the ledger until FinishTransaction, so tests clear the list
// before reopening to see what is delivered again.
class LocalPurchaseStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<LocalPurchaseStore> Open() {
        auto store = std::make_unique<LocalPurchaseStore>(&disk);
        pondra::PurchaseStoreEvents e;
        e.purchased = [this](const StoreTransaction& t) { bought.push_back(t); };
        e.failed = [this](const std::string& id, PurchaseFailureReason r) {
            failed.push_back({id, r});
        };
        store->Initialize(e);
        // Gives the store time to redeliver open transactions, so callers can inspect the bought
        // list as soon as Open returns.
        Poll(*store, 0.1);
        return store;
    }
    void Poll(LocalPurchaseStore& store, double seconds) {
        // The time is a member and runs on across calls and across stores, so a reopened store
        // does not see it jump back. The loop includes its end point and leaves the time slightly
        // past it.
        for (double end = now + seconds; now <= end; now += 1.0 / 60.0) store.Poll(now);
    }
    eng::MemoryStore disk;
    double now = 0.0;
    std::vector<StoreTransaction> bought;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
};

TEST_F(LocalPurchaseStoreTest, AConfirmedPurchaseIsRedeliveredUntilFinished) {
    auto store = Open();
    store->Purchase("pondra_hint_pack1");
    ASSERT_EQ(store->awaitingConfirmation(), std::optional<std::string>("pondra_hint_pack1"));
    store->Confirm(true);
    // Nothing may arrive after 0.4 s, but the purchase must be there after the next 0.2 s, so the
    // payment takes somewhere between the two.
    Poll(*store, 0.4);
    EXPECT_TRUE(bought.empty()) << "the payment takes a moment";
    Poll(*store, 0.2);
    ASSERT_EQ(bought.size(), 1u);
    // A copy, because the list it comes from is cleared before the ids are compared.
    const StoreTransaction first = bought[0];

    // The game stopped before finishing it: the next start delivers it again.
    bought.clear();
    // The new store is opened before the assignment destroys the old one, so the transaction must
    // have reached the disk without any help from a shutdown.
    store = Open();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].id, first.id);
    store->FinishTransaction(first.id);

    bought.clear();
    store = Open();
    EXPECT_TRUE(bought.empty());
    // The ledger has no open transaction left at this point, so a different id shows that the
    // counter itself is stored and not derived from open entries.
    store->Purchase("pondra_hint_pack1");
    store->Confirm(true);
    Poll(*store, 1.0);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0].id, first.id) << "every purchase has its own transaction";
}

TEST_F(LocalPurchaseStoreTest, CancelAndOwnedRemoveAdsFailWithoutTouchingTheLedger) {
    auto store = Open();
    store->Purchase("pondra_remove_ads");
    store->Confirm(true);
    Poll(*store, 1.0);
    // Finishing closes the transaction but keeps the product owned, as it is not consumable.
    store->FinishTransaction(bought.at(0).id);
    // Taken after the finish, so the comparison at the end covers only the three failing attempts.
    const std::string ledger = disk.GetString(LocalPurchaseStore::kLedgerKey);
    EXPECT_EQ(store->OwnedProducts(), std::vector<std::string>{"pondra_remove_ads"});

    store->Purchase("pondra_remove_ads");
    store->Purchase("pondra_hint_pack2");
    // This answers the request for the hint pack. The owned product before it and the unknown one
    // after it fail without being confirmed.
    store->Confirm(false);
    store->Purchase("pondra_unknown");
    Poll(*store, 1.0);
    EXPECT_EQ(failed, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                          {"pondra_remove_ads", PurchaseFailureReason::DuplicateTransaction},
                          {"pondra_hint_pack2", PurchaseFailureReason::UserCancelled},
                          {"pondra_unknown", PurchaseFailureReason::ProductUnavailable}}));
    // Still the single purchase from the beginning: none of the failed attempts was delivered.
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(disk.GetString(LocalPurchaseStore::kLedgerKey), ledger);
    EXPECT_EQ(Open()->OwnedProducts(), std::vector<std::string>{"pondra_remove_ads"})
        << "ownership survives a restart";
}

struct LedgerCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* ledger;                    // as found in the player's store file
    std::vector<std::string> redelivered;  // transaction ids delivered at the start
    std::vector<std::string> owned;
    // Shows where the counter ended up after the ledger was read, which cannot be seen directly.
    const char* nextId;  // the id the next purchase gets
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct. It has to stay in the namespace of LedgerCase to be found.
void PrintTo(const LedgerCase& c, std::ostream* out) {
    *out << c.name;
}

class TamperedLedgerTest : public LocalPurchaseStoreTest,
                           public ::testing::WithParamInterface<LedgerCase> {};

// The ledger is text in a file the player can edit: whatever it holds, only well-formed
// transactions of real products are delivered, and counting on never overflows.
TEST_P(TamperedLedgerTest, OnlyWellFormedEntriesAreDelivered) {
    const LedgerCase& c = GetParam();
    // Must happen before Open, since the store takes its ledger from the disk when it starts.
    disk.SetString(LocalPurchaseStore::kLedgerKey, c.ledger);
    auto store = Open();
    std::vector<std::string> ids;
    for (const StoreTransaction& t : bought) ids.push_back(t.id);
    EXPECT_EQ(ids, c.redelivered);
    EXPECT_EQ(store->OwnedProducts(), c.owned);
    // Closes what was redelivered, using the copied ids, before the list is cleared for the next
    // purchase.
    for (const std::string& id : ids) store->FinishTransaction(id);

    bought.clear();
    // A consumable, so it can be bought in every case, including those where the ad removal is
    // already owned.
    store->Purchase("pondra_hint_pack1");
    store->Confirm(true);
    Poll(*store, 1.0);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].id, c.nextId);
}

// A ledger holds the next number, the owned products and the open entries as id:product. The next
// id is the counter or one above the highest accepted entry, whichever is larger: next=2 with
// local-41 gives local-42. A counter that is negative or 9223372036854775807, the largest signed
// 64-bit value, falls back to 1, and an entry with that number is dropped because nothing could
// follow it. Dropped entries do not move the counter, and repeated ones count once.
INSTANTIATE_TEST_SUITE_P(
    Ledgers, TamperedLedgerTest,
    ::testing::Values(
        LedgerCase{"Intact",
                   "next=7;owned=pondra_remove_ads;open=local-6:pondra_hint_pack2",
                   {"local-6"},
                   {"pondra_remove_ads"},
                   "local-7"},
        LedgerCase{"TransactionNumberAtTheEndOfTheRange",
                   "next=1;owned=;open=local-9223372036854775807:pondra_hint_pack4",
                   {},
                   {},
                   "local-1"},
        LedgerCase{"TransactionNumberBeyondTheRange",
                   "next=1;owned=;open=local-99999999999999999999:pondra_hint_pack4",
                   {},
                   {},
                   "local-1"},
        LedgerCase{"CounterAtTheEndOfTheRange",
                   "next=9223372036854775807;owned=;open=",
                   {},
                   {},
                   "local-1"},
        LedgerCase{"NegativeOrSignedNumbers",
                   "next=-5;owned=;open=local--3:pondra_hint_pack1,local-+4:pondra_hint_pack1",
                   {},
                   {},
                   "local-1"},
        LedgerCase{
            "UnknownProduct", "next=3;owned=;open=local-2:pondra_gold_pack", {}, {}, "local-3"},
        LedgerCase{"NotOurTransaction",
                   "next=3;owned=;open=other-2:pondra_hint_pack1,local-2x:pondra_hint_pack1,"
                   "local-2",
                   {},
                   {},
                   "local-3"},
        LedgerCase{"ATransactionListedTwice",
                   "next=3;owned=;open=local-2:pondra_hint_pack1,local-2:pondra_hint_pack1",
                   {"local-2"},
                   {},
                   "local-3"},
        LedgerCase{"OwnedThingsThatCannotBeOwned",
                   "next=1;owned=pondra_hint_pack1,pondra_remove_ads,pondra_remove_ads,gold;open=",
                   {},
                   {"pondra_remove_ads"},
                   "local-1"},
        LedgerCase{"NumberAboveTheCounterMovesTheCounter",
                   "next=2;owned=;open=local-41:pondra_hint_pack3",
                   {"local-41"},
                   {},
                   "local-42"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
