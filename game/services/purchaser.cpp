// Purchases from the shop button to the grant, exactly once per transaction.
#include "game/services/purchaser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/services/game_services.h"
#include "game/services/products.h"

namespace pondra {
namespace {

// Carries a purchase to the store and brings the answer back as a grant and a call to the buyer's
// callback. BuyProduct notes the one product being waited for, Update polls the store, and the
// store's events arrive in OnStorePurchased or OnPurchaseFailed, which settle the wait through
// Answer. Each transaction has a bar-separated record in the preferences, split here, that tells a
// redelivery from a new purchase. Polling starts only after Init, which BuyProduct and
// CheckRestore run themselves if needed.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t bar = record.find('|', start);
        out.push_back(
            record.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

}  // namespace

void Purchaser::Reflect(eng::TypeBuilder<Purchaser>& t) {
    t.Method("Init", &Purchaser::Init)
        .Method("BuyProductID", &Purchaser::BuyProductID)
        .Method("CheckRestore", &Purchaser::CheckRestore);
}

void Purchaser::Awake() {
    if (!Instance) Instance = this;
}

void Purchaser::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

IPurchaseStore& Purchaser::Store() {
    return *GameServices::Of(world()).purchases;
}

MasterControl* Purchaser::Hub() const {
    if (MasterControl* hub = master.get()) return hub;
    return MasterControl::Instance.get();
}

void Purchaser::Init() {
    if (isInitialized) return;
    isInitialized = true;
    // The store keeps these callbacks, possibly for longer than this component lives, so each one
    // tests its reference before calling.
    eng::Ref<Purchaser> self = this;
    PurchaseStoreEvents events;
    events.purchased = [self](const StoreTransaction& t) {
        if (self) self->OnStorePurchased(t);
    };
    events.failed = [self](const std::string& id, PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(id, reason);
    };
    Store().Initialize(std::move(events));
}

void Purchaser::Update() {
    if (isInitialized) Store().Poll(world().time().unscaledTime);
}

std::string Purchaser::RecordOf(const std::string& transactionId) {
    return PrefInfo::Store().GetString(kRecordPrefix + transactionId);
}

void Purchaser::BuyProduct(const std::string& productId, std::function<void(bool)> done) {
    if (!isInitialized) Init();
    // One purchase at a time: a second request is answered false at once and leaves the first one
    // waiting.
    if (!waitingProduct_.empty()) {
        eng::LogWarning("purchase of ", productId, " refused: ", waitingProduct_,
                        " still waits for the store");
        if (done) done(false);
        return;
    }
    if (!FindProduct(productId)) {
        eng::LogWarning("purchase refused: no product \"", productId, "\"");
        if (done) done(false);
        return;
    }
    // Set before the store is called, so an answer given from inside Purchase already finds its
    // product and callback.
    waitingProduct_ = productId;
    waitingDone_ = std::move(done);
    Store().Purchase(productId);
}

void Purchaser::Answer(const std::string& productId, bool granted) {
    // A redelivered transaction for some other product must not answer the buyer who is waiting
    // now.
    if (productId != waitingProduct_) return;
    // The wait is cleared before the callback runs, so the callback may start the next purchase
    // without being refused.
    std::function<void(bool)> done = std::move(waitingDone_);
    waitingProduct_.clear();
    waitingDone_ = {};
    if (done) done(granted);
}

// The record is written before the grant and marked after it. The grant writes "UserIAP"
// before the hints, so a record still pending at the next start tells by the hint count
// whether the grant had got through: the count it noted means "not yet".
void Purchaser::OnStorePurchased(const StoreTransaction& transaction) {
    const ProductInfo* product = FindProduct(transaction.productId);
    MasterControl* hub = Hub();
    if (!product || !hub) {
        // Left unfinished: the store delivers it again when it can be granted.
        eng::LogWarning("transaction ", transaction.id, " for \"", transaction.productId,
                        "\" not granted now: ", product ? "no service hub" : "unknown product");
        return;
    }
    const std::string key = kRecordPrefix + transaction.id;
    eng::KeyValueStore& store = PrefInfo::Store();
    // Fields returns at least one entry, even for empty text, so record[0] exists for a new
    // transaction too.
    const std::vector<std::string> record = Fields(store.GetString(key));
    bool grant = true;
    if (record[0] == "granted") {
        grant = false;  // delivered again: the player already has it
    } else if (record[0] == "pending" && record.size() >= 3 && product->hints > 0) {
        // With the record "pending|pondra_hint_pack1|7", a total still at 7 means the five hints
        // were not added, so they are granted now. A total of 12 means they were, and only the
        // marking below is left to do.
        grant = std::to_string(PrefInfo::TotalHint()) == record[2];
    } else {
        // A remove-ads record still pending also comes here and is granted again, as it has no
        // hints to compare.
        store.SetString(
            key, "pending|" + transaction.productId + "|" + std::to_string(PrefInfo::TotalHint()));
    }
    if (grant) {
        eng::LogInfo("purchase granted: ", transaction.productId, " (", transaction.id, ")");
        hub->OnPurchased(transaction.productId);
    }
    // The mark is written and flushed before the store is told to finish, since a finished
    // transaction is not delivered again. If the game stops in between, the redelivery finds
    // "granted", skips the grant and finishes.
    store.SetString(key, "granted|" + transaction.productId);
    store.Flush();
    Store().FinishTransaction(transaction.id);
    Answer(transaction.productId, true);
}

void Purchaser::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    eng::LogInfo("purchase of ", productId, " failed: ", PurchaseFailureName(reason));
    MasterControl* hub = Hub();
    // Buying remove-ads twice counts as success when the store confirms ownership: the hub grants
    // it again and the buyer hears true.
    if (reason == PurchaseFailureReason::DuplicateTransaction && productId == kRemoveAdsId) {
        std::vector<std::string> owned = Store().OwnedProducts();
        if (std::count(owned.begin(), owned.end(), productId) > 0 && hub) {
            hub->OnPurchased(productId);
            Answer(productId, true);
            return;
        }
    }
    // Nothing changes, but the waiting overlay must not stay up over a failed purchase.
    if (hub) hub->HideWaitingOverlay();
    Answer(productId, false);
}

void Purchaser::CheckRestore() {
    if (!isInitialized) Init();
    std::vector<std::string> owned = Store().OwnedProducts();
    MasterControl* hub = Hub();
    if (!hub) return;
    if (owned.empty()) {
        hub->ShowMessage("/Message/NothingToRestore", "/Message/MessageTitle");
        return;
    }
    // Restored products go straight to the hub, without a transaction record. Only owned
    // non-consumables are listed, so no hint pack is added a second time.
    for (const std::string& id : owned) hub->OnPurchased(id);
}

std::string Purchaser::PriceText(const std::string& productId) {
    return Store().PriceText(productId);
}

}  // namespace pondra
