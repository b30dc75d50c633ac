// What a level progress bar and a finish box read from a ball cannon: the balls brought
// home, the balls the level needs, and a notification each time one more arrives. The
// cannon implements it; the HUD pieces never need the cannon's own type.
#pragma once

#include "game/core/multicast.h"

namespace pondra {

class BallFinishSource {
  public:
    virtual ~BallFinishSource() = default;
    virtual int FinishedBalls() const = 0;
    virtual int BallsToWin() const = 0;
    /// Raised after each ball that arrives.
    virtual Multicast<>& FinishedChanged() = 0;
};

}  // namespace pondra
