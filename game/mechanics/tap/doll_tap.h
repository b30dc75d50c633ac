// Open the nesting doll: each tap hides the shown doll and shows the next one inside; the
// last one cannot be tapped, and wins the level when it is the right one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/base_level.h"

namespace pondra {

class DollTap : public eng::Component {
  public:
    static constexpr float kTapTime = 0.25f;

    /// The level script that wins.
    eng::Ref<BaseLevel> control;
    /// The dolls in the order they appear.
    std::vector<eng::Ref<eng::GameObject>> showList;
    /// The doll shown now.
    int currentId = 0;
    /// Reaching the last doll wins the level.
    bool isTrue = false;
    bool canTap = true;
    /// It is food: a bite sound, not a drop.
    bool isCheesee = false;

    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<DollTap>& t);
};

}  // namespace pondra
