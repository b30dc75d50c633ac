// The cutting levels' win notification: the cutting rules raise it with the pieces the
// slicer has produced so far, and the cut levels' win actions react to it.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/core/multicast.h"

namespace pondra {

struct CutEvents {
    static inline Multicast<const std::vector<eng::GameObject*>&> OnWin;
};

}  // namespace pondra
