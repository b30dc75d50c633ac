// Tints another object to an authored colour when asked.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class ChangeColor : public eng::Component {
  public:
    static constexpr float kSeconds = 0.5f;

    eng::Ref<eng::GameObject> target;
    eng::Color targetColor = eng::Color::White();

    /// Tweens the target's colour to targetColor over 0.5 s.
    void Change();

    static void Reflect(eng::TypeBuilder<ChangeColor>& t);
};

}  // namespace pondra
