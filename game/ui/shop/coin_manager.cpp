// The coin mirror and the inline coin picture of price texts.
#include "game/ui/shop/coin_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/text/inline_sprites.h"
#include "game/core/pref_info.h"
#include "game/ui/shop/coin_panel.h"

namespace pondra {

/// Prices are written "300<sprite=0>": picture 0 is the coin. The game's texts have no other
/// numbered pictures, so the coin manager provides them when nothing else does.
class CoinIconSource final : public eng::IInlineSpriteSource {
  public:
    // The picture is made on the first request for "0" and kept, so later lookups return the same
    // pointer. Any other name gets null.
    eng::SpritePtr FindInlineSprite(std::string_view name) const override {
        if (name != "0") return nullptr;
        if (!coin_) {
            std::string error;
            coin_ = eng::SpriteLibrary::Global().FromJson(eng::Json("emoji:🪙"), &error);
        }
        return coin_;
    }

  private:
    mutable eng::SpritePtr coin_;
};

// The header only forward-declares CoinIconSource, and the unique_ptr member needs the complete
// type to destroy it, so both of these are defined here.
CoinManager::CoinManager() = default;
CoinManager::~CoinManager() = default;

void CoinManager::Reflect(eng::TypeBuilder<CoinManager>& t) {
    t.Field("coinPanels", &CoinManager::coinPanels)
        .Field("gemPanels", &CoinManager::gemPanels)
        .Method("AddCoin", &CoinManager::AddCoin)
        .Method("UpdateCoin", &CoinManager::UpdateCoin);
}

void CoinManager::Awake() {
    Instance = this;
    // A source that is already provided stays in charge. coinIcon_ then remains null, which tells
    // OnDestroy that there is nothing to withdraw.
    if (!world().GetService<eng::IInlineSpriteSource>()) {
        coinIcon_ = std::make_unique<CoinIconSource>();
        world().ProvideService<eng::IInlineSpriteSource>(coinIcon_.get());
    }
}

void CoinManager::Start() {
    currentCoin = PrefInfo::GetCoin();
    currentGem = PrefInfo::GetGem();
    ShowOnLabels();
}

void CoinManager::OnDestroy() {
    if (coinIcon_) world().WithdrawService<eng::IInlineSpriteSource>(coinIcon_.get());
    // If another manager has run Awake since, Instance points to that one and must survive the end
    // of this one.
    if (Instance.get() == this) Instance = nullptr;
}

void CoinManager::FollowStore() {
    int stored = PrefInfo::GetCoin();
    int gems = PrefInfo::GetGem();
    // With both counts unchanged no label is touched, so the call in every LateUpdate costs two
    // reads.
    if (stored == currentCoin && gems == currentGem) return;
    currentCoin = stored;
    currentGem = gems;
    ShowOnLabels();
}

void CoinManager::LateUpdate() {
    FollowStore();
}

void CoinManager::AddCoin(int amount) {
    // The sum must start from the stored count. With a mirror of 100 and 150 in the store,
    // AddCoin(-30) gives 120; without this step it would write 70.
    FollowStore();
    UpdateCoin(currentCoin + amount);
}

void CoinManager::UpdateCoin(int coin) {
    // With 30 coins, AddCoin(-50) asks for -20: that is logged and 0 is shown and stored. Callers
    // that sell something must therefore compare the price with the count first.
    if (coin < 0) {
        eng::LogWarning("coins cannot go below zero (asked for ", coin, ")");
        coin = 0;
    }
    currentCoin = coin;
    ShowOnLabels();
    PrefInfo::SetCoin(currentCoin);
}

void CoinManager::ShowOnLabels() {
    for (const auto& panel : coinPanels)
        if (panel) panel->Show(currentCoin);
    for (const auto& panel : gemPanels)
        if (panel) panel->Show(currentGem);
}

}  // namespace pondra
