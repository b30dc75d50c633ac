// Opens one of the services' overlays as soon as the game is up, so it can be looked at
// (pondra --show-service interstitial|rewarded|banner|consent|purchase:<product>|restore).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class ServicePreview : public eng::Component {
  public:
    std::string what;

    /// The names --show-service accepts.
    static bool IsKnown(const std::string& what);

    static void Reflect(eng::TypeBuilder<ServicePreview>& t);

  protected:
    void Update() override;

  private:
    bool consentCleared_ = false;
};

}  // namespace pondra
