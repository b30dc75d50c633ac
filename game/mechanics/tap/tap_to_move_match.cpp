// Match pieces to slots by press-and-move.
#include "game/mechanics/tap/tap_to_move_match.h"

#include "engine/core/game_object.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Lifts match pieces, remembers the last one picked, and judges the slots on request. A press
// sends the earlier piece home when it lands elsewhere, and a release ends the drag and nudges the
// listed pieces. CheckMatch and Check then run filled slots through Judge, which tells both slot
// and piece the result.
void TapToMoveMatch::Reflect(eng::TypeBuilder<TapToMoveMatch>& t) {
    RayPickMover::Reflect(t);
    t.Field("offsetY", &TapToMoveMatch::offsetY)
        .Field("listChecks", &TapToMoveMatch::listChecks)
        .Field("listDrags", &TapToMoveMatch::listDrags)
        .Field("numberCheckDrag", &TapToMoveMatch::numberCheckDrag)
        .Method("CheckMatch", &TapToMoveMatch::CheckMatch)
        .Method("Check", &TapToMoveMatch::Check);
}

void TapToMoveMatch::Start() {
    Instance = this;
}

// The reference holds a plain component, so the interface is recovered by a cast that gives null
// when d is empty or its component is no match piece.
IMatchPiece* TapToMoveMatch::Piece() const {
    return dynamic_cast<IMatchPiece*>(d.get());
}

void TapToMoveMatch::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    // Pressing the same object again skips this, so a piece can be picked up from where it lies.
    if (trans && trans.get() != &hit)
        if (IMatchPiece* earlier = Piece()) earlier->MoveToStart();
    trans = &hit;
    IMatchPiece* piece = TouchHandler::FindOn<IMatchPiece>(&hit);
    // A hit without a match piece leaves d empty, so the next press has nothing to send home.
    d = dynamic_cast<eng::Component*>(piece);
    if (!piece || piece->IsMatchTrue()) return;
    piece->Dragging();
    PickUp(hit, touch);
}

void TapToMoveMatch::OnPressMiss() {
    if (!trans) return;
    if (IMatchPiece* earlier = Piece()) earlier->MoveToStart();
    // Cleared so that a second press on nothing does not send the same piece home again.
    trans.Reset();
}

void TapToMoveMatch::OnRelease() {
    endDragAction.Invoke();
    isDragging = false;
    if (IMatchPiece* piece = Piece()) piece->EndDrag();
    LetGo();
    for (const auto& piece : listDrags)
        if (eng::GameObject* object = piece.get()) {
            eng::Vec3 position = object->transform().position();
            object->transform().SetPosition({position.xy(), position.z + kOverlapNudge});
        }
}

eng::Vec3 TapToMoveMatch::HeldPosition(eng::Vec2 touch) const {
    return {touch + offSet + eng::Vec2{0.0f, offsetY}, 0.0f};
}

bool TapToMoveMatch::Judge(IMatchSlot& slot) {
    // Read before the slot is asked, so the verdict still reaches the piece if the slot's own
    // calls change what it holds.
    IMatchPiece* piece = slot.MatchPiece();
    if (slot.Check()) {
        if (piece) piece->OnTrue();
        return true;
    }
    slot.DelayRemoveDragObj(kWrongPieceDelay);
    if (piece) piece->OnFalse();
    return false;
}

void TapToMoveMatch::CheckMatch() {
    // Slots are judged once enough pieces lie in slots: with one piece needed (the usual
    // case) as soon as any piece is set.
    int placed = 0;
    for (const auto& object : listDrags)
        if (IMatchPiece* piece = TouchHandler::FindOn<IMatchPiece>(object.get()))
            if (piece->IsMatchSet()) ++placed;
    // With numberCheckDrag at 2, one placed piece stops here; two placed with one right gives
    // right = 1, so no win, and the wrong one is due to leave after 0.4 seconds.
    if (placed < numberCheckDrag) return;
    int right = 0;
    for (const auto& object : listChecks) {
        IMatchSlot* slot = TouchHandler::FindOn<IMatchSlot>(object.get());
        if (slot && slot->IsMatchFilled() && Judge(*slot)) ++right;
    }
    if (right == numberCheckDrag) OnFinish();
}

void TapToMoveMatch::Check() {
    std::vector<IMatchSlot*> slots;
    // Collects first and judges later, so a single empty slot ends the call before any piece hears
    // a verdict.
    for (const auto& object : listChecks) {
        IMatchSlot* slot = TouchHandler::FindOn<IMatchSlot>(object.get());
        if (!slot || !slot->IsMatchFilled()) return;
        slots.push_back(slot);
    }
    bool allRight = true;
    for (IMatchSlot* slot : slots) allRight = Judge(*slot) && allRight;  // every slot, always
    if (!allRight) return;
    onWin.Invoke();
    OnFinish();
}

void TapToMoveMatch::OnFinish() {
    IGame::OnFinish();
    onWin.Invoke();
}

}  // namespace pondra
