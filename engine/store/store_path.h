// Where the player's progress file lives on this machine.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

/// What decides the place of the store; empty means "not given".
struct StorePathSources {
    std::string flag;         // the app's --store <file>
    std::string storeFile;    // $PONDRA_STORE
    std::string xdgDataHome;  // $XDG_DATA_HOME
    std::string home;         // $HOME, or the account's home folder

    /// Reads the variables of this process; `flag` is what the command line gave.
    static StorePathSources FromEnvironment(std::string flag);
};

/// The first given of: the flag, $PONDRA_STORE, $XDG_DATA_HOME/pondra/progress.db, then
/// ~/.local/share/pondra/progress.db. A relative XDG_DATA_HOME is ignored, as the XDG
/// rules ask. Empty when there is nowhere to keep progress (no home folder at all).
/// Folders are not created here: opening the store does that.
std::filesystem::path ResolveStorePath(const StorePathSources& sources);

}  // namespace eng
