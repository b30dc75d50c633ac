// A slot for the press-and-place pieces: the first piece of its id that lies on it while no
// piece is being moved is pulled into place, and then counts as placed.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class TapObject;

class CheckOverLapObj : public eng::Component {
  public:
    /// The piece id it takes.
    int id = 0;
    /// The piece it took.
    eng::Ref<eng::GameObject> trans;
    bool isFilled = false;
    /// Takes nothing while set.
    bool move = false;
    /// The level's tuning of this slot and its own actions (read by its callbacks).
    float offS = 0.1f;
    float speed = 0.05f;
    eng::CallbackList onAction;

    /// Pulls the piece it took into place again.
    void MoveToPoint();

    static void Reflect(eng::TypeBuilder<CheckOverLapObj>& t);
    void OnTriggerStay2D(eng::Collider2D& other) override;

  private:
    eng::Sequence Snap(eng::Ref<TapObject> piece);
};

/// Seconds a piece takes per world unit when it glides into its place.
float TimeMovePerUnit();

}  // namespace pondra
