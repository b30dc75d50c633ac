// A zone that sets the rotation of what enters it: a collider tagged `tag` is turned to
// `targetRotate` (Euler angles in radians; only z matters in the plane) and its body stops
// turning.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

class TriggerRotate : public eng::Component {
  public:
    std::string tag;
    eng::Vec3 targetRotate{};
    float timeRotate = 0.0f;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<TriggerRotate>& t);
};

}  // namespace pondra
