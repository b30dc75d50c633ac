// The store behind the purchaser: it sells the products, reports each completed purchase
// as a transaction with a unique id (again at every start until the game finishes it),
// and knows which non-consumables the player owns.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pondra {

struct StoreTransaction {
    std::string id;
    std::string productId;
};

enum class PurchaseFailureReason {
    UserCancelled,
    /// The player already owns this non-consumable.
    DuplicateTransaction,
    ProductUnavailable,
    PurchasingUnavailable,
    /// Another purchase is still waiting for its answer.
    ExistingPurchasePending,
    PaymentDeclined,
};

const char* PurchaseFailureName(PurchaseFailureReason reason);
/// The reason named by PurchaseFailureName; PurchasingUnavailable for any other text.
PurchaseFailureReason PurchaseFailureFromName(const std::string& name);

struct PurchaseStoreEvents {
    /// A completed purchase, or one the game has not finished yet (redelivered).
    std::function<void(const StoreTransaction&)> purchased;
    std::function<void(const std::string& productId, PurchaseFailureReason)> failed;
};

class IPurchaseStore {
  public:
    virtual ~IPurchaseStore() = default;
    /// Starts the store with the product ids of kProducts; unfinished transactions are
    /// delivered again after this.
    virtual void Initialize(PurchaseStoreEvents events) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has granted the transaction: it is not delivered again.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    /// The non-consumables the player owns.
    virtual std::vector<std::string> OwnedProducts() const = 0;
    /// The price as the store shows it ("$0.99"), empty when unknown.
    virtual std::string PriceText(const std::string& productId) const = 0;
    /// Delivers the events that are due; `realTime` is the unscaled time of the frame.
    virtual void Poll(double realTime) = 0;
};

/// A platform without a store: every purchase fails at the next poll.
class UnavailablePurchaseStore final : public IPurchaseStore {
  public:
    void Initialize(PurchaseStoreEvents events) override { events_ = std::move(events); }
    void Purchase(const std::string& productId) override { failed_.push_back(productId); }
    void FinishTransaction(const std::string&) override {}
    std::vector<std::string> OwnedProducts() const override { return {}; }
    std::string PriceText(const std::string&) const override { return {}; }
    void Poll(double realTime) override;

  private:
    PurchaseStoreEvents events_;
    std::vector<std::string> failed_;
};

}  // namespace pondra
