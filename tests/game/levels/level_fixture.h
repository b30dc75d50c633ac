// The level-script tests' fixture: the shared headless level world, started from a level
// template built around the objects of its "Dynamic" part.
#pragma once

#include <string>

#include "game/core/vizir_irav_level_map.h"
#include "tests/game/level_test_world.h"

namespace level_test {

/// Wraps the objects of a level's "Dynamic" part into a whole level template.
inline std::string LevelTemplate(const std::string& dynamicChildren) {
    return R"({"format": "pondra-scene/1", "root": {"name": "Level 1",
        "components": [{"type": "VizirIravLevelMap", "hintType": "Other"}],
        "children": [{"name": "Template", "children": [
            {"name": "Dynamic", "children": [)" +
           dynamicChildren + R"(]},
            {"name": "Static"}]}]}})";
}

class LevelFixture : public level_world::LevelTestWorld {
  protected:
    /// Starts level 1 of `mode` from `templateText`.
    void Start(const std::string& templateText,
               pondra::GameMode mode = pondra::GameMode::VizirIrav) {
        StartLevel(templateText, mode);
    }
};

}  // namespace level_test
