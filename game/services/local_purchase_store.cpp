// The desktop store and its ledger.
#include "game/services/local_purchase_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/pref_info.h"
#include "game/services/products.h"

namespace pondra {

// An injected store wins over the shared progress store, so the ledger can be kept apart from the
// player's progress.
eng::KeyValueStore& LocalPurchaseStore::Store() const {
    return store_ ? *store_ : PrefInfo::Store();
}

// Refused entries are logged and dropped from memory, so the next WriteLedger also removes them
// from the store.
void LocalPurchaseStore::ReadLedger() {
    std::vector<std::string> refused;
    ledger_ = pondra::ReadLedger(Store().GetString(kLedgerKey), refused);
    for (const std::string& entry : refused)
        eng::LogWarning("store: ledger entry ", entry, "; it is left out");
}

void LocalPurchaseStore::WriteLedger() {
    Store().SetString(kLedgerKey, pondra::WriteLedger(ledger_));
}

// No event is sent from here: the first Poll redelivers the open transactions, which gives the
// caller time to finish its own setup.
void LocalPurchaseStore::Initialize(PurchaseStoreEvents events) {
    events_ = std::move(events);
    ReadLedger();
    redeliver_ = true;
}

// Refusals are queued in failures_ and reported by Poll, so the caller never gets its failed event
// from inside this call. One purchase runs at a time, from the dialog until processing ends.
void LocalPurchaseStore::Purchase(const std::string& productId) {
    const ProductInfo* product = FindProduct(productId);
    if (!product) {
        failures_.push_back({productId, PurchaseFailureReason::ProductUnavailable});
    } else if (confirming_ || processing_) {
        failures_.push_back({productId, PurchaseFailureReason::ExistingPurchasePending});
    } else if (product->type == ProductType::NonConsumable &&
               std::count(ledger_.owned.begin(), ledger_.owned.end(), productId) > 0) {
        failures_.push_back({productId, PurchaseFailureReason::DuplicateTransaction});
    } else {
        confirming_ = productId;
    }
}

// An answer without a question is ignored. Resetting the deadline to -1 makes the next Poll start
// the clock, since no time is known here.
void LocalPurchaseStore::Confirm(bool buy) {
    if (!confirming_) return;
    std::string productId = *confirming_;
    confirming_.reset();
    if (!buy) {
        failures_.push_back({productId, PurchaseFailureReason::UserCancelled});
        return;
    }
    processing_ = productId;
    processingUntil_ = -1.0;
}

void LocalPurchaseStore::Complete(const std::string& productId) {
    if (ledger_.next > kMaxTransactionNumber) {
        eng::LogError("store: no transaction number is left for ", productId);
        failures_.push_back({productId, PurchaseFailureReason::PurchasingUnavailable});
        return;
    }
    // With next at 7 the id is "local-7" and 8 is saved, so a later purchase cannot reuse the
    // number.
    StoreTransaction transaction{"local-" + std::to_string(ledger_.next++), productId};
    const ProductInfo* product = FindProduct(productId);
    if (product && product->type == ProductType::NonConsumable &&
        std::count(ledger_.owned.begin(), ledger_.owned.end(), productId) == 0)
        ledger_.owned.push_back(productId);
    ledger_.open.push_back(transaction);
    // The ledger is saved before the event goes out: if the game stops in between, the transaction
    // is still open and is redelivered at the next start.
    WriteLedger();
    eng::LogInfo("store: ", productId, " bought, transaction ", transaction.id);
    if (events_.purchased) events_.purchased(transaction);
}

// An unknown or already finished id changes nothing and writes nothing.
void LocalPurchaseStore::FinishTransaction(const std::string& transactionId) {
    auto it = std::find_if(ledger_.open.begin(), ledger_.open.end(),
                           [&](const StoreTransaction& t) { return t.id == transactionId; });
    if (it == ledger_.open.end()) return;
    ledger_.open.erase(it);
    WriteLedger();
}

std::string LocalPurchaseStore::PriceText(const std::string& productId) const {
    const ProductInfo* product = FindProduct(productId);
    return product ? std::string(product->price) : std::string();
}

void LocalPurchaseStore::Poll(double realTime) {
    if (redeliver_) {
        redeliver_ = false;
        // Iterates over a copy, because a handler may call FinishTransaction and erase from
        // ledger_.open.
        std::vector<StoreTransaction> open = ledger_.open;
        for (const StoreTransaction& t : open)
            if (events_.purchased) events_.purchased(t);
    }
    if (processing_) {
        // If the first poll after Confirm comes at 12.0, the purchase completes at the first poll
        // from 12.5 on.
        if (processingUntil_ < 0.0) processingUntil_ = realTime + kProcessingSeconds;
        if (realTime >= processingUntil_) {
            std::string productId = *processing_;
            // Cleared before Complete, so the purchased handler can already start another
            // purchase.
            processing_.reset();
            Complete(productId);
        }
    }
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // The swap empties the queue first; a failure queued by a handler waits for the next Poll
    // instead of changing the list being walked.
    failures.swap(failures_);
    for (const auto& [id, reason] : failures)
        if (events_.failed) events_.failed(id, reason);
}

}  // namespace pondra
