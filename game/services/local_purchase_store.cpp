// The desktop store and its ledger.
#include "game/services/local_purchase_store.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/pref_info.h"
#include "game/services/products.h"

namespace pondra {
namespace {

// Sells products locally and keeps its ledger as a single text, read by Initialize and rewritten
// whole when a purchase completes or is finished. A purchase waits in confirming_ for the player's
// answer, then in processing_ for the delay, and ends in Complete, which records it before telling
// the game. It stays open in the ledger until FinishTransaction. Poll drives the delay, reports
// failures and redelivers what an earlier run left open. Initialize has to come first, because it
// loads the ledger that later writes replace.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // Gives no parts instead of one empty part, so that "owned=" reads back as no products.
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

eng::KeyValueStore& LocalPurchaseStore::Store() const {
    return store_ ? *store_ : PrefInfo::Store();
}

// Ledger text: "next=3;owned=pondra_remove_ads;open=local-2:pondra_hint_pack1,...".
void LocalPurchaseStore::ReadLedger() {
    // Starting from the defaults leaves the counter at 1 and both lists empty when the text is
    // missing or incomplete.
    ledger_ = {};
    const std::string text = Store().GetString(kLedgerKey);
    for (const std::string& field : Split(text, ';')) {
        const size_t eq = field.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        if (name == "next") {
            long long next = 1;
            auto r = std::from_chars(value.data(), value.data() + value.size(), next);
            // A value that is no number, or is below 1, leaves the counter at its default.
            if (r.ec == std::errc() && next > 0) ledger_.next = next;
        } else if (name == "owned") {
            ledger_.owned = Split(value, ',');
        } else if (name == "open") {
            for (const std::string& entry : Split(value, ',')) {
                const size_t colon = entry.find(':');
                if (colon == std::string::npos) continue;
                // "local-2:pondra_hint_pack1" becomes the id "local-2" and the product
                // "pondra_hint_pack1".
                ledger_.open.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
            }
        }
    }
    // A counter that went missing must not hand out an id twice.
    for (const StoreTransaction& t : ledger_.open) {
        long long number = 0;
        if (t.id.rfind("local-", 0) == 0) {
            auto r = std::from_chars(t.id.data() + 6, t.id.data() + t.id.size(), number);
            // With "local-7" still open and no stored counter, the next id becomes 8; a higher
            // stored counter is kept.
            if (r.ec == std::errc()) ledger_.next = std::max(ledger_.next, number + 1);
        }
    }
}

// Has to match what ReadLedger splits. Nothing is escaped, so a product id must not contain ';' or
// ','.
void LocalPurchaseStore::WriteLedger() {
    std::ostringstream out;
    out << "next=" << ledger_.next << ";owned=";
    for (size_t i = 0; i < ledger_.owned.size(); ++i) out << (i ? "," : "") << ledger_.owned[i];
    out << ";open=";
    for (size_t i = 0; i < ledger_.open.size(); ++i)
        out << (i ? "," : "") << ledger_.open[i].id << ":" << ledger_.open[i].productId;
    Store().SetString(kLedgerKey, out.str());
}

void LocalPurchaseStore::Initialize(PurchaseStoreEvents events) {
    events_ = std::move(events);
    ReadLedger();
    // The open transactions wait for the next Poll, so no handler is called from within
    // Initialize.
    redeliver_ = true;
}

// Allows one purchase at a time, from the question to the end of processing. A refusal is only
// queued here and reaches the game through the next Poll.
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

void LocalPurchaseStore::Confirm(bool buy) {
    if (!confirming_) return;
    // Copied first, because the reset on the next line destroys the stored text.
    std::string productId = *confirming_;
    confirming_.reset();
    if (!buy) {
        failures_.push_back({productId, PurchaseFailureReason::UserCancelled});
        return;
    }
    processing_ = productId;
    // No time is known here; the negative value makes the next Poll set the deadline.
    processingUntil_ = -1.0;
}

void LocalPurchaseStore::Complete(const std::string& productId) {
    // With the counter at 3 this makes "local-3", and the ledger written below already holds
    // next=4.
    StoreTransaction transaction{"local-" + std::to_string(ledger_.next++), productId};
    const ProductInfo* product = FindProduct(productId);
    if (product && product->type == ProductType::NonConsumable &&
        std::count(ledger_.owned.begin(), ledger_.owned.end(), productId) == 0)
        ledger_.owned.push_back(productId);
    ledger_.open.push_back(transaction);
    // Written before the event: if the game stops before finishing the transaction, the next start
    // finds it open and delivers it again. A handler may also finish it at once, since it is
    // already listed.
    WriteLedger();
    eng::LogInfo("store: ", productId, " bought, transaction ", transaction.id);
    if (events_.purchased) events_.purchased(transaction);
}

void LocalPurchaseStore::FinishTransaction(const std::string& transactionId) {
    auto it = std::find_if(ledger_.open.begin(), ledger_.open.end(),
                           [&](const StoreTransaction& t) { return t.id == transactionId; });
    // An unknown or already finished id changes nothing and causes no write.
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
        // A copy, because a handler may call FinishTransaction, which erases from the ledger's
        // list during this loop.
        std::vector<StoreTransaction> open = ledger_.open;
        for (const StoreTransaction& t : open)
            if (events_.purchased) events_.purchased(t);
    }
    if (processing_) {
        // Processing first seen at 20.0 completes at the first Poll from 20.5 on.
        if (processingUntil_ < 0.0) processingUntil_ = realTime + kProcessingSeconds;
        if (realTime >= processingUntil_) {
            std::string productId = *processing_;
            // Cleared before Complete, so a handler can start the next purchase without being
            // refused as pending.
            processing_.reset();
            Complete(productId);
        }
    }
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // A failure queued by a handler goes to the emptied member and waits for the next Poll,
    // leaving the list being walked unchanged.
    failures.swap(failures_);
    for (const auto& [id, reason] : failures)
        if (events_.failed) events_.failed(id, reason);
}

}  // namespace pondra
