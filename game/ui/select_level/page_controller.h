// One page of level selection: twelve level buttons for levels 12 c - 11 ... 12 c.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/game_mode.h"
#include "game/ui/select_level/level_btn.h"

namespace pondra {

class PageController : public eng::Component {
  public:
    static constexpr int kLevelsPerPage = 12;

    std::vector<eng::Ref<LevelBtn>> listBtns;
    /// The page shown (from 1).
    int chap = 1;

    void SetUp(int chapter, GameMode mode);
    /// The first level of page `chapter`.
    static int FirstLevelOf(int chapter) { return kLevelsPerPage * chapter - (kLevelsPerPage - 1); }
    /// The page holding `level`.
    static int PageOf(int level) { return (level + kLevelsPerPage - 1) / kLevelsPerPage; }

    static void Reflect(eng::TypeBuilder<PageController>& t);
};

}  // namespace pondra
