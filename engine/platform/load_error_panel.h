// A red panel over the top of the screen listing what is wrong with a file being edited
// (file, JSON pointer, reason), so a level saved broken says why while the last good one
// stays playable beneath it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/load_context.h"

namespace eng {

class GameObject;
class World;

class LoadErrorPanel {
  public:
    /// Shows `errors` (the first few, then how many more), making the panel on first use.
    /// Files are named from the content folder when they are in it.
    static void Show(World& world, const std::vector<LoadError>& errors);
    static void Hide(World& world);
    /// The panel's object, null before the first Show.
    static GameObject* Find(World& world);
    /// The text it shows for `errors`, files named from `contentRoot` when inside it.
    static std::string TextFor(const std::vector<LoadError>& errors,
                               const std::filesystem::path& contentRoot = {});
};

}  // namespace eng
