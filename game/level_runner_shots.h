// Contact sheets of a mode's levels: for each, its first frame, a frame in the middle of its
// solution and the frame it is won on, under the level's number, so a whole mode can be
// looked over at once (`pondra-cli shots`).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/pixel_image.h"
#include "game/core/game_mode.h"

namespace eng {
class FontLibrary;
}

namespace pondra {

struct ShotsOptions {
    /// Empty: found the usual way.
    std::filesystem::path contentRoot;
    /// The screen the levels are played on (portrait 9:16 unless asked otherwise).
    int width = 1080;
    int height = 1920;
};

/// The sheet of `levels` of `mode`; a level that cannot be played or whose solution does not
/// win is still shown, its label saying so, and listed in `problems`.
eng::PixelImage LevelContactSheet(GameMode mode, const std::vector<int>& levels,
                                  const ShotsOptions& options, eng::FontLibrary& fonts,
                                  std::vector<std::string>& problems);

/// The level numbers that have a template under content/levels/<mode>, in order.
std::vector<int> LevelsOf(const std::filesystem::path& contentRoot, GameMode mode);

}  // namespace pondra
