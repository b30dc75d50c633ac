// Checks of replay files for the content validator: the text reads cleanly and the input
// it holds could really happen (no finger lifted that was not down, no key released that
// was not held).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/replay.h"

namespace eng {

/// Appends one message per impossible event; returns true when there was none.
bool CheckReplayInput(const Replay& replay, std::vector<std::string>& errors,
                      std::string_view sourceName = {});

/// Loads, parses and checks a .replay file. Messages name the file and the line.
bool ValidateReplayFile(const std::filesystem::path& path, std::vector<std::string>& errors);

}  // namespace eng
