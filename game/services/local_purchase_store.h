// The desktop's own store: it sells the five products after the player confirms in our
// purchase dialog, keeps its ledger (transaction counter, owned products, transactions
// the game has not finished) under one key of the progress store, and redelivers the
// unfinished ones at every start, as a real store does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/purchase_ledger.h"
#include "game/services/purchase_store.h"

namespace eng {
class KeyValueStore;
}

namespace pondra {

class LocalPurchaseStore final : public IPurchaseStore {
  public:
    static inline const std::string kLedgerKey = "LocalStore_Ledger";
    /// Seconds the store "processes" a confirmed payment.
    static constexpr double kProcessingSeconds = 0.5;

    /// The ledger lives in `store` when given, else in the progress store (PrefInfo).
    explicit LocalPurchaseStore(eng::KeyValueStore* store = nullptr) : store_(store) {}

    void Initialize(PurchaseStoreEvents events) override;
    void Purchase(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<std::string> OwnedProducts() const override { return ledger_.owned; }
    std::string PriceText(const std::string& productId) const override;
    void Poll(double realTime) override;

    /// The product the player is asked to confirm now, if any.
    const std::optional<std::string>& awaitingConfirmation() const { return confirming_; }
    /// The player's answer in the confirmation dialog.
    void Confirm(bool buy);
    bool isProcessing() const { return processing_.has_value(); }

  private:
    eng::KeyValueStore& Store() const;
    void ReadLedger();
    /// The whole ledger in one write, so a transaction is recorded completely or not at all.
    void WriteLedger();
    void Complete(const std::string& productId);

    eng::KeyValueStore* store_ = nullptr;
    PurchaseStoreEvents events_;
    PurchaseLedger ledger_;
    bool redeliver_ = false;
    std::optional<std::string> confirming_;
    std::optional<std::string> processing_;
    double processingUntil_ = -1.0;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures_;
};

}  // namespace pondra
