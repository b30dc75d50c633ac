// Purchases from the shop's call to the grant: what each product grants, a transaction
// granted exactly once (delivered twice, or found half-granted at the next start), and
// failures and cancellations that change nothing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/text.h"
#include "game/services/products.h"
#include "game/ui/panel/message_panel.h"
#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;
using pondra::PrefInfo;
using pondra::Purchaser;

// These tests follow a purchase through BuyProduct, the fake store's Complete, Fail or Deliver,
// and the resulting preferences, message and callback. The base fixture supplies the world, the
// preference store, the fake purchase store and the hub; SetUp adds two hints and a message panel.
// Tests prepare stored state and owned products first, then call BuildHub, which starts the
// purchaser. What a grant did is read from the hint count, "AdEnabled", "UserIAP" and the record
// kept for each transaction id.
class PurchaserTest : public HubWorld {
  protected:
    void SetUp() override {
        HubWorld::SetUp();
        store.SetInt("Hint", 2);
        MakeMessagePanel();
    }
    // Kept apart from SetUp because a test that replaces the world needs a new panel in it. The
    // texts are assigned before Init(), and the object starts inactive so that Shown() is empty
    // until a message opens it.
    void MakeMessagePanel() {
        eng::GameObject* object = W().CreateObject("MessagePanel");
        message = object->AddComponent<pondra::MessagePanel>();
        message->messageText =
            W().CreateObject("Message", &object->transform())->AddComponent<eng::Text>();
        message->titleText =
            W().CreateObject("Title", &object->transform())->AddComponent<eng::Text>();
        message->Init();
        object->SetActive(false);
    }
    /// Buys through the shop's call and lets the store complete it; the answer given.
    std::optional<bool> Buy(const std::string& productId) {
        // Stays empty if the callback never runs, which is a different result from an answer of
        // false.
        std::optional<bool> answer;
        purchaser->BuyProduct(productId, [&answer](bool ok) { answer = ok; });
        Frames(1);
        // The store can complete only what was requested, so this follows BuyProduct; the frames
        // around it let the purchaser work.
        purchases->Complete(productId);
        Frames(1);
        return answer;
    }
    /// The message screen's texts (keys: there is no localisation table here).
    std::string Shown() const {
        // A hidden panel counts as no message, whatever text it still holds.
        return message->gameObject().activeSelf() ? message->messageText->text : std::string();
    }
    // Points at a component of the current world, so it must be set again whenever worldPtr is
    // replaced.
    pondra::MessagePanel* message = nullptr;
};

TEST_F(PurchaserTest, EachProductGrantsWhatItSells) {
    struct Case {
        const char* product;
        // The total after a purchase that began with 2 hints: 7 is a pack of 5, and 42 a pack of
        // 40.
        int hints;
        int adEnabled;
        const char* message;
        bool removeAdsEvent;
    };
    const Case cases[] = {
        {"pondra_remove_ads", 2, 0, "/Message/RemoveAdsSuccess", true},
        {"pondra_hint_pack1", 7, 1, "/Message/ThankPurchase", false},
        {"pondra_hint_pack2", 12, 1, "/Message/ThankPurchase", false},
        {"pondra_hint_pack3", 22, 1, "/Message/ThankPurchase", false},
        {"pondra_hint_pack4", 42, 1, "/Message/ThankPurchase", false},
    };
    BuildHub();
    Frames(1);
    std::vector<std::string> granted;
    hub->onPurchaseGranted.Subscribe([&granted](const std::string& id) { granted.push_back(id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Each round starts from the same state, with the message hidden, so nothing seen below
        // can be left from the product before.
        store.SetInt("Hint", 2);
        store.SetInt("AdEnabled", 1);
        store.DeleteKey("UserIAP");
        events.clear();
        message->gameObject().SetActive(false);
        EXPECT_EQ(Buy(c.product), std::optional<bool>(true));
        EXPECT_EQ(PrefInfo::TotalHint(), c.hints);
        EXPECT_EQ(store.GetInt("AdEnabled", 1), c.adEnabled);
        // Every product marks the player as paying, hint packs included; only the removal of ads
        // clears "AdEnabled".
        EXPECT_EQ(store.GetInt("UserIAP", 0), 1);
        EXPECT_TRUE(controller->isIAP);
        EXPECT_EQ(Shown(), c.message);
        EXPECT_EQ(message->titleText->text, "/Common/MessageText");
        EXPECT_EQ(Logged("PURCHASE_SUCCESS_REMOVEADS"), c.removeAdsEvent);
        EXPECT_EQ(granted.back(), c.product);
    }
    // One finished transaction for each of the five products, and none left for the store to
    // deliver again.
    EXPECT_EQ(purchases->finished.size(), 5u);
    EXPECT_TRUE(purchases->unfinished.empty());
}

TEST_F(PurchaserTest, ATransactionDeliveredTwiceIsGrantedOnce) {
    BuildHub();
    Frames(1);
    ASSERT_EQ(Buy("pondra_hint_pack1"), std::optional<bool>(true));
    // The same id as the purchase just made. The two extra deliveries must find its record and add
    // nothing: 2 + 5 stays 7, where a second grant would show 12.
    const pondra::StoreTransaction first{"fake-1", "pondra_hint_pack1"};
    purchases->Deliver(first);
    purchases->Deliver(first);
    EXPECT_EQ(PrefInfo::TotalHint(), 7);
    EXPECT_EQ(Purchaser::RecordOf("fake-1"), "granted|pondra_hint_pack1");
    ASSERT_EQ(Buy("pondra_hint_pack1"), std::optional<bool>(true));
    EXPECT_EQ(PrefInfo::TotalHint(), 12) << "a new transaction of the same pack is a new grant";
}

// Each row is a point where an earlier run could have stopped, from before the record to just
// before finishing. All must end at 7 hints. The pending record carries the count before the
// grant, 2, so a stored count of 2 still needs the 5 hints, while a count of 7 already has them.
TEST_F(PurchaserTest, ATransactionLeftUnfinishedIsGrantedAtTheNextStartExactlyOnce) {
    struct Case {
        const char* name;
        const char* record;  // what the stopped run left, "" for nothing
        int hintsLeft;       // the hint count it left
        bool paidLeft;       // "UserIAP", the grant's first write
        int hintsAfter;
    };
    const Case cases[] = {
        {"stopped before the record", "", 2, false, 7},
        {"stopped after the record, before the grant", "pending|pondra_hint_pack1|2", 2, false, 7},
        {"stopped inside the grant", "pending|pondra_hint_pack1|2", 2, true, 7},
        {"stopped after the grant, before marking it", "pending|pondra_hint_pack1|2", 7, true, 7},
        {"stopped after marking, before finishing", "granted|pondra_hint_pack1", 7, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world stands for a new start of the game. It has no panel or hub yet, so both are
        // built again below, and the clock is handed over again.
        worldPtr = std::make_unique<eng::World>();
        W().SetClock(clock);
        // Every row uses the id "fake-9", so a record left by the previous row would otherwise
        // count as already granted.
        store.DeleteAll();
        store.SetInt("Hint", c.hintsLeft);
        if (c.paidLeft) store.SetInt("UserIAP", 1);
        // A row without a record leaves the key absent instead of storing an empty text.
        if (*c.record) store.SetString(std::string(Purchaser::kRecordPrefix) + "fake-9", c.record);
        purchases = std::make_shared<pondra::FakePurchaseStore>();
        // Must be in place before BuildHub(), because the redelivery happens as the store starts.
        purchases->unfinished.push_back({"fake-9", "pondra_hint_pack1"});
        MakeMessagePanel();
        BuildHub();  // the purchaser starts the store, which redelivers
        Frames(2);
        EXPECT_EQ(PrefInfo::TotalHint(), c.hintsAfter);
        // Whatever the starting point, the transaction ends both marked as granted and finished
        // with the store.
        EXPECT_EQ(Purchaser::RecordOf("fake-9"), "granted|pondra_hint_pack1");
        EXPECT_TRUE(purchases->unfinished.empty());
        EXPECT_EQ(store.GetInt("UserIAP", 0), 1);
    }
}

TEST_F(PurchaserTest, AFailedOrCancelledPurchaseChangesNothing) {
    using Reason = pondra::PurchaseFailureReason;
    BuildHub();
    Frames(1);
    eng::GameObject* wait = W().CreateObject("Please Wait");
    hub->pleaseWaitPanel = wait;
    for (Reason reason : {Reason::UserCancelled, Reason::PaymentDeclined,
                          Reason::PurchasingUnavailable, Reason::DuplicateTransaction}) {
        SCOPED_TRACE(pondra::PurchaseFailureName(reason));
        // Shown again for each reason, since the failure before has just hidden it.
        wait->SetActive(true);
        std::optional<bool> answer;
        purchaser->BuyProduct("pondra_hint_pack2", [&answer](bool ok) { answer = ok; });
        purchases->Fail("pondra_hint_pack2", reason);
        // The answer arrives within Fail() itself; no frame is run in between.
        EXPECT_EQ(answer, std::optional<bool>(false));
        EXPECT_EQ(PrefInfo::TotalHint(), 2);
        // Looks for the key and not its value, so even writing a zero would be noticed.
        EXPECT_FALSE(store.HasKey("UserIAP"));
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(wait->activeSelf()) << "the waiting overlay does not outlive the purchase";
    }
    // A purchaser left in the buying state would refuse the next purchase for the wrong reason.
    EXPECT_FALSE(purchaser->isBuying());
    std::optional<bool> unknown;
    purchaser->BuyProduct("pondra_gold", [&unknown](bool ok) { unknown = ok; });
    EXPECT_EQ(unknown, std::optional<bool>(false));
    // Four requests are the four rounds of the loop; "pondra_gold" is answered false without
    // adding a fifth.
    EXPECT_TRUE(purchases->requested.size() == 4u) << "an unknown product never reaches the store";
}

// A duplicate counts as a failure for a hint pack, as the test above shows, but for the owned
// removal of ads it is answered with true and ads go off.
TEST_F(PurchaserTest, RemoveAdsAlreadyOwnedIsGrantedAgainOnADuplicate) {
    purchases->owned = {std::string(pondra::kRemoveAdsId)};
    BuildHub();
    Frames(1);
    std::optional<bool> answer;
    purchaser->BuyProduct("pondra_remove_ads", [&answer](bool ok) { answer = ok; });
    purchases->Fail("pondra_remove_ads", pondra::PurchaseFailureReason::DuplicateTransaction);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_FALSE(PrefInfo::IsUsingAd());
}

TEST_F(PurchaserTest, RestoreGrantsOwnedProductsOrSaysThereIsNothing) {
    BuildHub();
    Frames(1);
    purchaser->CheckRestore();
    EXPECT_EQ(Shown(), "/Message/NothingToRestore");
    EXPECT_EQ(message->titleText->text, "/Message/MessageTitle");
    EXPECT_TRUE(PrefInfo::IsUsingAd());

    // Hidden so that the next text has to come from the second restore.
    message->gameObject().SetActive(false);
    purchases->owned = {std::string(pondra::kRemoveAdsId)};
    purchaser->CheckRestore();
    EXPECT_FALSE(PrefInfo::IsUsingAd());
    EXPECT_EQ(Shown(), "/Message/RemoveAdsSuccess");
    // Restoring the removal of ads leaves the hints as they were.
    EXPECT_EQ(PrefInfo::TotalHint(), 2);
}

TEST_F(PurchaserTest, OnePurchaseAtATime) {
    BuildHub();
    Frames(1);
    std::optional<bool> first, second;
    purchaser->BuyProduct("pondra_hint_pack1", [&first](bool ok) { first = ok; });
    purchaser->BuyProduct("pondra_hint_pack2", [&second](bool ok) { second = ok; });
    // The second call is answered false at once, while the first is still open; the first then
    // completes as usual, giving 2 + 5 hints.
    EXPECT_EQ(second, std::optional<bool>(false));
    purchases->Complete("pondra_hint_pack1");
    EXPECT_EQ(first, std::optional<bool>(true));
    EXPECT_EQ(PrefInfo::TotalHint(), 7);
}

}  // namespace
