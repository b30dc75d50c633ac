// The finger on a dial.
#include "game/mechanics/gesture/dial.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Follows the pointer on a dial from grab to release and supplies angle helpers in degrees.
// OnMouseDown starts the hold; an object without a collider is instead grabbed in Update by a
// press anywhere off the interface. While held, Update passes the pointer position to Turn.
float AngleAround(eng::Vec2 centre, eng::Vec2 point) {
    eng::Vec2 d = point - centre;
    return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

float PositiveAngle(float degrees) {
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

void Dial::OnMouseDown() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    held_ = true;
    Grab(eng::Input::Of(world()).MouseWorldPosition());
}

void Dial::Update() {
    if (!rot || !LevelTakesInput(TouchHandler::LevelOf(*this))) {
        // Closed input drops the hold, so turning again takes a new press.
        held_ = false;
        return;
    }
    const eng::Input& input = eng::Input::Of(world());
    if (!held_ && input.GetMouseButtonDown(0) && !input.IsPointerOverInterface() &&
        !gameObject().GetComponent<eng::Collider2D>()) {
        held_ = true;
        Grab(input.MouseWorldPosition());
    }
    if (!held_) return;
    if (!input.GetMouseButton(0)) {
        held_ = false;
        return;
    }
    Turn(input.MouseWorldPosition());
}

}  // namespace pondra
