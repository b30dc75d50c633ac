// The desktop store end to end: the shop's call opens our confirmation with the product
// and its price, Buy grants after the payment, Cancel changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/text.h"
#include "game/services/local_purchase_store.h"
#include "game/services/purchase_dialog.h"
#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;
using pondra::PrefInfo;

// The fixture adds a purchase dialog to HubWorld and builds a small hub with just a MasterControl
// and a Purchaser on top of a LocalPurchaseStore. A call to BuyProduct opens the dialog, the test
// presses Buy or Cancel, and the outcome comes back through the callback, the hint count and the
// stored ledger. SetUp prepares the dialog and the store object; the test must then call
// BuildDesktopHub before it buys.
class DesktopStoreDialogTest : public HubWorld {
  protected:
    void SetUp() override {
        HubWorld::SetUp();
        // Starting from one hint makes both outcomes distinct: cancelling leaves 1, and the pack
        // of ten gives 11.
        store.SetInt("Hint", 1);
        eng::GameObject* object = W().CreateObject("Purchase Dialog");
        dialog = object->AddComponent<pondra::PurchaseDialog>();
        dialog->view = W().CreateObject("View", &object->transform());
        dialog->productText =
            W().CreateObject("Product", &dialog->view->transform())->AddComponent<eng::Text>();
        dialog->priceText =
            W().CreateObject("Price", &dialog->view->transform())->AddComponent<eng::Text>();
        dialog->view->SetActive(false);
        // The ledger in the same store as the progress, as on the desktop.
        purchasesOverride = std::make_shared<pondra::LocalPurchaseStore>();
    }
    void BuildDesktopHub() {
        pondra::GameServices services;
        services.purchases = purchasesOverride;
        services.connectivity = network;
        pondra::GameServices::Install(W(), services);
        eng::GameObject* root = W().CreateObject("MasterControl");
        // The root stays inactive until both components are in place, so the hub is not activated
        // without its purchaser child.
        root->SetActive(false);
        hub = root->AddComponent<pondra::MasterControl>();
        purchaser =
            W().CreateObject("Purchaser", &root->transform())->AddComponent<pondra::Purchaser>();
        root->SetActive(true);
        Frames(1);
    }
    pondra::PurchaseDialog* dialog = nullptr;
    std::shared_ptr<pondra::LocalPurchaseStore> purchasesOverride;
};

TEST_F(DesktopStoreDialogTest, BuyGrantsAndCancelChangesNothing) {
    BuildDesktopHub();
    struct Case {
        bool buy;
        int hintsAfter;
    };
    // Cancel comes first because both rounds share one world and store; after a purchase, the
    // hints and UserIAP would no longer have their starting values.
    for (const Case& c : {Case{false, 1}, Case{true, 11}}) {
        SCOPED_TRACE(c.buy ? "buy" : "cancel");
        // The empty optional tells a callback that never came from one that reported false, which
        // is what Cancel must deliver.
        std::optional<bool> answer;
        purchaser->BuyProduct("pondra_hint_pack2", [&answer](bool ok) { answer = ok; });
        Frames(2);
        ASSERT_TRUE(dialog->view->activeSelf());
        EXPECT_EQ(dialog->productText->text, "/Purchase/Hints10Name");
        EXPECT_EQ(dialog->priceText->text, "$1.99");
        c.buy ? dialog->Buy() : dialog->Cancel();
        Seconds(1.0f);
        EXPECT_FALSE(dialog->view->activeSelf());
        EXPECT_EQ(answer, std::optional<bool>(c.buy));
        EXPECT_EQ(PrefInfo::TotalHint(), c.hintsAfter);
        EXPECT_EQ(store.GetInt("UserIAP", 0), c.buy ? 1 : 0);
    }
    // The ledger covers both rounds and is compared as a whole, so an entry left behind by the
    // cancelled round would show here too.
    EXPECT_EQ(store.GetString(pondra::LocalPurchaseStore::kLedgerKey), "next=2;owned=;open=")
        << "the one transaction was finished";
}

}  // namespace
