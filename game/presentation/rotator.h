// Spins its object at a steady speed while active.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class Rotator : public eng::Component {
  public:
    /// Degrees per second about x, y and z; a flat scene turns only about z.
    eng::Vec3 speed{};

    static void Reflect(eng::TypeBuilder<Rotator>& t) { t.Field("speed", &Rotator::speed); }

  protected:
    void Update() override;
};

}  // namespace pondra
