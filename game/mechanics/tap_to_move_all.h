// Touch-drag of pieces into slots: a piece is picked only by touching it, follows the finger,
// and the level is judged once every slot holds a piece.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/i_game.h"
#include "game/mechanics/check_point_inf.h"
#include "game/mechanics/dragable_inf.h"

namespace pondra {

class TapToMoveAll : public IGame {
  public:
    static inline eng::Ref<TapToMoveAll> Instance;

    /// The piece held now.
    eng::Ref<eng::GameObject> trans;
    /// Layers a touch can pick pieces on.
    uint32_t lay = 0xffffffffu;
    bool isDragging = false;
    eng::Vec2 mousePos;
    eng::Vec2 offSet;
    /// The held piece's depth before it was lifted to 0.
    float startZ = 0.0f;
    eng::CallbackList onWin;
    /// Run on every release, before the piece hears of it.
    eng::CallbackList endDragAction;
    /// The piece held last (it stays set after the release).
    eng::Ref<DragableInf> d;
    /// Picking another piece first sends the one held before back to its start.
    bool is107 = false;
    /// Input is held off (the level is busy).
    bool isWaitting = false;
    std::vector<eng::Ref<CheckPointInf>> listChecks;
    std::vector<eng::Ref<DragableInf>> listDrags;

    void SetWaitting(bool waiting);
    /// Judges every slot once all are filled; wins when every verdict is right.
    void Check();
    /// Finishes after `timeDelayFinish`, then runs `onWin`; later calls are absorbed.
    void OnFinish() override;
    bool CheckListDragsEmpty() const;

    static void Reflect(eng::TypeBuilder<TapToMoveAll>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void PickUp(eng::Vec2 touch);

    bool finishing_ = false;
};

}  // namespace pondra
