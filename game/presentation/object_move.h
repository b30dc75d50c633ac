// A background cloud's drift: across the screen toward the far side, then back to the pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"

namespace pondra {

class ObjectMove : public eng::Component {
  public:
    /// The world x a drift ends at, times the direction.
    static constexpr float kDriftEndX = 10.0f;
    static constexpr float kMinDriftSeconds = 15.0f;
    static constexpr float kMaxDriftSeconds = 20.0f;

    /// +1 drifts right, −1 left; chosen again on each enable.
    float direction = 1.0f;
    float timeMove = 0.0f;

    /// The x scale sign that faces the drift (the pictures face left).
    float Facing() const { return -direction; }

    static void Reflect(eng::TypeBuilder<ObjectMove>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Tween drift_;
};

}  // namespace pondra
