// A slot of a touch-drag level: judges the piece lying in it by id. The level fills it; with
// `isFillOnContact` the slot fills itself with the piece resting over it.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/drag/dragable_inf.h"

namespace pondra {

class CheckPointInf : public eng::Component {
  public:
    int id = 0;
    eng::Ref<eng::GameObject> trans;
    bool isFilled = false;
    bool isLose = false;
    /// The piece in the slot.
    eng::Ref<DragableInf> dObj;
    eng::CallbackList onAction;
    /// The verdict of Check.
    eng::CallbackList onWin;
    eng::CallbackList onLose;
    /// The slot takes the first piece that comes over it while empty and makes itself that
    /// piece's target point; the piece's target goes back to its start when it leaves.
    bool isFillOnContact = false;

    /// True when the piece in it has the slot's id.
    bool Check();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<CheckPointInf>& t);
};

}  // namespace pondra
