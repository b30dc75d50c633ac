// The named sorting layers, back to front. A renderer on a later layer draws over every
// renderer of an earlier one whatever their sorting orders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
  public:
    /// The layers every scene can name, back to front.
    static const std::vector<std::string>& Names();
    /// Replaces the table (a game with other layers); "Default" is added at the front if missing.
    static void SetNames(std::vector<std::string> backToFront);
    /// The position of a layer in the table, or -1 for an unknown name.
    static int IndexOf(std::string_view name);
    /// IndexOf, with unknown names drawn as "Default" and reported once per name.
    static int ResolveIndex(std::string_view name);
    /// Changes whenever the table is replaced (renderers cache their index against it).
    static int generation();
};

}  // namespace eng
