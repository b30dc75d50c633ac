// The in-app purchase side of the service hub: it starts the store, runs a purchase from
// a shop button to its grant, and makes sure each transaction is granted exactly once,
// also when it is delivered twice or the game stopped half-way through granting it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/services/purchase_store.h"

namespace pondra {

class MasterControl;

class Purchaser : public eng::Component {
  public:
    static inline eng::Ref<Purchaser> Instance;
    /// Prefix of the per-transaction record in the progress store.
    static inline const std::string kRecordPrefix = "IAP_Txn_";

    eng::Ref<MasterControl> master;
    bool isInitialized = false;

    /// Starts the store with the five products; unfinished transactions arrive after it.
    void Init();
    /// What a shop button calls: buys `productId` and grants it; `done` hears true once the
    /// grant has run, false when the purchase failed or was cancelled (nothing changed).
    /// One purchase at a time: a second one while the first waits answers false at once.
    void BuyProduct(const std::string& productId, std::function<void(bool)> done);
    /// The same without an answer, for callback lists in screen templates.
    void BuyProductID(const std::string& productId) { BuyProduct(productId, {}); }
    /// Grants again every non-consumable the store says is owned; says so when none is.
    void CheckRestore();
    /// The store's price of a product ("$0.99"), empty when it does not know it.
    std::string PriceText(const std::string& productId);
    /// The store's failure: only logged, except remove-ads reported as a duplicate while
    /// owned, which is granted again. The waiting purchase (if it is this one) hears false.
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    /// A purchase waits for the store's answer.
    bool isBuying() const { return !waitingProduct_.empty(); }

    /// The record of a transaction: "pending|<product>|<hints before>" while it is being
    /// granted, "granted|<product>" after; empty when it was never seen.
    static std::string RecordOf(const std::string& transactionId);

    static void Reflect(eng::TypeBuilder<Purchaser>& t);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    IPurchaseStore& Store();
    MasterControl* Hub() const;
    void OnStorePurchased(const StoreTransaction& transaction);
    void Answer(const std::string& productId, bool granted);

    std::string waitingProduct_;
    std::function<void(bool)> waitingDone_;
};

}  // namespace pondra
