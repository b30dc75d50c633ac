// The listener on the shop screens' purchase buttons: it forwards the store's answers to
// the service hub, runs a restore and opens links.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class MasterControlListenner : public eng::Component {
  public:
    /// A completed purchase: the hub grants it.
    void OnPurchased(const std::string& productId);
    /// Only logged, except the already-owned remove-ads, which the purchaser grants again.
    void OnFailedToPurchase(const std::string& productId, const std::string& reason);
    void Restore();
    void OpenURL(const std::string& link);

    static void Reflect(eng::TypeBuilder<MasterControlListenner>& t);
};

}  // namespace pondra
