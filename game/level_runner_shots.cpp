// Playing each level twice: once to learn when its solution wins, once to take the pictures.
#include "game/level_runner_shots.h"

#include <algorithm>

#include "engine/platform/contact_sheet.h"
#include "game/level_runner.h"

namespace pondra {

std::vector<int> LevelsOf(const std::filesystem::path& contentRoot, GameMode mode) {
    std::vector<int> levels;
    std::error_code ec;
    for (const auto& file :
         std::filesystem::directory_iterator(contentRoot / "levels" / ModeName(mode), ec)) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() == ".json" && stem.starts_with("Level "))
            levels.push_back(std::atoi(stem.c_str() + 6));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

eng::PixelImage LevelContactSheet(GameMode mode, const std::vector<int>& levels,
                                  const ShotsOptions& options, eng::FontLibrary& fonts,
                                  std::vector<std::string>& problems) {
    std::vector<eng::ContactSheetEntry> entries;
    for (int level : levels) {
        LevelRunOptions run;
        run.mode = mode;
        run.level = level;
        run.contentRoot = options.contentRoot;
        run.width = options.width;
        run.height = options.height;
        const std::filesystem::path solution = options.contentRoot / "solutions" / ModeName(mode) /
                                               ("Level " + std::to_string(level) + ".replay");
        const bool solved = std::filesystem::exists(solution);
        if (solved) run.replayPath = solution;
        // Where the middle is depends on when the solution wins: a first run finds out. The
        // win is shown on the frame before the game's panels (a new challenge, the end of a
        // mode) open over it.
        const LevelRunResult first = RunLevel(run);
        run.captureAt = {1, std::max(first.frames / 2, 1), std::max(first.frames - 1, 1)};
        const LevelRunResult shot = RunLevel(run);
        std::string label = "Level " + std::to_string(level);
        if (!solved || !shot.won()) {
            const std::string why =
                !solved ? "no solution" : std::string(OutcomeName(shot.outcome));
            label += " (" + why + ")";
            problems.push_back(std::string(ModeName(mode)) + "/" + std::to_string(level) + ": " +
                               why + (shot.error.empty() ? "" : ": " + shot.error));
        }
        entries.push_back({label, shot.captures});
    }
    eng::ContactSheetLayout layout;
    return eng::ComposeContactSheet(
        std::string(ModeName(mode)) + ": first frame, middle of the solution, the win", entries,
        layout, fonts);
}

}  // namespace pondra
