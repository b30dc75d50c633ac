// A button: runs its onClick actions (wired in templates) and listeners (added from code)
// when a press is released over it, and only while it is interactable.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  public:
    CallbackList onClick;

    static void Reflect(TypeBuilder<Button>& t);

    /// What a click does; also callable from callback lists and tests.
    void Press();
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace eng
