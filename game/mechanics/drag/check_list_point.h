// Two rows of slots that win when their blocks form a checkerboard: each column holds one
// block, and neighbouring columns alternate between the top and the bottom row.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/i_game.h"
#include "game/mechanics/drag/point_check_trigger.h"

namespace pondra {

class CheckListPoint : public IGame {
  public:
    std::vector<eng::Ref<PointCheckTrigger>> topPoints;
    std::vector<eng::Ref<PointCheckTrigger>> botPoints;
    eng::CallbackList onWin;

    /// Wins when the rows form a checkerboard (wired to the level's drops).
    void CheckWin();
    /// Runs `onWin`, then finishes after `timeDelayFinish`; later calls are absorbed.
    void OnFinish() override;
    /// The rows' pattern, without acting on it.
    bool IsCheckerboard() const;

    static void Reflect(eng::TypeBuilder<CheckListPoint>& t);

  private:
    bool finishing_ = false;
};

}  // namespace pondra
