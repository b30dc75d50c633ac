// The swipe.
#include "game/mechanics/gesture/swipe_to_action.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Measures a drag in world units from the point of the press and runs an action once it goes far
// enough in the chosen direction. OnMouseDown opens the drag, Update measures it each frame until
// release, and OnAction, which can also be called by name, guards against a second run.
void SwipeToAction::Reflect(eng::TypeBuilder<SwipeToAction>& t) {
    t.Field("isActived", &SwipeToAction::isActived)
        .Field("swipeDirection", &SwipeToAction::swipeDirection)
        .Field("offset", &SwipeToAction::offset)
        .Field("action", &SwipeToAction::action)
        .Method("OnAction", &SwipeToAction::OnAction);
}

float SwipeToAction::TravelAlong(SwipeDirection direction, eng::Vec2 travel) {
    switch (direction) {
        case SwipeDirection::SwipeRight:
            // Only one axis counts, so a slanted drag passes too. For SwipeLeft, a travel of
            // (-0.6, 0.3) gives 0.6, which exceeds an offset of 0.5.
            return travel.x > 0.0f ? travel.x : 0.0f;
        case SwipeDirection::SwipeLeft:
            return travel.x < 0.0f ? -travel.x : 0.0f;
        case SwipeDirection::SwipeUp:
            return travel.y > 0.0f ? travel.y : 0.0f;
        case SwipeDirection::SwipeDown:
            return travel.y < 0.0f ? -travel.y : 0.0f;
    }
    return 0.0f;
}

void SwipeToAction::OnMouseDown() {
    if (isMouseDown || isActived || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    isMouseDown = true;
    mouseDownPos = eng::Input::Of(world()).MouseWorldPosition();
}

void SwipeToAction::Update() {
    if (!isMouseDown) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 travel = input.MouseWorldPosition() - mouseDownPos;
    distance = travel.x;
    distance2 = travel.y;
    // Tested before the release check, so travel made in the very frame the finger lifts still
    // counts.
    if (TravelAlong(swipeDirection, travel) > offset) OnAction();
    if (!input.GetMouseButton(0)) isMouseDown = false;
}

void SwipeToAction::OnAction() {
    if (isActived) return;
    // Set before the action runs, so a handler that calls OnAction again returns at once.
    isActived = true;
    action.Invoke();
}

}  // namespace pondra
