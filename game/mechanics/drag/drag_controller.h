// The scene-wide drag of a placement level: a touch anywhere picks the nearest free piece,
// the piece follows the finger (optionally along one axis only), and the level is won once
// enough pieces have snapped into their points, or once every region holds the right pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/i_game.h"

namespace pondra {

class PointCheckCorrect;

class DragController : public IGame {
  public:
    static inline eng::Ref<DragController> Instance;

    /// A finger is holding a piece.
    bool isDragging = false;
    /// The piece being dragged; kept after the release so that the drop can be checked.
    eng::Ref<eng::GameObject> dragTrans;
    /// The pieces that can still be dragged; a placed piece leaves the list.
    std::vector<eng::Ref<eng::GameObject>> dragObjs;
    /// Placements still needed before the level is won.
    int numberObjDrags = 1;
    /// The picked piece is not told that it is dragged (no raised order, no stopped glide).
    bool isLevelLayerMask = false;
    /// Per-axis factor of the finger's motion; 0 locks that axis.
    eng::Vec2 dir{1.0f, 1.0f};
    eng::CallbackList onWin;
    /// Piece position minus touch point at pick-up.
    eng::Vec2 offSet;
    /// When not empty, the level is won as soon as all of these are correct together.
    std::vector<eng::Ref<PointCheckCorrect>> listCheckCorrectPoints;
    /// Input is taken only while set.
    bool isActive = true;
    /// Touches that start on this mask (the "IsSet" layer) pick nothing.
    uint32_t lay = 0;

    /// One placement done; the last one finishes the level.
    void UpdateState();
    /// A piece was placed by some rule: it is no longer held nor draggable.
    void ResetDrag(eng::Transform* piece);
    /// Lets go of the held piece without dropping it.
    void EndDrag();
    /// Wins when every region of `listCheckCorrectPoints` is correct.
    void CheckMultiPoints();
    /// Stops pick-ups and finishes after `timeDelayFinish`; the root hears of it after twice
    /// that delay. Later calls are absorbed.
    void OnFinish() override;
    void Finish();
    void SetActive(bool active);

    /// The level root this controller reports to (linked, or the level now loaded).
    LevelMap* Level() const { return Map(); }

    static void Reflect(eng::TypeBuilder<DragController>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void PickUp(eng::Vec2 touch);
    void Follow(eng::Vec2 touch);
    void Release();
    eng::GameObject* NearestPiece(eng::Vec2 touch) const;
    eng::Sequence NudgeDepth(eng::Ref<eng::GameObject> piece);

    bool finishing_ = false;
};

/// True while a drag mechanic may take a new touch: the game's input gate is open, the
/// pointer is not over the interface and the level `near` belongs to is not finished.
bool DragInputOpen(const eng::Component& near);
/// The level root of `near`: the level now loaded, else the root above it.
LevelMap* DragLevelOf(const eng::Component& near);
/// The primary pointer in world units.
eng::Vec2 PointerWorld(const eng::Component& near);

}  // namespace pondra
