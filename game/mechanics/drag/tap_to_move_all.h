// Touch-drag of pieces into slots: a piece is picked only by touching it, follows the finger,
// and the level is judged once every slot holds a piece.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/drag/check_point_inf.h"
#include "game/mechanics/drag/dragable_inf.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class TapToMoveAll : public RayPickMover {
  public:
    static inline eng::Ref<TapToMoveAll> Instance;

    /// The piece held last (it stays set after the release).
    eng::Ref<DragableInf> d;
    /// Picking another piece first sends the one held before back to its start.
    bool is107 = false;
    /// Input is held off (the level is busy).
    bool isWaitting = false;
    std::vector<eng::Ref<CheckPointInf>> listChecks;
    std::vector<eng::Ref<DragableInf>> listDrags;

    TapToMoveAll() { lay = 0xffffffffu; }

    void SetWaitting(bool waiting);
    /// Judges every slot once all are filled; wins when every verdict is right.
    void Check();
    /// Finishes after `timeDelayFinish`, then runs `onWin`; later calls are absorbed.
    void OnFinish() override { FinishOnce(); }
    bool CheckListDragsEmpty() const;

    static void Reflect(eng::TypeBuilder<TapToMoveAll>& t);

  protected:
    void Start() override;
    bool IgnoresFrame() const override { return isWaitting; }
    bool TakesPress() const override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
};

}  // namespace pondra
