// The level-selection swipe.
#include "game/ui/select_level/swift_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/ui/panel/panel_manager.h"
#include "game/ui/select_level/select_level_panel.h"

namespace pondra {

void SwiftController::Reflect(eng::TypeBuilder<SwiftController>& t) {
    t.Method("Clear", &SwiftController::Clear);
}

void SwiftController::Clear() {
    isClick = false;
    prevPos = 0.0f;
    offsetX = 0.0f;
}

void SwiftController::OnPress(float worldX) {
    prevPos = worldX;
    isClick = true;
}

void SwiftController::OnRelease(float worldX) {
    if (!isClick) return;
    offsetX = worldX - prevPos;
    isClick = false;
    SelectLevelPanel* panel = SelectLevelPanel::Instance.get();
    if (!panel) return;
    if (offsetX > kSwipeDistance)
        panel->Previous();
    else if (offsetX < -kSwipeDistance)
        panel->Next();
}

void SwiftController::Update() {
    // The pointer is read here rather than through the interface events, so a swipe that
    // begins on a level button still turns the page (the button itself does not click after
    // a drag). A message or lock screen over the pages keeps them still.
    if (PanelManager::IsAnyOpen({"MessagePanel", "LockPanel"})) {
        isClick = false;
        return;
    }
    const eng::Input& input = eng::Input::Of(world());
    if (input.GetMouseButtonDown(0)) OnPress(input.MouseWorldPosition().x);
    if (input.GetMouseButtonUp(0)) OnRelease(input.MouseWorldPosition().x);
}

}  // namespace pondra
