// The five game modes. Their names, in this exact case, are part of stored keys,
// resource paths and analytics event names.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace pondra {

enum class GameMode : int { VizirIrav = 0, emoji = 1, question = 2, iqPack = 3, Special = 4 };

inline constexpr int kGameModeCount = 5;

/// "VizirIrav", "emoji", "question", "iqPack", "Special".
std::string_view ModeName(GameMode mode);
/// The mode of a name spelled exactly as ModeName gives it.
bool ModeFromName(std::string_view name, GameMode& out);
inline int ModeNumber(GameMode mode) {
    return static_cast<int>(mode);
}

}  // namespace pondra

ENG_ENUM_NAMES(pondra::GameMode, "VizirIrav", "emoji", "question", "iqPack", "Special");
