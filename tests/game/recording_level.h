// A level root for tests of mechanics in a bare world: it notes its wins, losses and checks
// (and when it was won) instead of reaching the game controller.
#pragma once

#include "engine/core/world.h"
#include "game/core/vizir_irav_level_map.h"

namespace level_world {

class RecordingLevel : public pondra::VizirIravLevelMap {
  public:
    int finishes = 0;
    int losses = 0;
    int checks = 0;
    /// Game time of the win, -1 before it.
    double finishedAt = -1.0;

    void Finish() override {
        if (isFinished) return;
        isFinished = true;
        ++finishes;
        finishedAt = world().time().time;
    }
    void Lose() override {
        if (isFinished) return;
        isFinished = true;
        ++losses;
    }
    void Check() override { ++checks; }
};

}  // namespace level_world
