// A draggable emoji of a group-completion level: it glides into the zone it is dropped on
// (which then judges it) or back home when dropped anywhere else.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/mechanics/drag/dragable_object.h"

namespace pondra {

class EmojiGroupCheck;

class EmojiGroupObj : public DragableObject {
  public:
    /// Seconds of a glide into a zone or home.
    float timeToMove = 0.4f;
    eng::Ref<eng::GameObject> trans;
    /// Home, where a miss sends it back.
    eng::Vec3 startPoint{};
    /// Where the running glide ends.
    eng::Vec3 to{};
    /// Run when it is the emoji that completes its zone.
    eng::CallbackList onTrueAction;
    /// The zone it lies over, while `isSet`.
    eng::Ref<EmojiGroupCheck> egc;

    /// Taken by the finger: a glide in progress stops where it is.
    void Dragging() override;
    /// Let go: into the zone it is over, else home.
    void EndDrag() override;
    /// Glides to `to`; when it arrives still over a zone, the zone judges it.
    void MoveTo();
    /// It completed its zone.
    void OnTrue();
    /// Sends it to `point` for good: it can no longer be picked up.
    void OnTrueAction(eng::Vec3 point);

    static void Reflect(eng::TypeBuilder<EmojiGroupObj>& t);

  protected:
    void Awake() override;

  private:
    eng::Sequence Glide();
    eng::SequenceId glide_ = 0;
};

}  // namespace pondra
