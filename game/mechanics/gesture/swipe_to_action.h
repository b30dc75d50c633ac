// Swipe to act: a drag that starts on the object's collider and travels more than `offset`
// world units in the set direction runs the action, once. Travel the other way never counts.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace pondra {

enum class SwipeDirection { SwipeRight = 0, SwipeLeft = 1, SwipeUp = 2, SwipeDown = 3 };

}  // namespace pondra

ENG_ENUM_NAMES(pondra::SwipeDirection, "SwipeRight", "SwipeLeft", "SwipeUp", "SwipeDown");

namespace pondra {

class SwipeToAction : public eng::Component {
  public:
    /// The action has run.
    bool isActived = false;
    bool isMouseDown = false;
    /// Travel since the press along x and along y (world units).
    float distance = 0.0f;
    float distance2 = 0.0f;
    SwipeDirection swipeDirection = SwipeDirection::SwipeRight;
    eng::Vec2 mouseDownPos{};
    float offset = 0.5f;
    eng::CallbackList action;

    /// Runs the action unless it has run.
    void OnAction();

    void OnMouseDown() override;

    /// The travel that counts for `direction` (0 when it goes the other way).
    static float TravelAlong(SwipeDirection direction, eng::Vec2 travel);

    static void Reflect(eng::TypeBuilder<SwipeToAction>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
