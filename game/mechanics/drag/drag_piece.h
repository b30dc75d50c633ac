// The drag state every placement piece carries (the drag-and-drop piece and the row-sorting
// emoji): where it started, its resting sorting order and how it is lifted above the others
// while held, whether it has been placed, and what happens when the finger lets it go.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class DragPiece : public eng::Component {
  public:
    /// Matched against the id of the place that accepts it.
    int id = 0;
    /// Sorting order read at start.
    int startLayer = 0;
    /// Once placed, it sits one order below where it started.
    bool isSetLayer = false;
    eng::CallbackList onSet;
    /// Its renderer (its own when not linked): raised while dragged.
    eng::Ref<eng::SpriteRenderer> sr;
    /// Once placed it moves to the layer touches do not pick from.
    bool isSetLayerMask = false;
    /// World position at start: where a wrong drop returns to.
    eng::Vec3 startPoint{};
    /// Placed; it never returns.
    bool isSetted = false;
    /// A dropped piece stays where it was dropped.
    bool notAutoMove = false;
    /// Moving by itself; the places ignore it meanwhile.
    bool autoMove = false;
    /// The colour FadeColor goes to.
    eng::Color toCl{1.0f, 1.0f, 1.0f, 1.0f};

    /// Let go by the finger: runs the drop step unless it stays where it is dropped.
    void EndDrag2();
    /// Back to its resting sorting order (one lower with `isSetLayer`).
    void EndDrag();
    void FadeColor(float seconds);
    /// Stops the animator `a` and gives its object the plain scale back.
    void TurnOffAnim(eng::Animator* a);

  protected:
    /// Links its own renderer when none is set and reads the resting order and start point.
    void ReadStart();
    /// Raises it above the other pieces while held.
    void Lift();
    eng::SpriteRenderer* Renderer() const;
    /// What a drop does (the check for a place, a short settle).
    virtual eng::Sequence AfterDrop() = 0;
};

}  // namespace pondra
