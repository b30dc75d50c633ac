// The game's one entry point on top of the engine host: registering every component type
// and starting the game (store, texts, services, the loader scene).
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/desktop_window.h"  // before host.h, which needs it complete
#include "engine/platform/host.h"
#include "game/core/game_mode.h"

namespace pondra {

/// Registers every component type of the engine and the game (idempotent). Two types under
/// one name throw eng::RegistryError naming both: a fault of the build, found at start-up.
void RegisterGameComponents();

struct GameStartOptions {
    /// The progress file; empty: the usual place for this user (see eng::ResolveStorePath).
    std::string storePath;
    /// The interface language; empty: the stored "Language" (default "en").
    std::string lang;
    /// "VizirIrav/3": started once the home screen is up; empty for none.
    std::string level;
    /// Keep the progress in memory only (tools, tests); storePath is then ignored.
    bool memoryStore = false;
    /// Desktop services (links, connectivity probe); off, the offline ones are used.
    bool desktopServices = true;
    /// A headless run: the desktop services reach nothing but this machine.
    bool loopbackOnly = false;
};

/// Opens the store, binds the progress facade to it and the world's clock, sets the
/// language, installs the services and loads the loader scene. False with `error` set when
/// the game cannot start (a bad --level, the loader scene missing).
bool StartGame(eng::Host& host, const GameStartOptions& options, std::string& error);

/// After a headless run: why the game did not get where it was asked to go (the main
/// scene failed to load, the --level asked for was refused or never reached); empty when
/// it did.
std::string HeadlessStartProblem(eng::World& world);

/// Parses "VizirIrav/3" into a mode and level number within the mode's levels.
bool ParseLevelArgument(const std::string& text, int& level, GameMode& mode, std::string& error);

}  // namespace pondra
