// Match pieces to slots by press-and-move: the last picked piece goes back to its start when
// another (or nothing) is pressed, and the level is won when enough slots hold the right
// piece. The pieces and slots are the find-and-match family's; this driver reaches them
// through the two small interfaces below, which those components implement.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

/// What the match driver needs of a match piece.
class IMatchPiece {
  public:
    virtual ~IMatchPiece() = default;
    /// Confirmed right: never lifted again.
    virtual bool IsMatchTrue() const = 0;
    /// Assigned to a slot.
    virtual bool IsMatchSet() const = 0;
    virtual void Dragging() = 0;
    virtual void EndDrag() = 0;
    virtual void MoveToStart() = 0;
    virtual void OnTrue() = 0;
    virtual void OnFalse() = 0;
};

/// What the match driver needs of a slot.
class IMatchSlot {
  public:
    virtual ~IMatchSlot() = default;
    virtual bool IsMatchFilled() const = 0;
    /// The piece it holds, or null.
    virtual IMatchPiece* MatchPiece() const = 0;
    /// Holds the right piece (and shows its mark).
    virtual bool Check() = 0;
    /// Lets its wrong piece go after `time` seconds.
    virtual void DelayRemoveDragObj(float time) = 0;
};

class TapToMoveMatch : public RayPickMover {
  public:
    static inline eng::Ref<TapToMoveMatch> Instance;

    /// Seconds a wrong piece stays in its slot before it is sent away.
    static constexpr float kWrongPieceDelay = 0.4f;
    /// The z nudge that makes the slots look at their overlaps again after a drop.
    static constexpr float kOverlapNudge = 0.00001f;

    /// Added to y while held.
    float offsetY = 0.0f;
    /// The piece in hand (or the last one picked).
    eng::Ref<eng::Component> d;
    /// The slots (objects carrying an IMatchSlot).
    std::vector<eng::Ref<eng::GameObject>> listChecks;
    /// The pieces (objects carrying an IMatchPiece).
    std::vector<eng::Ref<eng::GameObject>> listDrags;
    /// Right slots needed to win; also the placed pieces needed before slots are judged.
    int numberCheckDrag = 1;

    /// After a piece settles in a slot: judges the filled slots.
    void CheckMatch();
    /// For wiring: once every slot is filled, judges them all and wins when all are right.
    void Check();
    /// The mechanic's win, then `onWin`.
    void OnFinish() override;

    static void Reflect(eng::TypeBuilder<TapToMoveMatch>& t);

  protected:
    void Start() override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnPressMiss() override;
    void OnRelease() override;
    eng::Vec3 HeldPosition(eng::Vec2 touch) const override;

  private:
    IMatchPiece* Piece() const;
    /// Judges one filled slot: its piece is told right or wrong; true when right.
    bool Judge(IMatchSlot& slot);
};

}  // namespace pondra
