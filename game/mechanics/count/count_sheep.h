// A marker of the sheep-counting levels: it has no behaviour of its own, the level reads it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class CountSheep : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<CountSheep>&) {}
};

}  // namespace pondra
