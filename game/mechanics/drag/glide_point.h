// A target point that takes the placement piece of its id and pulls it in a little each
// frame until it sits on the point: what the quiet point and the figure slot share.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace pondra {

class DragableObj;

class GlidePoint : public eng::Component {
  public:
    /// Fraction of the remaining way the piece covers each frame.
    static constexpr float kGlideFraction = 0.05f;

    int id = 0;
    eng::Ref<eng::GameObject> trans;
    /// Distance at which the glide ends on the point.
    float offS = 0.1f;
    bool isFilled = false;
    /// The piece is gliding in.
    bool move = false;

  protected:
    void Update() override;

    /// The piece in `other` when it carries this point's id and the point is free.
    DragableObj* Candidate(eng::Collider2D& other) const;
    /// Fills the point with `piece` and starts pulling it in.
    void StartGlide(DragableObj& piece);
    /// The glide is over: `piece` sits exactly on the point.
    virtual void OnArrived(eng::GameObject& piece) = 0;
};

}  // namespace pondra
