// Digging levels: MapDig makes its destructible sprite the one the level's stamp tool digs, so
// the finger cuts the ground and nothing else; EnengryObj marks the energy pieces a dig frees
// (level scripts look for it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class MapDig : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<MapDig>&) {}

  protected:
    void Start() override;
};

class EnengryObj : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<EnengryObj>&) {}
};

}  // namespace pondra
