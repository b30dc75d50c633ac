// One tile of the skin shop: an item's picture, name and price (or its video progress), how
// it stands (locked, owned, worn) and whether it is the selected tile.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/shop/item_list.h"

namespace pondra {

class ShopPanel;

class ShopButton : public eng::Component {
  public:
    int id = 0;
    int type = 0;
    int totalAds = 0;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> priceText;
    /// The tile's background (normal or selected look).
    eng::Ref<eng::Image> panelImg;
    eng::Ref<eng::Image> iconImg;
    /// The price bar (locked, owned or worn look).
    eng::Ref<eng::Image> buttonSprite;
    eng::SpritePtr lockSprite;
    eng::SpritePtr unlockSprite;
    eng::SpritePtr currentSprite;
    eng::SpritePtr normalBtnSprite;
    eng::SpritePtr selectedBtnSprite;
    bool isUnlocked = false;
    bool isConsume = false;
    bool isAds = false;
    Item item;
    /// The shop the tile belongs to (the published one when empty).
    eng::Ref<ShopPanel> shop;

    void SetUp(int id, int type, const Item& item);
    /// What a tap on the tile does: a product is bought in the store, a locked video item
    /// asks for a video, anything else goes through OnClickBuyBtn.
    void OnClick();
    void OnClickBuyBtn();
    void OnClickSkinAds();
    void OnRewardSkinAds();
    void OnSelected();
    /// Selected or normal tile look.
    void SetSelectedLook(bool selected);
    bool isSelected() const { return selected_; }
    /// Videos watched toward this item.
    int AdsWatched() const;

    static void Reflect(eng::TypeBuilder<ShopButton>& t);

  private:
    ShopPanel* Shop() const;
    void Refresh();
    /// Owned: it becomes the worn one of its type and the selected tile.
    void Wear();
    bool selected_ = false;
};

}  // namespace pondra
