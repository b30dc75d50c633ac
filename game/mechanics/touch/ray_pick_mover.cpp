// The press-and-move common form.
#include "game/mechanics/touch/ray_pick_mover.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

bool RayPickMover::LevelFinished() const {
    LevelMap* root = Map();
    return root && root->isFinished;
}

void RayPickMover::Update() {
    if (LevelFinished() || IgnoresFrame()) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    // Only a new press asks the whole input gate; a piece already in hand is always let go,
    // so it cannot stay stuck to a finger that left for the interface.
    if (input.GetMouseButtonDown(0) && !isDragging && TakesPress()) {
        if (eng::GameObject* hit = TouchHandler::PickAt(world(), touch, lay))
            OnPressHit(*hit, touch);
        else
            OnPressMiss();
    }
    if (input.GetMouseButtonUp(0) && isDragging) OnRelease();
    if (isDragging) {
        if (eng::GameObject* piece = trans.get())
            piece->transform().SetPosition(HeldPosition(touch));
        else
            isDragging = false;  // the piece was destroyed in the finger
    }
}

void RayPickMover::PickUp(eng::GameObject& piece, eng::Vec2 touch) {
    trans = &piece;
    isDragging = true;
    eng::Vec3 position = piece.transform().position();
    startZ = position.z;
    mousePos = touch;
    offSet = position.xy() - touch;
}

void RayPickMover::LetGo() {
    isDragging = false;
    if (eng::GameObject* piece = trans.get()) {
        eng::Vec3 position = piece->transform().position();
        piece->transform().SetPosition({position.xy(), startZ});
    }
}

void RayPickMover::FinishOnce() {
    if (finishing_) return;
    finishing_ = true;
    IGame::OnFinish();
    onWin.Invoke();
}

void RayPickMover::OnRelease() {
    endDragAction.Invoke();
    LetGo();
}

}  // namespace pondra
