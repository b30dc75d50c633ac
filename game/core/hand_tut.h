// The pointing hand tutorials move around: one per scene, hidden until asked for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class HandTut : public eng::Component {
  public:
    static inline eng::Ref<HandTut> Instance;

    /// Moves to the local position `pos` and shows itself.
    void SetUp(eng::Vec3 pos);
    void Hide();

    static void Reflect(eng::TypeBuilder<HandTut>& t);

  protected:
    void Start() override;
};

}  // namespace pondra
