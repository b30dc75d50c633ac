// The swipe detector of level selection: a press and release more than 0.8 world units
// apart sideways turns the page (right to left: next page).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class SwiftController : public eng::Component {
  public:
    /// World units a swipe must exceed.
    static constexpr float kSwipeDistance = 0.8f;

    bool isClick = false;
    /// World x where the press began.
    float prevPos = 0.0f;
    /// The last horizontal movement.
    float offsetX = 0.0f;

    /// A press at world x `worldX`.
    void OnPress(float worldX);
    /// A release at world x `worldX`: pages when the press moved far enough.
    void OnRelease(float worldX);
    void Clear();

    static void Reflect(eng::TypeBuilder<SwiftController>& t);

  protected:
    void Update() override;
    void OnDisable() override { Clear(); }
};

}  // namespace pondra
