// A button that forgives a shaky finger but not a drag: a release counts as a click only
// when the pointer stayed within `minDis` world units of where it was pressed.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace pondra {

class Lv32FakeBtn : public eng::Component {
  public:
    float minDis = 0.2f;
    /// A press is under way and has not strayed too far yet.
    bool isClick = false;
    /// Where the press began, in world units.
    eng::Vec2 pressPosition{0.0f, 0.0f};
    eng::CallbackList actionOnClick;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Reflect(eng::TypeBuilder<Lv32FakeBtn>& t);

  private:
    /// Cancels the click once the pointer is farther than `minDis` from the press.
    void CheckDistance();
};

}  // namespace pondra
