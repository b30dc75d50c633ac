// A target point of a placement level: takes the dropped piece of its id, snaps it in and
// counts the placement; a piece of another id is marked wrong and sent back by itself.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class PointCheck : public eng::Component {
  public:
    /// Seconds of the snap; every point snaps alike, whatever the level data holds.
    static constexpr float kSnapTime = 0.3f;

    /// The piece id it takes.
    int id = 0;
    /// The piece it took.
    eng::Ref<eng::GameObject> trans;
    float speed = kSnapTime;
    bool isFilled = false;
    /// Taking its piece loses the level (a trap).
    bool isLose = false;
    /// Run when the snap ends.
    eng::CallbackList onAction;
    /// The verdict of Check.
    eng::CallbackList onWin;
    eng::CallbackList onLose;
    /// The taken piece stays where it is in the hierarchy instead of becoming a child.
    bool isNotSetParent = false;
    /// A snap is running.
    bool move = false;
    /// Seconds left of the snap.
    float timer = 0.0f;
    /// The verdict Check gives, set by Correct and Incorrect.
    bool isCorrect = false;

    void OnTriggerStay2D(eng::Collider2D& other) override;
    void Correct();
    void Incorrect();
    /// For levels judged by a button: wins when correct, loses otherwise.
    void Check();

    static void Reflect(eng::TypeBuilder<PointCheck>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void MoveMove();
};

}  // namespace pondra
