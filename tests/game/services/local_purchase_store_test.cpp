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

// Each store opened here works on the same `disk`, so opening another one plays a restart of the
// game. The callbacks collect deliveries and failures in the order they arrive.
class LocalPurchaseStoreTest : public ::testing::Test {
  protected:
    // Polls for a tenth of a second before returning, so a transaction left unfinished has been
    // redelivered by then. Clear `bought` before calling this to see only what the new store
    // delivers.
    std::unique_ptr<LocalPurchaseStore> Open() {
        auto store = std::make_unique<LocalPurchaseStore>(&disk);
        pondra::PurchaseStoreEvents e;
        e.purchased = [this](const StoreTransaction& t) { bought.push_back(t); };
        e.failed = [this](const std::string& id, PurchaseFailureReason r) {
            failed.push_back({id, r});
        };
        store->Initialize(e);
        Poll(*store, 0.1);
        return store;
    }
    void Poll(LocalPurchaseStore& store, double seconds) {
        // `now` carries on from one store to the next, so time does not jump back at a restart.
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
    // The two waits bracket the payment time: nothing has arrived after 0.4 s, and the purchase is
    // there after a further 0.2 s.
    Poll(*store, 0.4);
    EXPECT_TRUE(bought.empty()) << "the payment takes a moment";
    Poll(*store, 0.2);
    ASSERT_EQ(bought.size(), 1u);
    const StoreTransaction first = bought[0];

    // The game stopped before finishing it: the next start delivers it again.
    bought.clear();
    // The new store is opened before the assignment destroys the old one, so the redelivery comes
    // from what was already on disk and not from anything saved at shutdown. The id stays the
    // same, which lets the game recognise a transaction it has seen.
    store = Open();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].id, first.id);
    store->FinishTransaction(first.id);

    bought.clear();
    store = Open();
    EXPECT_TRUE(bought.empty());
    // The ledger no longer holds the finished purchase, yet its id must not be used again;
    // otherwise the game would take the new purchase for the old one.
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
    store->FinishTransaction(bought.at(0).id);
    // Taken after the purchase was finished, so it is the settled state that the three failures
    // below must leave unchanged.
    const std::string ledger = disk.GetString(LocalPurchaseStore::kLedgerKey);
    EXPECT_EQ(store->OwnedProducts(), std::vector<std::string>{"pondra_remove_ads"});

    // The owned product fails without waiting for a confirmation, so the cancel below answers the
    // hint pack. The unknown product needs no confirmation either, and the failures arrive in the
    // order of the requests.
    store->Purchase("pondra_remove_ads");
    store->Purchase("pondra_hint_pack2");
    store->Confirm(false);
    store->Purchase("pondra_unknown");
    Poll(*store, 1.0);
    EXPECT_EQ(failed, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                          {"pondra_remove_ads", PurchaseFailureReason::DuplicateTransaction},
                          {"pondra_hint_pack2", PurchaseFailureReason::UserCancelled},
                          {"pondra_unknown", PurchaseFailureReason::ProductUnavailable}}));
    // The one entry is the purchase made at the start of this test.
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(disk.GetString(LocalPurchaseStore::kLedgerKey), ledger);
    EXPECT_EQ(Open()->OwnedProducts(), std::vector<std::string>{"pondra_remove_ads"})
        << "ownership survives a restart";
}

}  // namespace
