// The base of level pieces that a level script moves by hand: an id to match against a slot,
// and empty drag hooks that each piece kind fills in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class DragableObject : public eng::Component {
  public:
    int id = 0;
    /// Taken out of play: presses on it are ignored.
    bool isDeactive = false;
    /// Lies on a slot.
    bool isSet = false;
    /// Gliding on its own (to a slot or back to its start).
    bool isAutoMoving = false;

    // Overridable steps, in this order.
    virtual void Dragging() {}
    virtual void EndDrag() {}
    virtual void ActionOnContact() {}

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("DragableObject");
        t.Field("id", &DragableObject::id)
            .Field("isDeactive", &DragableObject::isDeactive)
            .Field("isSet", &DragableObject::isSet)
            .Field("isAutoMoving", &DragableObject::isAutoMoving)
            .Method("Dragging", &DragableObject::Dragging)
            .Method("EndDrag", &DragableObject::EndDrag)
            .Method("ActionOnContact", &DragableObject::ActionOnContact);
    }
};

}  // namespace pondra
