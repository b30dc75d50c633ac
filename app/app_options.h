// Command-line options shared by the game and the command-line tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pondra_app {

struct AppOptions {
    std::string level;       // "<mode>/<n>": start in that level
    std::string lang;        // interface language code
    std::string store;       // progress store file
    std::string content;     // content folder
    std::string scene;       // run a bare scene instead of the game ("Playground")
    std::string replay;      // play this input file
    std::string screenshot;  // write the picture here after the last frame
    std::optional<uint64_t> seed;
    int frames = -1;  // headless: frames to run
    int width = 0;    // --size <w>x<h>: the picture (headless) or window size; 0 = default
    int height = 0;
    bool offscreen = false;
    bool watch = false;  // --watch: reload the --level when its template is saved
};

/// Reads `args` (without the program name) into `out`; false with `error` on a bad option.
/// Options not named here are left in `rest` in order.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out,
                     std::vector<std::string>& rest, std::string& error);

}  // namespace pondra_app
