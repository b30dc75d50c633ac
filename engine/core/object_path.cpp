// Paths between objects of one tree.
#include "engine/core/object_path.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

namespace {

/// `object` and its ancestors, the root last.
std::vector<const Transform*> Lineage(const GameObject& object) {
    std::vector<const Transform*> out;
    // Starts with the object itself, so either end of a path can be the shared ancestor.
    for (const Transform* t = &object.transform(); t; t = t->parent()) out.push_back(t);
    return out;
}

}  // namespace

std::string PathBetween(const GameObject& from, const GameObject& to) {
    if (&from == &to) return ".";
    const std::vector<const Transform*> up = Lineage(from);
    const std::vector<const Transform*> down = Lineage(to);
    size_t ups = 0;
    const Transform* shared = nullptr;
    // Walks outwards from `from`, so the first hit is the nearest shared ancestor, and ups counts
    // the steps to it.
    for (; ups < up.size(); ++ups)
        if (std::find(down.begin(), down.end(), up[ups]) != down.end()) {
            shared = up[ups];
            break;
        }
    if (!shared) return {};
    std::string path;
    for (size_t i = 0; i < ups; ++i) path += path.empty() ? ".." : "/..";
    const size_t sharedAt =
        static_cast<size_t>(std::find(down.begin(), down.end(), shared) - down.begin());
    // The lineage runs child to root, so it is read backwards from just below the shared ancestor.
    // From Root/Panel/Button to Root/Door, ups is 2 and sharedAt is 1, giving "../../Door".
    for (size_t i = sharedAt; i-- > 0;) {
        if (!path.empty()) path += "/";
        path += down[i]->gameObject().name();
    }
    return path;
}

}  // namespace eng
