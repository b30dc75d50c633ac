// The skin shop: the characters the player can wear, bought with coins, unlocked by videos or
// sold in the store; a preview of the chosen one; coins for a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"
#include "game/ui/shop/item_list.h"

namespace pondra {

class RewardEffect;
class ShopButton;

class ShopPanel : public Panel {
  public:
    static inline eng::Ref<ShopPanel> Instance;

    /// The tiles, reused by each tab; tiles past the tab's list are hidden.
    std::vector<eng::Ref<ShopButton>> buttons;
    eng::Ref<ItemList> itemList;
    /// The preview of the character as it would look.
    eng::Ref<eng::Image> heroAni;
    /// The active tab: 0 skins, 1 coin packs. Set by ActiveTab, not by a template (whose
    /// "type" key names the component).
    int type = 0;
    eng::Ref<ShopButton> currentButton;
    /// Where flying coins start.
    eng::Ref<eng::GameObject> startCoinFly;
    eng::Ref<RewardEffect> rewardEffect;
    eng::Ref<eng::Text> freeCoinText;
    int coinReward = 100;
    /// Tab headers: shown bright for the active tab.
    std::vector<eng::Ref<eng::Image>> tabImages;
    /// The free-coin offer, on the coin tab.
    eng::Ref<eng::GameObject> freeCoinBtn;

    static constexpr int kFlyingCoins = 15;

    void SetUp();
    void ActiveTab(int type);
    /// The preview wears the skin named id + 1.
    void ChangePreview(int id);
    void SetSelected(ShopButton* button);
    void OnClickFreeCoin();
    void OnReward();
    void Close() override;
    void PostInit() override;
    /// The skin the preview wears ("1" is the first).
    const std::string& previewSkin() const { return previewSkin_; }

    static void Reflect(eng::TypeBuilder<ShopPanel>& t);

  private:
    std::string previewSkin_;
};

}  // namespace pondra
