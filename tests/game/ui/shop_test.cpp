// The skin shop and the coin shop as a player meets them: buying skins with coins, unlocking
// one with videos, free coins, the coin counter, and hints from the coin shop's video.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/pref_info.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/shop/coin_manager.h"
#include "game/ui/shop/coin_panel.h"
#include "game/ui/shop/coin_shop_panel.h"
#include "game/ui/shop/reward_effect.h"
#include "game/ui/shop/shop_button.h"
#include "game/ui/shop/shop_coin_button.h"
#include "game/ui/shop/shop_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::CoinShopPanel;
using pondra::PrefInfo;
using pondra::ShopButton;
using pondra::ShopPanel;

// A screen with no Instance counts as closed: the null check comes first, so the object is not
// touched before it exists.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

// Fixture shared by the skin shop and coin shop tests. Where a test needs given coins, skins or
// hints, it writes them to PrefInfo before StartMainScene, so the screens come up on that state;
// OpenShop comes after, since it needs ShopPanel::Instance.
class ShopTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        ads->fill = true;  // a video is always there to be watched
    }
    ShopPanel& shop() { return *ShopPanel::Instance; }
    /// The skin shop opened from its button, as the player sees it a moment later.
    void OpenShop() {
        ASSERT_TRUE(ShopPanel::Instance);
        shop().SetUp();
        Frames(2);
    }
    // The index is the item number PrefInfo uses too, as kPuppy and kFox show. A wrong index,
    // negative ones included because the cast makes them huge, throws from at() instead of reading
    // past the list.
    ShopButton& Tile(int index) { return *shop().buttons.at(static_cast<size_t>(index)); }
    void Tap(ShopButton& tile) {
        tile.GetComponent<eng::Button>()->Press();
        Frames(1);
    }
    // Throws on a missing path because a reference cannot be null; the test then fails with the
    // path in its message.
    eng::Button& Named(eng::GameObject& root, const std::string& path) {
        eng::Transform* found = root.transform().Find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found->gameObject().GetComponent<eng::Button>();
    }
    pondra::CoinPanel& ShopCounter() {
        return *shop()
                    .transform()
                    .Find("Box/Coins")
                    ->gameObject()
                    .GetComponent<pondra::CoinPanel>();
    }
    std::string Shown(eng::Text* label) { return label ? label->displayedText() : "<none>"; }
    /// Answers the rewarded video the screen asked for.
    void AnswerVideo(bool earned) {
        // The request may come some frames after the press, so this waits up to 30 frames and
        // stops as soon as one is pending.
        for (int i = 0; i < 30 && ads->waitingRewarded() == 0; ++i) Frames(1);
        ASSERT_TRUE(ads->AnswerRewarded(earned)) << "no video was asked for";
        Frames(2);
    }
};

// Items of the shipped catalogue: 1 costs 150 coins, 3 needs three videos.
constexpr int kPuppy = 1;
// The unsold label "150<sprite=0>" expected below repeats this number as text, so the two must
// change together.
constexpr int kPuppyPrice = 150;
constexpr int kFox = 3;

// `bought` is the expected outcome, and `name` becomes the test's suffix, so it must be unique and
// hold only characters GoogleTest accepts in names.
struct BuyCase {
    const char* name;
    int coins;
    bool bought;
};

class SkinPurchaseTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

// The cases sit on both sides of the price: 149 coins stay 149 and a message opens, 150 leave 0,
// and 1000 leave 850. A purchase also puts the skin on, so the current skin and the selected tile
// change with it.
TEST_P(SkinPurchaseTest, ACoinSkinIsBoughtOnlyWhenThePlayerCanPay) {
    PrefInfo::SetCoin(GetParam().coins);
    StartMainScene();
    OpenShop();
    Tap(Tile(kPuppy));
    const BuyCase& c = GetParam();
    EXPECT_EQ(PrefInfo::IsUnlocked(kPuppy, 0), c.bought);
    EXPECT_EQ(PrefInfo::GetCoin(), c.bought ? c.coins - kPuppyPrice : c.coins)
        << "nothing is spent without the coins";
    EXPECT_EQ(IsOpen<pondra::MessagePanel>(), !c.bought);
    EXPECT_EQ(PrefInfo::GetCurrentSkin(0), c.bought ? kPuppy : 0);
    EXPECT_EQ(Tile(kPuppy).isSelected(), c.bought);
    // The store is checked at once, but the counter gets one more frame to catch up before its
    // text is read.
    Frames(1);
    EXPECT_EQ(Shown(ShopCounter().coinText.get()), std::to_string(PrefInfo::GetCoin()))
        << "the counter shows the coins left";
    EXPECT_EQ(Shown(Tile(kPuppy).priceText.get()), c.bought ? "In use" : "150<sprite=0>");
}

INSTANTIATE_TEST_SUITE_P(Coins, SkinPurchaseTest,
                         ::testing::Values(BuyCase{"OneShort", kPuppyPrice - 1, false},
                                           BuyCase{"Exactly", kPuppyPrice, true},
                                           BuyCase{"Plenty", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheShopOpensOnTheWornSkinAndSelectingAnOwnedOneWearsIt) {
    PrefInfo::SetUnlocked(kPuppy, true, 0);
    PrefInfo::SetCurrentSkin(kPuppy, 0);
    StartMainScene();
    OpenShop();
    EXPECT_EQ(shop().currentButton.get(), &Tile(kPuppy));
    // The preview goes by a name, not the index: item 1 shows as "2".
    EXPECT_EQ(shop().previewSkin(), "2");
    EXPECT_TRUE(Tile(kPuppy).isSelected());
    EXPECT_FALSE(Tile(0).isSelected());

    Tap(Tile(0));  // the free first skin, always owned
    EXPECT_EQ(PrefInfo::GetCurrentSkin(0), 0);
    EXPECT_TRUE(Tile(0).isSelected());
    EXPECT_FALSE(Tile(kPuppy).isSelected()) << "one tile is selected at a time";
    // An owned skin that is not worn reads "Use", so the old tile's label must change along with
    // the new one's.
    EXPECT_EQ(Shown(Tile(kPuppy).priceText.get()), "Use");
    EXPECT_EQ(Shown(Tile(0).priceText.get()), "In use");
}

TEST_F(ShopTest, AVideoSkinCountsOnlyCompletedVideosAndUnlocksAtItsTotal) {
    // Enough coins to pay for a skin many times over, so a wrong charge would show in the final
    // balance.
    PrefInfo::SetCoin(5000);
    StartMainScene();
    OpenShop();
    ShopButton& fox = Tile(kFox);
    EXPECT_EQ(Shown(fox.priceText.get()), "Watch videos\n0/3 ADS");

    Tap(fox);
    AnswerVideo(false);
    EXPECT_EQ(fox.AdsWatched(), 0) << "a video not watched to the end counts nothing";

    // The lock is checked before each video, with 0, 1 and 2 counted. The label is compared after
    // the first two only, since the third unlocks the skin and the progress text no longer
    // applies.
    for (int watched = 1; watched <= 3; ++watched) {
        EXPECT_FALSE(PrefInfo::IsUnlocked(kFox, 0));
        Tap(fox);
        AnswerVideo(true);
        if (watched < 3) {
            EXPECT_EQ(Shown(fox.priceText.get()),
                      "Watch videos\n" + std::to_string(watched) + "/3 ADS");
        }
    }
    EXPECT_TRUE(PrefInfo::IsUnlocked(kFox, 0));
    EXPECT_EQ(PrefInfo::GetCurrentSkin(0), kFox);
    EXPECT_TRUE(fox.isSelected());
    EXPECT_EQ(PrefInfo::GetCoin(), 5000) << "a video skin costs no coins";
    // Four videos were answered but three events are expected: the unfinished one logs nothing.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ADS_REWARD_UNLOCK_CHARACTER"), 3);
}

TEST_F(ShopTest, FreeCoinsComeOnlyFromACompletedVideoAndFlyToTheCounter) {
    PrefInfo::SetCoin(40);
    StartMainScene();
    OpenShop();
    shop().ActiveTab(1);
    Frames(1);
    ASSERT_TRUE(shop().freeCoinBtn->activeSelf()) << "the coin tab offers free coins";
    eng::Button& free = *shop().freeCoinBtn->GetComponent<eng::Button>();

    free.Press();
    AnswerVideo(false);
    EXPECT_EQ(PrefInfo::GetCoin(), 40);
    EXPECT_EQ(shop().rewardEffect->flying(), 0);

    free.Press();
    AnswerVideo(true);
    // One completed video pays 100 coins: 40 + 100 = 140. The balance and the counter already show
    // it while the coins are still flying, so the credit does not wait for the animation.
    EXPECT_EQ(PrefInfo::GetCoin(), 140);
    EXPECT_TRUE(Logged("ADS_REWARD_FREECOIN_SHOP"));
    EXPECT_EQ(shop().rewardEffect->flying(), ShopPanel::kFlyingCoins);
    EXPECT_EQ(Shown(ShopCounter().coinText.get()), "140");
    Seconds(2.0f);
    EXPECT_EQ(shop().rewardEffect->flying(), 0) << "every coin lands";
}

TEST_F(ShopTest, TheCounterFollowsCoinsCreditedElsewhereAndHops) {
    PrefInfo::SetCoin(10);
    StartMainScene();
    OpenShop();
    pondra::CoinPanel& counter = ShopCounter();
    EXPECT_EQ(Shown(counter.coinText.get()), "10");
    EXPECT_FALSE(counter.isHopping());

    PrefInfo::AddCoin(30);  // the win screen credits the store directly
    Frames(1);
    EXPECT_EQ(Shown(counter.coinText.get()), "40");
    EXPECT_TRUE(counter.isHopping());
    // Store and manager must agree first: 10 + 30 = 40, then 40 - 15 = 25. A manager still holding
    // the old 10 could not end at 25.
    pondra::CoinManager::Instance->AddCoin(-15);
    EXPECT_EQ(PrefInfo::GetCoin(), 25) << "the mirror took the credit over before spending";
    Seconds(0.5f);
    EXPECT_FALSE(counter.isHopping());
    EXPECT_EQ(Shown(counter.coinText.get()), "25");
}

TEST_F(ShopTest, TheCoinShopGivesOneHintPerCompletedVideo) {
    // The argument is the gap to 2, not the wanted total: a total of 5 would pass -3.
    PrefInfo::SetHint(2 - PrefInfo::TotalHint());
    StartMainScene();
    CoinShopPanel& coinShop = *CoinShopPanel::Instance;
    coinShop.SetUp();
    Frames(2);
    ASSERT_TRUE(IsOpen<CoinShopPanel>());
    EXPECT_EQ(Shown(coinShop.totalHint.get()), "x2");
    eng::Button& watch = Named(coinShop.gameObject(), "Box/WatchVideo");

    watch.Press();
    AnswerVideo(false);
    EXPECT_EQ(PrefInfo::TotalHint(), 2);
    EXPECT_FALSE(IsOpen<pondra::MessagePanel>());

    watch.Press();
    AnswerVideo(true);
    EXPECT_EQ(PrefInfo::TotalHint(), 3);
    EXPECT_EQ(Shown(coinShop.totalHint.get()), "x3") << "the shop's own label follows";
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_EQ(Shown(pondra::MessagePanel::Instance->messageText.get()), "You got 1 hint!");
    EXPECT_TRUE(Logged("REWARDAD_SHOP"));
    // With no request left pending, AnswerRewarded returns false, and the total below stays at 3.
    EXPECT_FALSE(ads->AnswerRewarded(true)) << "one video, one hint";
    EXPECT_EQ(PrefInfo::TotalHint(), 3);
}

TEST_F(ShopTest, TheCoinShopReplacesTheSkinShopAndClosesToTheHomeScreen) {
    StartMainScene();
    OpenShop();
    CoinShopPanel::Instance->SetUp();
    Frames(2);
    EXPECT_FALSE(IsOpen<ShopPanel>());
    EXPECT_TRUE(IsOpen<CoinShopPanel>());
    Named(CoinShopPanel::Instance->gameObject(), "Box/Close").Press();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen<CoinShopPanel>());
    EXPECT_TRUE(pondra::Home::Instance->isActive());
}

TEST_F(ShopTest, TheCoinShopSellsTheFiveProducts) {
    StartMainScene();
    std::vector<std::string> products;
    // A std::function, because the lambda calls itself by name to go down through the children; it
    // captures by reference, so `walk` must outlive the calls.
    std::function<void(eng::Transform&)> walk = [&](eng::Transform& t) {
        if (auto* b = t.gameObject().GetComponent<pondra::ShopCoinButton>())
            products.push_back(b->productId);
        for (eng::Transform* child : t.children()) walk(*child);
    };
    walk(CoinShopPanel::Instance->transform());
    // Sorting makes the layout order irrelevant, while the exact comparison still catches a
    // missing, extra or repeated product.
    std::sort(products.begin(), products.end());
    EXPECT_EQ(products, (std::vector<std::string>{"pondra_hint_pack1", "pondra_hint_pack2",
                                                  "pondra_hint_pack3", "pondra_hint_pack4",
                                                  "pondra_remove_ads"}));
}

}  // namespace
