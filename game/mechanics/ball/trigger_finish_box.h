// A finish box of a ball cannon level that takes half the balls the level needs: each ball
// entering it counts, and once it is full it turns into a wall (later balls are lost) and
// runs its action.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/multicast.h"

namespace pondra {

class TriggerFinishBox : public eng::Component {
  public:
    /// The cannon whose target this box halves (a component that is a BallFinishSource,
    /// written "path#BallPool").
    eng::Ref<eng::Component> ballPool;
    /// Balls this box takes: half the cannon's target, rounded down.
    int target = 0;
    int current = 0;
    eng::CallbackList action;
    /// Raised after each ball counted.
    Multicast<> OnChange;

    /// Counts `ball` when it is tagged "Ball" and the box still takes balls.
    void Receive(eng::GameObject& ball);

    static void Reflect(eng::TypeBuilder<TriggerFinishBox>& t);

  protected:
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace pondra
