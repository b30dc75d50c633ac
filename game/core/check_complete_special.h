// Wired into a special level's win callbacks: records the special level as passed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class CheckCompleteSpecial : public eng::Component {
  public:
    /// Only in the Special mode: marks the current level passed.
    void OnCompleteSpecialLevel();

    static void Reflect(eng::TypeBuilder<CheckCompleteSpecial>& t);
};

}  // namespace pondra
