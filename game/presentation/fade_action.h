// A trigger that fades the screen once when the hero walks into it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class FadeAction : public eng::Component {
  public:
    /// The screen fade. The application controller plugs its ActiveFadeUI in here (the
    /// presentation layer does not know the controller); while nothing is plugged in the
    /// trigger still fires once and only the fade is missing.
    static inline std::function<void()> fadeScreen;

    static void Reflect(eng::TypeBuilder<FadeAction>&) {}

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace pondra
