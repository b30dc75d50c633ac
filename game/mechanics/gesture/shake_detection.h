// Shake the phone: a strong swing of the device's sideways acceleration that reverses
// direction runs the action, once. F10 shakes too, for trying a level at the desk.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class ShakeDetection : public eng::Component {
  public:
    /// Listening; cleared once the action has run.
    bool isActive = true;
    eng::CallbackList action;
    /// Change of the sideways acceleration since the last frame (g).
    float force = 0.0f;
    /// The last frame's sideways acceleration.
    float lastDir = 0.0f;
    /// Direction of the last gentle reading: -1, 0 (none yet) or 1.
    int lastPeak = 0;
    float minForceToAction = 0.2f;

    /// Reads this frame's acceleration: true for a strong swing against the remembered side.
    bool DetectShake();
    /// The same step on a given sideways acceleration.
    bool DetectShake(float x);

    static void Reflect(eng::TypeBuilder<ShakeDetection>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
