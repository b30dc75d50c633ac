// The press-and-place piece.
#include "game/mechanics/tap/tap_object.h"

#include "engine/core/game_object.h"
#include "game/mechanics/tap/tap_to_move_to_point.h"

namespace pondra {

// Switches a piece between three sorting orders: its own, one above while held, one below once
// accepted. Start stores the base order, so lifting, dropping and accepting depend on it having
// run. Acceptance also moves the piece to z 10 and reports to the TapToMoveToPoint instance.
void TapObject::Reflect(eng::TypeBuilder<TapObject>& t) {
    t.Field("id", &TapObject::id)
        .Field("isSet", &TapObject::isSet)
        .Field("sr", &TapObject::sr)
        .Field("actionOnSet", &TapObject::actionOnSet)
        .Method("OnSet", &TapObject::OnSet)
        .Method("OnDrag", &TapObject::OnDrag)
        .Method("OnEndDrag", &TapObject::OnEndDrag);
}

void TapObject::Awake() {
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
}

void TapObject::Start() {
    if (eng::SpriteRenderer* renderer = sr.get()) startLayer = renderer->sortingOrder;
}

void TapObject::SetOrder(int order) {
    if (eng::SpriteRenderer* renderer = sr.get()) renderer->sortingOrder = order;
}

void TapObject::OnDrag() {
    SetOrder(startLayer + 1);
}

void TapObject::OnEndDrag() {
    SetOrder(startLayer);
}

void TapObject::OnSet() {
    SetOrder(startLayer - 1);
    eng::Vec3 position = transform().position();
    transform().SetPosition({position.xy(), 10.0f});
    actionOnSet.Invoke();
    // Reported after actionOnSet, so the last piece's callbacks run before the win it triggers.
    if (TapToMoveToPoint* mover = TapToMoveToPoint::Instance.get()) mover->UpdateState();
}

}  // namespace pondra
