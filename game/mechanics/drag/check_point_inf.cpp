// The judged slot.
#include "game/mechanics/drag/check_point_inf.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

void CheckPointInf::Reflect(eng::TypeBuilder<CheckPointInf>& t) {
    t.Field("id", &CheckPointInf::id)
        .Field("trans", &CheckPointInf::trans)
        .Field("isFilled", &CheckPointInf::isFilled)
        .Field("isLose", &CheckPointInf::isLose)
        .Field("dObj", &CheckPointInf::dObj)
        .Field("onAction", &CheckPointInf::onAction)
        .Field("onWin", &CheckPointInf::onWin)
        .Field("onLose", &CheckPointInf::onLose)
        .Field("isFillOnContact", &CheckPointInf::isFillOnContact)
        .Method("Check", &CheckPointInf::Check);
}

bool CheckPointInf::Check() {
    DragableInf* piece = dObj.get();
    if (piece && piece->id == id) {
        onWin.Invoke();
        return true;
    }
    onLose.Invoke();
    return false;
}

void CheckPointInf::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!isFillOnContact || dObj) return;
    DragableInf* piece = other.gameObject().GetComponent<DragableInf>();
    if (!piece) return;
    dObj = piece;
    isFilled = true;
    eng::Vec3 at = transform().position();
    piece->SetToPoint({at.x, at.y});
}

void CheckPointInf::OnTriggerExit2D(eng::Collider2D& other) {
    if (!isFillOnContact) return;
    DragableInf* piece = other.gameObject().GetComponent<DragableInf>();
    if (!piece || dObj.get() != piece) return;
    dObj.Reset();
    isFilled = false;
    // Slots side by side: the next slot's enter may come before this exit, and it has
    // already claimed the piece. Home only when the piece is still bound for this slot.
    const eng::Vec3 at = transform().position();
    if (piece->toPoint.x == at.x && piece->toPoint.y == at.y)
        piece->SetToPoint({piece->startPoint.x, piece->startPoint.y});
}

}  // namespace pondra
