// The sound set: one recipe per sound the game plays, by the name it is saved under.
#pragma once

#include <string>
#include <vector>

#include "tools/synth/dsp.h"

namespace synth {

enum class SoundKind {
    Effect,  // trimmed, faded at both ends
    Loop,    // plays end to start without a seam: never faded
};

struct Recipe {
    std::string name;  // content/sounds/<name>.wav
    SoundKind kind = SoundKind::Effect;
    Signal (*make)() = nullptr;
};

/// Buttons, screens, rewards and feedback.
std::vector<Recipe> InterfaceRecipes();
/// Things in the levels: drops, cuts, water, creatures, ambient loops.
std::vector<Recipe> WorldRecipes();
/// The two music loops.
std::vector<Recipe> MusicRecipes();
/// All of them, in a fixed order.
std::vector<Recipe> AllRecipes();

/// The finished sound of a recipe: made, tidied for its kind, peaks at -1 dBFS.
Signal Render(const Recipe& recipe);

}  // namespace synth
