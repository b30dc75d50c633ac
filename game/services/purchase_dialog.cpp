// The purchase confirmation.
#include "game/services/purchase_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/game_services.h"
#include "game/services/local_purchase_store.h"
#include "game/services/localization_source.h"
#include "game/services/products.h"

namespace pondra {

// Opens a confirmation while the local store waits for an answer, and hands the player's choice
// back to it. LateUpdate asks the store every time which product is waiting and makes the view
// match; Buy and Cancel only call Confirm, so the view closes once the store stops reporting a
// product.
void PurchaseDialog::Reflect(eng::TypeBuilder<PurchaseDialog>& t) {
    t.Field("view", &PurchaseDialog::view)
        .Field("productText", &PurchaseDialog::productText)
        .Field("priceText", &PurchaseDialog::priceText)
        .Method("Buy", &PurchaseDialog::Buy)
        .Method("Cancel", &PurchaseDialog::Cancel);
}

// The cast gives null for any other kind of store; the dialog then stays closed and its buttons do
// nothing.
LocalPurchaseStore* PurchaseDialog::Store() {
    return dynamic_cast<LocalPurchaseStore*>(GameServices::Of(world()).purchases.get());
}

void PurchaseDialog::Buy() {
    if (LocalPurchaseStore* store = Store()) store->Confirm(true);
}

void PurchaseDialog::Cancel() {
    if (LocalPurchaseStore* store = Store()) store->Confirm(false);
}

void PurchaseDialog::LateUpdate() {
    LocalPurchaseStore* store = Store();
    const std::optional<std::string> product =
        store ? store->awaitingConfirmation() : std::optional<std::string>();
    const bool open = product.has_value();
    if (view && view->activeSelf() != open) view->SetActive(open);
    if (!open) return;
    const ProductInfo* info = FindProduct(*product);
    if (productText) productText->SetText(info ? TextOf(world(), info->nameKey) : *product);
    if (priceText) priceText->SetText(store->PriceText(*product));
}

}  // namespace pondra
