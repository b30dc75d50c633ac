// The one question every tap-driven level script asks before reacting to a touch: is the
// level taking input right now?
#pragma once

namespace pondra {

class LevelMap;

/// True while the game controller's input gate is open, the pointer is not over the
/// interface and `map` (the current level when null) is not finished. Without a game
/// controller (a script tried on its own) only the finished flag counts.
bool LevelTakesInput(const LevelMap* map = nullptr);

/// The level the game controller has loaded, or null.
LevelMap* CurrentLevelMap();

}  // namespace pondra
