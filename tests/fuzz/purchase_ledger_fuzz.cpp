// The desktop store's ledger lives in the progress store, where anyone can edit it: any
// value must read without harm, never hand out a transaction id twice, and survive being
// written and read again.
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "game/services/local_purchase_store.h"
#include "game/services/products.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Seen {
    std::vector<pondra::StoreTransaction> purchased;
    int failed = 0;
};

pondra::PurchaseStoreEvents Record(Seen& seen) {
    pondra::PurchaseStoreEvents events;
    events.purchased = [&seen](const pondra::StoreTransaction& t) { seen.purchased.push_back(t); };
    events.failed = [&seen](const std::string&, pondra::PurchaseFailureReason) { ++seen.failed; };
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::MemoryStore progress;
    progress.SetString(pondra::LocalPurchaseStore::kLedgerKey, fuzz::Text(data, size));

    Seen first;
    std::vector<std::string> owned;
    size_t redelivered = 0;
    {
        pondra::LocalPurchaseStore store(&progress);
        store.Initialize(Record(first));
        store.Poll(0.0);
        redelivered = first.purchased.size();
        // A new purchase of a pack, which can always be bought again.
        store.Purchase(std::string(pondra::kProducts[1].id));
        store.Confirm(true);
        store.Poll(1.0);
        store.Poll(1.0 + pondra::LocalPurchaseStore::kProcessingSeconds + 0.1);
        owned = store.OwnedProducts();
    }
    if (first.purchased.size() != redelivered + 1)
        fuzz::Broken("a confirmed purchase of a pack was not delivered once");
    // Its id is one the ledger never gave out.
    const std::string& id = first.purchased.back().id;
    for (size_t i = 0; i < redelivered; ++i)
        if (first.purchased[i].id == id) fuzz::Broken("transaction id " + id + " handed out twice");

    // What was written reads back the same.
    Seen second;
    pondra::LocalPurchaseStore again(&progress);
    again.Initialize(Record(second));
    if (again.OwnedProducts() != owned) fuzz::Broken("the owned products changed on reading");
    return 0;
}
