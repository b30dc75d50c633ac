// The whole sound set in one list, and the finishing every sound of a kind gets.
#include "tools/synth/recipes.h"

namespace synth {

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all = InterfaceRecipes();
    for (auto& r : WorldRecipes()) all.push_back(r);
    for (auto& r : MusicRecipes()) all.push_back(r);
    return all;
}

Signal Render(const Recipe& recipe) {
    Signal s = recipe.make();
    if (recipe.kind == SoundKind::Effect) {
        ApplyFilter(s, Filter::HighPass, 25.0, 0.707);   // no offset for the speaker to push
        ApplyFilter(s, Filter::LowPass, 9000.0, 0.707);  // nothing shrill near the top of the band
        TrimTail(s, -60.0);
        FadeIn(s, 0.001);
        FadeOut(s, 0.01);
    }
    // Loops are left whole: a fade would be heard once a lap.
    Normalize(s, -1.0);
    return s;
}

}  // namespace synth
