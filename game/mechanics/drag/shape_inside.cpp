// The movable shape.
#include "game/mechanics/drag/shape_inside.h"

#include "engine/core/game_object.h"

namespace pondra {

// Draws a shape one sorting order higher while it is held and puts it back on release. Start
// records the resting order, which Dragging and EndDrag both rely on, so it has to run before
// them.
void ShapeInside::Reflect(eng::TypeBuilder<ShapeInside>& t) {
    t.Field("id", &ShapeInside::id)
        .Field("isDeactive", &ShapeInside::isDeactive)
        .Field("timeToMove", &ShapeInside::timeToMove)
        .Field("sr", &ShapeInside::sr)
        .Method("Dragging", &ShapeInside::Dragging)
        .Method("EndDrag", &ShapeInside::EndDrag);
}

eng::SpriteRenderer* ShapeInside::Renderer() const {
    if (eng::SpriteRenderer* linked = sr.get()) return linked;
    return GetComponent<eng::SpriteRenderer>();
}

void ShapeInside::Start() {
    startPoint = transform().position();
    to = startPoint;
    if (eng::SpriteRenderer* r = Renderer()) startLayer = r->sortingOrder;
}

void ShapeInside::Dragging() {
    // Counted from startLayer, not from the current order, so repeated calls do not climb: 5 gives
    // 6 each time.
    if (eng::SpriteRenderer* r = Renderer()) r->sortingOrder = startLayer + 1;
}

void ShapeInside::EndDrag() {
    if (eng::SpriteRenderer* r = Renderer()) r->sortingOrder = startLayer;
}

}  // namespace pondra
