// Assembling a figure: the loose pieces are the children of this object; a touch anywhere
// picks the nearest, and each slot takes the piece of its id. The figure is complete when all
// pieces but one (the one the others are built around) are in.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/i_game.h"
#include "game/mechanics/drag/move_to_center.h"

namespace pondra {

class DragToCombineController : public IGame {
  public:
    static inline eng::Ref<DragToCombineController> Instance;

    bool isDragging = false;
    eng::Ref<eng::GameObject> dragTrans;
    int numberObjDrags = 1;
    /// Ids of the pieces taken so far.
    std::vector<int> listCom;
    eng::CallbackList onWin;
    eng::Vec2 offSet;
    /// Pieces of the figure, the centre piece included.
    int piecesCount = 7;
    /// Slides the last loose piece into the middle (MoveToLv25).
    eng::Ref<MoveToCenter> m;

    /// Wins once every piece but one is in.
    void CheckWin();
    /// Runs `onWin`, then finishes after `timeDelayFinish`; later calls are absorbed.
    void OnFinish() override;
    /// Hands the first loose piece to the mover, which slides it into the figure's centre.
    void MoveToLv25();

    static void Reflect(eng::TypeBuilder<DragToCombineController>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::GameObject* NearestPiece(eng::Vec2 touch) const;

    bool finishing_ = false;
};

}  // namespace pondra
