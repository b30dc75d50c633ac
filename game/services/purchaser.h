// The in-app purchase side of the service hub. The desktop has no store: it initialises,
// says so, and every purchase stays unavailable.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class MasterControl;

class Purchaser : public eng::Component {
  public:
    static inline eng::Ref<Purchaser> Instance;

    eng::Ref<MasterControl> master;
    bool isInitialized = false;

    void Init();

    static void Reflect(eng::TypeBuilder<Purchaser>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
