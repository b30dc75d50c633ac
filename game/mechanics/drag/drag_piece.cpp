// The shared drag state of placement pieces.
#include "game/mechanics/drag/drag_piece.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Keeps the sorting order and drop steps that placement pieces share. ReadStart has to run first,
// because Lift and EndDrag both work from the order it records. EndDrag2 is a separate step that
// starts the derived class's AfterDrop sequence.
eng::SpriteRenderer* DragPiece::Renderer() const {
    if (eng::SpriteRenderer* linked = sr.get()) return linked;
    return GetComponent<eng::SpriteRenderer>();
}

void DragPiece::ReadStart() {
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* r = Renderer()) startLayer = r->sortingOrder;
    startPoint = transform().position();
}

void DragPiece::Lift() {
    // Counted from the recorded order, not the current one, so repeated lifts do not add up.
    if (eng::SpriteRenderer* r = Renderer()) r->sortingOrder = startLayer + 1;
}

void DragPiece::EndDrag2() {
    if (!notAutoMove) StartSequence(AfterDrop());
}

void DragPiece::EndDrag() {
    // With a startLayer of 5, a held piece has 6 and gets 5 here, or 4 with isSetLayer.
    if (eng::SpriteRenderer* r = Renderer())
        r->sortingOrder = isSetLayer ? startLayer - 1 : startLayer;
}

void DragPiece::FadeColor(float seconds) {
    if (eng::SpriteRenderer* r = Renderer()) eng::Tweens(world()).ColorTo(*r, toCl, seconds);
}

void DragPiece::TurnOffAnim(eng::Animator* a) {
    if (!a) return;
    a->SetEnabled(false);
    a->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace pondra
