// A piece of a placement level: dragged by the drag controller, snapped in by the point of
// its id, and sent back to where it started when dropped anywhere else.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/mechanics/drag/drag_piece.h"

namespace pondra {

class DragableObj : public DragPiece {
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

    /// The wrong mark shown where it was wrongly dropped (optional).
    eng::Ref<eng::GameObject> falseObject;
    /// Dropped on a point of another id.
    bool isFalse = false;

    /// Picked up: stops any glide and raises it above the other pieces.
    void Dragging();
    /// Accepted by a point (or by a rule of the level).
    void OnSet();
    /// Shows the wrong mark where it lies now.
    void OnFalse();
    /// Becomes a child of `parent` and glides to its centre, `speed` of the way a frame.
    void MoveParen(eng::GameObject* parent, float speed);

    static void Reflect(eng::TypeBuilder<DragableObj>& t);

  protected:
    void Start() override { ReadStart(); }
    /// The drop check: a point may take it, else it glides back to its start.
    eng::Sequence AfterDrop() override;

  private:
    eng::Sequence GlideToParent(float speed);
};

}  // namespace pondra
