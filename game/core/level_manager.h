// Loads one level at a time from its template ("<mode>/Level <n>") under the level
// manager's object, and replays a level by re-cloning it rather than reloading it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/load_context.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/game_mode.h"
#include "game/core/level_map.h"

namespace pondra {

class LevelManager : public eng::Component {
  public:
    static inline eng::Ref<LevelManager> Instance;

    /// Levels per mode of the full game, indexed by mode number.
    static constexpr std::array<int, kGameModeCount> kTotalLevels{275, 70, 70, 60, 60};
    /// True: each mode's total is the number of its levels that ship (read once from the
    /// content), so that play ends on the last real level. False: the totals are the full
    /// game's, for a test world whose few templates stand for the whole game.
    static inline bool readTotalsFromContent = true;

    /// The level object now loaded, or none.
    eng::Ref<LevelMap> selectedLevelMap;
    int currentLevel = 0;
    /// -1 until the first load.
    int currentMode = -1;
    mutable std::vector<int> totalLevels{kTotalLevels.begin(), kTotalLevels.end()};
    bool isInit = false;

    /// The number of levels of `mode` (0 for a mode outside the table or without levels).
    int GetTotalLevel(GameMode mode) const;
    int GetTotalLevel(int mode) const;
    /// The built-in count, for callers that run without a level manager.
    static int DefaultTotalLevel(GameMode mode);

    /// Loads and shows a level; a replay of the loaded level re-clones it. False when the
    /// template could not be loaded (the errors are in lastErrors() and the log): nothing
    /// is shown then and the previous level is gone.
    bool SetUp(int level, GameMode mode);
    void Init();

    /// "VizirIrav/Level 12".
    static std::string ResourcePath(int level, GameMode mode);
    const std::vector<eng::LoadError>& lastErrors() const { return lastErrors_; }
    /// Templates instantiated since start (a replay does not instantiate).
    int loadCount() const { return loadCount_; }

    static void Reflect(eng::TypeBuilder<LevelManager>& t);

  protected:
    void Start() override;

  private:
    /// Levels 1, 2, ... of each mode up to the first missing template, at most the full
    /// game's count; a template after a gap is not reachable in play, and the log says so.
    void CountShippedLevels() const;

    mutable bool counted_ = false;
    std::vector<eng::LoadError> lastErrors_;
    int loadCount_ = 0;
    eng::Ref<eng::GameObject> staging_;
};

}  // namespace pondra
