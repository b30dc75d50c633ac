// The placeholder where the banner advert sits; it steps aside for players without adverts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class AdPanel : public eng::Component {
  public:
    static inline eng::Ref<AdPanel> Instance;

    static void Reflect(eng::TypeBuilder<AdPanel>&) {}

  protected:
    /// Publishes the instance and hides the placeholder when advertising is off.
    void Start() override;
};

}  // namespace pondra
