// A purchase button of the coin shop: one store product (remove ads, a hint pack) with its
// price. The store itself and the grant of a bought product live in the purchase layer.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

namespace pondra {

class ShopCoinButton : public eng::Component {
  public:
    /// "pondra_remove_ads", "pondra_hint_pack1" ... "pondra_hint_pack4".
    std::string productId;
    /// The price to show until the store reports its own.
    std::string price;
    eng::Ref<eng::Text> priceText;

    void PlaySound();
    /// Click sound, then the purchase of `productId`.
    void Buy();

    static void Reflect(eng::TypeBuilder<ShopCoinButton>& t);

  protected:
    void OnEnable() override;
};

/// Hands one product purchase to the purchase layer; false when there is none to take it.
bool RequestPurchase(const std::string& productId);

}  // namespace pondra
