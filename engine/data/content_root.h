// Finding the content folder at run time, for the game and the tools alike.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

struct ContentSearch {
    std::string flag;        // a --content value, if given
    std::string executable;  // argv[0]; empty to ask the system
    std::string sourceDir;   // the checkout the program was built from
};

/// The first that exists of: the flag, $PONDRA_CONTENT, "content" next to the executable
/// or one folder up from it, "content" in the source checkout, "content" in the working
/// folder. A flag or variable that names no folder is returned as it is, so that the
/// caller's error names what was asked for. Empty when nothing was found.
std::filesystem::path FindContentRoot(const ContentSearch& search);

}  // namespace eng
