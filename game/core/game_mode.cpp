// Game mode names.
#include "game/core/game_mode.h"

namespace pondra {

std::string_view ModeName(GameMode mode) {
    return eng::EnumName(mode);
}

bool ModeFromName(std::string_view name, GameMode& out) {
    return eng::EnumFromName(name, out);
}

}  // namespace pondra
