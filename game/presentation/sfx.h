// The ids of every sound effect and music piece the game asks for by name.
#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"

namespace pondra {

/// Values are stored in level templates by name; keep the order, append new ids at the end.
enum class SFX : int32_t {
    clickSFX,
    theme,
    popUpOpen,
    popUpClose,
    backhome,
    nextLevel,
    openGame,
    restart,
    endgame,
    endgamefail,
    firework,
    clap,
    purchase,
    win1,
    win2,
    lose1,
    lose2,
    pinBlock,
    lavaAppear,
    dragpin,
    menutheme,
    smoke,
    slice,
    drop,
    bodydropchest,
    switchpad,
    ice,
    trap,
    waterStream,
    clickAnswer,
    trueAnswer,
    falseAnswer,
    popup2,
    timer,
    homeClick,
    rewind,
    timerContinue,
    drawSfx,
    eat,
};

inline constexpr int kSfxCount = 39;

}  // namespace pondra

ENG_ENUM_NAMES(pondra::SFX, "clickSFX", "theme", "popUpOpen", "popUpClose", "backhome", "nextLevel",
               "openGame", "restart", "endgame", "endgamefail", "firework", "clap", "purchase",
               "win1", "win2", "lose1", "lose2", "pinBlock", "lavaAppear", "dragpin", "menutheme",
               "smoke", "slice", "drop", "bodydropchest", "switchpad", "ice", "trap", "waterStream",
               "clickAnswer", "trueAnswer", "falseAnswer", "popup2", "timer", "homeClick", "rewind",
               "timerContinue", "drawSfx", "eat");

static_assert(eng::EnumNames<pondra::SFX>::kNames.size() == pondra::kSfxCount);
static_assert(static_cast<int>(pondra::SFX::eat) == pondra::kSfxCount - 1);
