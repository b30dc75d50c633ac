// Slides an object into the centre of its parent over a fixed time, then runs an action.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class MoveToCenter : public eng::Component {
  public:
    /// Seconds of the slide.
    float speed = 0.3f;
    eng::Ref<eng::GameObject> trans;
    bool move = false;
    /// Run when it arrives.
    eng::CallbackList action;

    void MoveMove();
    /// Hides the object's second child (the loose look of an assembled figure).
    void HidePiece();

    static void Reflect(eng::TypeBuilder<MoveToCenter>& t);

  private:
    eng::Sequence Slide();
};

}  // namespace pondra
