// A piece of a placement level: dragged by the drag controller, snapped in by the point of
// its id, and sent back to where it started when dropped anywhere else.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class DragableObj : public eng::Component {
  public:
    /// Layer an accepted piece moves to when `isSetLayerMask` is set: touches that start on it
    /// pick nothing, so a placed piece is never pulled out again.
    static constexpr const char* kSetLayerName = "IsSet";
    /// Seconds a dropped piece waits for a point to take it.
    static constexpr float kDropWait = 0.1f;
    /// Seconds of the glide back to the start.
    static constexpr float kReturnTime = 0.4f;
    /// Remaining distance at which the glide into a region ends.
    static constexpr float kParentGlideEnd = 0.05f;

    int id = 0;
    /// Sorting order read at start.
    int startLayer = 0;
    /// Once snapped in, it sits one order below where it started.
    bool isSetLayer = false;
    eng::CallbackList onSet;
    /// Its renderer (its own when not linked): raised while dragged.
    eng::Ref<eng::SpriteRenderer> sr;
    bool isSetLayerMask = false;
    /// World position at start: where a wrong drop returns to.
    eng::Vec3 startPoint;
    /// Accepted by a point; it never returns.
    bool isSetted = false;
    /// A dropped piece stays where it was dropped.
    bool notAutoMove = false;
    /// Gliding back to its start.
    bool autoMove = false;
    /// The colour FadeColor goes to.
    eng::Color toCl{1.0f, 1.0f, 1.0f, 1.0f};
    /// The wrong mark shown where it was wrongly dropped (optional).
    eng::Ref<eng::GameObject> falseObject;
    /// Dropped on a point of another id.
    bool isFalse = false;

    /// Picked up: stops any glide and raises it above the other pieces.
    void Dragging();
    /// Let go by the finger: checks the drop unless it stays where it is dropped.
    void EndDrag2();
    /// Its snap has ended: back to its resting sorting order.
    void EndDrag();
    /// Accepted by a point (or by a rule of the level).
    void OnSet();
    /// Shows the wrong mark where it lies now.
    void OnFalse();
    /// Becomes a child of `parent` and glides to its centre, `speed` of the way a frame.
    void MoveParen(eng::GameObject* parent, float speed);
    void FadeColor(float seconds);
    /// Stops the animator `a` and gives its object the plain scale back.
    void TurnOffAnim(eng::Animator* a);

    static void Reflect(eng::TypeBuilder<DragableObj>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence DoCheck();
    eng::Sequence GlideToParent(float speed);
    eng::SpriteRenderer* Renderer() const;
};

}  // namespace pondra
