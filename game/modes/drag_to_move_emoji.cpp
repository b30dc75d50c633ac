// Row sorting's finger: press, follow and release of the current piece.
#include "game/modes/drag_to_move_emoji.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/modes/emoji_obj.h"

namespace pondra {

// Moves the first piece of dragObjs with the finger. Update hands press, hold and release, in that
// order, to Press, Follow and Release, which share isDragging, dragTrans and offSet. Release ends
// the hold but leaves the list alone; ResetDrag takes a piece off it, and Check then shows the new
// first piece or finishes the level. ResetDrag has to come before Check, or the piece just placed
// would still count as the current one.
void DragToMoveEmoji::Reflect(eng::TypeBuilder<DragToMoveEmoji>& t) {
    using Self = DragToMoveEmoji;
    IGame::Reflect(t);
    t.Field("isDragging", &Self::isDragging)
        .Field("dragTrans", &Self::dragTrans)
        .Field("dragObjs", &Self::dragObjs)
        .Field("dir", &Self::dir)
        .Field("offSet", &Self::offSet)
        .Field("isActive", &Self::isActive)
        .Field("lay", &Self::lay)
        .Method("Check", &Self::Check)
        .Method("SetActive", &Self::SetActive)
        .Method("ResetDrag", &Self::ResetDrag)
        .Method("EndDrag", &Self::EndDrag);
}

void DragToMoveEmoji::Awake() {
    Instance = this;
}

void DragToMoveEmoji::Start() {
    // Set again after Awake, so with two instances the one that starts last is the one others
    // find.
    Instance = this;
    // Replaces whatever value the registered field held before.
    lay = world().layers().GetMask({"IsSet"});
}

eng::GameObject* DragToMoveEmoji::CurrentPiece() const {
    return dragObjs.empty() ? nullptr : dragObjs.front().get();
}

// A missing game controller or level root blocks nothing; only one that exists can refuse input.
bool DragToMoveEmoji::TakesInput() const {
    if (!isActive || dragObjs.empty()) return false;
    GameController* game = GameController::Instance.get();
    if (game && !game->canTap) return false;
    LevelMap* root = Map();
    return !(root && root->isFinished);
}

void DragToMoveEmoji::Update() {
    if (!TakesInput()) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0)) Press(touch);
    // Also runs in the frame of the press. With a factor of 1, touch plus offSet is then the
    // piece's own x and y, so it does not jump.
    if (isDragging && input.GetMouseButton(0)) Follow(touch);
    if (input.GetMouseButtonUp(0)) Release();
}

void DragToMoveEmoji::Press(eng::Vec2 touch) {
    if (eng::Physics2D::Raycast(world(), touch, {0.0f, 0.0f}, kPressRayLength, lay)) return;
    if (Controller* controller = Controller::Instance.get())
        if (controller->IsPointerOverUIObject()) return;
    // The current piece is taken wherever the touch is: the player never has to aim.
    eng::GameObject* piece = CurrentPiece();
    if (!piece) return;
    eng::Vec3 at = piece->transform().position();
    offSet = {at.x - touch.x, at.y - touch.y};
    isDragging = true;
    dragTrans = piece;
    if (EmojiObj* emoji = piece->GetComponent<EmojiObj>()) emoji->Dragging();
}

void DragToMoveEmoji::Follow(eng::Vec2 touch) {
    eng::GameObject* piece = dragTrans.get();
    if (!piece) return;
    eng::Vec3 now = piece->transform().position();
    auto axis = [](float factor, float current, float target) {
        // With current 2 and target 5, a factor of 1 drops the current value and gives 0 + 5 = 5,
        // while a factor of 0 keeps it and gives 2 + 0 = 2.
        float base = factor == 1.0f ? 0.0f : current;
        return base + target * factor;
    };
    piece->transform().SetPosition(
        {axis(dir.x, now.x, touch.x + offSet.x), axis(dir.y, now.y, touch.y + offSet.y), 0.0f});
}

void DragToMoveEmoji::Release() {
    // Remembered because the flag is cleared on every release, even when no piece was taken by the
    // press.
    const bool wasDragging = isDragging;
    isDragging = false;
    eng::GameObject* piece = dragTrans.get();
    if (!wasDragging || !piece) return;
    StartSequence(NudgeAfterFrame(piece));
    if (EmojiObj* emoji = piece->GetComponent<EmojiObj>()) emoji->EndDrag2();
}

// Takes a Ref, looked up again after the wait, because the piece may be gone by the end of the
// frame.
eng::Sequence DragToMoveEmoji::NudgeAfterFrame(eng::Ref<eng::GameObject> piece) {
    co_await eng::EndOfFrame();
    // A small step in depth makes the rows look at the resting piece once more.
    if (eng::GameObject* p = piece.get()) p->transform().Translate({0.0f, 0.0f, 0.001f});
}

void DragToMoveEmoji::Check() {
    if (dragObjs.empty()) {
        OnFinish();
        return;
    }
    if (eng::GameObject* next = CurrentPiece()) next->SetActive(true);
}

void DragToMoveEmoji::SetActive(bool active) {
    isActive = active;
}

// Ends the current hold whichever piece is passed, not only when it is the held one.
void DragToMoveEmoji::ResetDrag(eng::GameObject* piece) {
    EndDrag();
    std::erase_if(dragObjs,
                  [piece](const eng::Ref<eng::GameObject>& p) { return p.get() == piece; });
}

// With the flag cleared, lifting the finger later finds no drag in Release, so the piece gets
// neither the nudge nor EndDrag2.
void DragToMoveEmoji::EndDrag() {
    isDragging = false;
    dragTrans.Reset();
}

}  // namespace pondra
