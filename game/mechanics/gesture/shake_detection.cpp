// The shake.
#include "game/mechanics/gesture/shake_detection.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

void ShakeDetection::Reflect(eng::TypeBuilder<ShakeDetection>& t) {
    t.Field("isActive", &ShakeDetection::isActive)
        .Field("action", &ShakeDetection::action)
        .Field("minForceToAction", &ShakeDetection::minForceToAction);
}

bool ShakeDetection::DetectShake() {
    return DetectShake(eng::Input::Of(world()).acceleration().x);
}

bool ShakeDetection::DetectShake(float x) {
    force = std::fabs(x - lastDir);
    lastDir = x;
    int side = x >= 0.0f ? 1 : -1;
    if (force < minForceToAction) {
        lastPeak = side;
        return false;
    }
    return side != lastPeak;
}

void ShakeDetection::Update() {
    if (!isActive) return;
    // Read every frame, so a swing is measured against the last frame even while the level
    // is not listening.
    bool shaken = DetectShake() || eng::Input::Of(world()).GetKeyDown("F10");
    if (!shaken || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    isActive = false;
    action.Invoke();
}

}  // namespace pondra
