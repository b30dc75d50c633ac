// The desktop store's confirmation: the product's name and price with Buy and Cancel,
// shown on the services' canvas while the store waits for the player's answer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

namespace pondra {

class LocalPurchaseStore;

class PurchaseDialog : public eng::Component {
  public:
    eng::Ref<eng::GameObject> view;
    eng::Ref<eng::Text> productText;
    eng::Ref<eng::Text> priceText;

    void Buy();
    void Cancel();

    static void Reflect(eng::TypeBuilder<PurchaseDialog>& t);

  protected:
    void LateUpdate() override;

  private:
    LocalPurchaseStore* Store();
};

}  // namespace pondra
