// Loading levels from their templates.
#include "game/core/level_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"

namespace pondra {

// Keeps one level loaded at a time. SetUp either replays the level it already holds or discards it
// and instantiates the requested template under an inactive holder, then initialises, reparents
// and shows it. A failed load leaves currentMode at -1 and selectedLevelMap empty, so the next
// request cannot take the replay path. Totals per mode are counted on the first GetTotalLevel
// call, by probing the same resource paths SetUp loads from, and are then kept.
void LevelManager::Reflect(eng::TypeBuilder<LevelManager>& t) {
    t.Field("totalLevels", &LevelManager::totalLevels).Method("Init", &LevelManager::Init);
}

void LevelManager::Start() {
    if (!Instance) Instance = this;
}

void LevelManager::Init() {
    isInit = true;
}

int LevelManager::DefaultTotalLevel(GameMode mode) {
    // A value cast from outside the enum gives 0 instead of an index past the table.
    int index = ModeNumber(mode);
    return index >= 0 && index < kGameModeCount ? kTotalLevels[static_cast<size_t>(index)] : 0;
}

void LevelManager::CountShippedLevels() const {
    // Set before the early returns, so when content is not consulted the totals already in the
    // vector stay and no later call probes again.
    counted_ = true;
    if (!readTotalsFromContent) return;
    const eng::Resources* resources = world().GetSystem<eng::Resources>();
    if (!resources) return;
    for (int index = 0; index < kGameModeCount; ++index) {
        const auto mode = static_cast<GameMode>(index);
        const int full = kTotalLevels[static_cast<size_t>(index)];
        int shipped = 0;
        // With levels 1, 2 and 4 present, the loop stops at 2 because level 3 is missing, and 2
        // becomes the total.
        while (shipped < full && !resources->Locate(ResourcePath(shipped + 1, mode)).empty())
            ++shipped;
        // Starts just past the known gap: with 2 shipped and level 3 missing, the search begins at
        // 4.
        for (int later = shipped + 2; later <= full; ++later)
            if (!resources->Locate(ResourcePath(later, mode)).empty()) {
                eng::LogWarning(ModeName(mode), " level ", later, " ships but level ", shipped + 1,
                                " does not: play ends at level ", shipped);
                break;
            }
        if (static_cast<size_t>(index) < totalLevels.size())
            totalLevels[static_cast<size_t>(index)] = shipped;
    }
    eng::LogInfo("levels shipped: ", totalLevels[0], " main, ", totalLevels[1], " emoji, ",
                 totalLevels[2], " question, ", totalLevels[3], " IQ pack, ", totalLevels[4],
                 " special");
}

int LevelManager::GetTotalLevel(int mode) const {
    if (!counted_) CountShippedLevels();
    return mode >= 0 && static_cast<size_t>(mode) < totalLevels.size()
               ? totalLevels[static_cast<size_t>(mode)]
               : 0;
}

int LevelManager::GetTotalLevel(GameMode mode) const {
    return GetTotalLevel(ModeNumber(mode));
}

std::string LevelManager::ResourcePath(int level, GameMode mode) {
    return std::string(ModeName(mode)) + "/Level " + std::to_string(level);
}

bool LevelManager::SetUp(int level, GameMode mode) {
    eng::LogInfo("LEVEL MANAGER: ", level, " mode ", ModeNumber(mode));
    lastErrors_.clear();
    // The replay path reuses the live root, so Init is not run again and loadCount_ does not rise.
    if (ModeNumber(mode) == currentMode && level == currentLevel && selectedLevelMap) {
        selectedLevelMap->SetUp(level);
        selectedLevelMap->Show();
        return true;
    }
    if (selectedLevelMap) {
        eng::GameObject& previous = selectedLevelMap->gameObject();
        previous.SetActive(false);
        world().Destroy(&previous);
    }
    selectedLevelMap = nullptr;
    currentMode = -1;  // nothing loaded until the new level is

    eng::Resources* resources = world().GetSystem<eng::Resources>();
    const std::string path = ResourcePath(level, mode);
    eng::GameObject* instance = nullptr;
    if (!resources) {
        lastErrors_.push_back({path, "", "no resources in this world"});
    } else {
        // Built under an inactive holder, so the template child is put away (Init) before
        // anything of the level wakes up.
        if (!staging_) {
            // Created on the first load and kept, so later loads reuse the same holder.
            staging_ = world().CreateObject("Loading", &transform());
            staging_->SetActive(false);
        }
        instance = resources->Instantiate(path, &staging_->transform(), &lastErrors_);
    }
    LevelMap* root = instance ? instance->GetComponent<LevelMap>() : nullptr;
    if (instance && !root) {
        // A template without a LevelMap counts as a failed load: its instance is destroyed and the
        // error joins those logged below.
        lastErrors_.push_back({path, "/root", "the level's root has no LevelMap"});
        world().Destroy(instance);
    }
    if (!root) {
        for (const auto& e : lastErrors_) eng::LogError("level ", path, " refused: ", e.ToString());
        return false;
    }
    ++loadCount_;
    instance->SetName("Level " + std::to_string(level));
    selectedLevelMap = root;
    root->Init();
    // Leaves the inactive holder only after Init has run. The level and mode are recorded next,
    // which lets an identical request take the replay path.
    instance->transform().SetParent(&transform(), false);
    currentLevel = level;
    currentMode = ModeNumber(mode);
    root->SetUp(level);
    root->Show();
    return true;
}

}  // namespace pondra
