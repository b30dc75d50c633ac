// The store that is not there.
#include "game/services/purchase_store.h"

namespace pondra {

// Turns failure reasons into names and back, and fails the purchases queued in the store that
// sells nothing. The way back compares against the names given here, so the spelling lives in one
// place.
const char* PurchaseFailureName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
    }
    return "Unknown";
}

// A new reason has to join this list as well as the switch, or its name comes back as
// PurchasingUnavailable.
PurchaseFailureReason PurchaseFailureFromName(const std::string& name) {
    for (PurchaseFailureReason reason :
         {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::DuplicateTransaction,
          PurchaseFailureReason::ProductUnavailable, PurchaseFailureReason::PurchasingUnavailable,
          PurchaseFailureReason::ExistingPurchasePending, PurchaseFailureReason::PaymentDeclined})
        if (name == PurchaseFailureName(reason)) return reason;
    return PurchaseFailureReason::PurchasingUnavailable;
}

void UnavailablePurchaseStore::Poll(double) {
    std::vector<std::string> failed;
    // The queue is emptied before the callbacks run, so a purchase started from one of them waits
    // for the next poll and does not disturb the loop.
    failed.swap(failed_);
    for (const std::string& id : failed)
        if (events_.failed) events_.failed(id, PurchaseFailureReason::PurchasingUnavailable);
}

}  // namespace pondra
