// Drag an item to where it acts: items (ItemActionObj) dragged by Lv11Controller go back to
// their start when let go, unless a ground (GroundObj) takes them in their order or an
// item is dragged off the spot it covered (OverlapSun); an item taken flies to its target,
// plays its animation, comes back and answers with the target's animation.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/animator.h"

namespace pondra {

class ItemActionObj : public eng::Component {
  public:
    /// Where it was when the level started: it goes back there.
    eng::Vec2 startPoint;
    /// Its place in the order the grounds take items.
    int id = 0;
    /// Used up: it no longer goes back to its start when let go.
    bool isDeactive = false;
    /// Where it goes to act.
    eng::Ref<eng::GameObject> targetTrans;
    /// Seconds of each of its moves.
    float timeMove = 0.4f;
    /// Going back to its start now.
    bool isAutoMoving = false;
    /// Run by the spot it uncovered (OverlapSun).
    eng::CallbackList action;
    /// Its own animator (its object's when not linked), and the target's.
    eng::Ref<eng::Animator> _anim;
    eng::Ref<eng::Animator> targetAnim;
    /// Seconds its own animation plays before the target answers.
    float timeAnim = 0.0f;

    void OnDrag() {}
    /// Let go: back to its start unless used up.
    void OnEndDrag();
    void MoveToStart();
    /// Used up: flies to the target and acts.
    void Action();
    /// The same flight and act, without using it up.
    void MoveTo();

    static void Reflect(eng::TypeBuilder<ItemActionObj>& t);

  protected:
    void Awake() override;

  private:
    eng::Sequence Act();
};

/// Takes the items in the order of their ids: the item whose id is the ground's count acts,
/// the ground counts one more, and any other item is ignored (and goes back when let go).
class GroundObj : public eng::Component {
  public:
    /// The id of the next item it takes.
    int id = 0;
    /// The level's own count of actions (read by its callbacks).
    int numberOfAction = 0;
    eng::CallbackList actionEnd;

    /// One more item taken.
    void Action() { ++id; }
    void ActionEnd() { actionEnd.Invoke(); }

    static void Reflect(eng::TypeBuilder<GroundObj>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// A spot covered by an item (`other`): dragging the item off it makes the item act, once.
class OverlapSun : public eng::Component {
  public:
    int id = 0;
    eng::Ref<eng::Animator> _anim;
    float timeAnim = 0.0f;
    eng::Ref<eng::Animator> targetAnim;
    /// The level's object for this spot (read by its callbacks).
    eng::Ref<eng::GameObject> o;
    bool isDeactive = false;
    /// Its own collider (its object's when not linked) and the covering item's.
    eng::Ref<eng::Collider2D> col;
    eng::Ref<eng::Collider2D> other;
    /// Game time before which nothing is tested (contacts are not known before it).
    double timerr = 0.0;

    /// Seconds after the start during which the spot is not tested.
    static constexpr float kSettleTime = 0.2f;

    static void Reflect(eng::TypeBuilder<OverlapSun>& t);

  protected:
    void Awake() override;
    void Update() override;

  private:
    eng::Sequence Answer();
};

}  // namespace pondra
