// The sorting layer table. One place lists the layers so that scenes, the validator and the
// renderers agree on their order.
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace eng {
namespace {

// Keeps the layer names, back to front, in one process-wide table beside a counter that rises with
// each SetNames. Lookups return the position of the first match, so an index holds only until the
// table is replaced; callers that cache one compare generation() to notice.
std::vector<std::string>& Table() {
    static std::vector<std::string> names{"Default", "Background", "Middle", "Foreground", "UI"};
    return names;
}
int& Generation() {
    static int generation = 0;
    return generation;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return Table();
}

void SortingLayers::SetNames(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    Table() = std::move(backToFront);
    ++Generation();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Table();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::ResolveIndex(std::string_view name) {
    int index = IndexOf(name);
    if (index >= 0) return index;
    static std::set<std::string, std::less<>> reported;
    // insert reports true only for a new name, which limits the warning to one per name even when
    // renderers resolve it repeatedly.
    if (reported.insert(std::string(name)).second)
        LogWarning("unknown sorting layer \"", name, "\", drawn as \"Default\"");
    // SetNames puts "Default" back when it is missing, so this lookup finds it.
    return IndexOf("Default");
}

int SortingLayers::generation() {
    return Generation();
}

}  // namespace eng
