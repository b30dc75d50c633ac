// Moves and scales its object to authored targets when asked (from a callback list).
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class ActionMove : public eng::Component {
  public:
    eng::Vec2 targetPos{};
    eng::Vec2 targetScale{1.0f, 1.0f};
    float timeMove = 0.0f;

    /// Scale to (targetScale, 0) and position to targetPos, both over timeMove.
    void Move();

    static void Reflect(eng::TypeBuilder<ActionMove>& t);
};

}  // namespace pondra
