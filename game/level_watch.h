// `pondra --level <mode>/<n> --watch`: the level's template and the prefabs it copies are
// watched while the game runs; saving one (or writing it again with the kit) plays the level
// again from its start with the change, and a broken save shows its errors over the level,
// which stays as it was until the file is good again.
#pragma once

#include "engine/core/world.h"
#include "game/core/game_mode.h"

namespace pondra {

void WatchLevel(eng::World& world, int level, GameMode mode);

}  // namespace pondra
