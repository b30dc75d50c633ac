// Starting the game on a host.
#include "game/game_start.h"

#include <charconv>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/data/resources.h"
#include "engine/platform/scene_replay_targets.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_path.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/game_loader.h"
#include "game/core/level_manager.h"
#include "game/core/level_map.h"
#include "game/core/pref_info.h"
#include "game/services/game_services.h"
#include "game/services/localization_source.h"
#include "game/services/reporting_services.h"
#include "game/ui/home/home.h"
#include "game/ui/settings/first_run_language.h"
#include "game/ui/settings/quit_panel.h"

namespace pondra {

namespace {

/// Owns the progress store for as long as the world lives and unbinds it when it goes; a
/// player's quit writes it out and ends the host's run after the frame.
class GameSession final : public eng::WorldSystem, public IApplicationQuit {
  public:
    // Takes over the store, while the host is only referenced and has to outlive the session.
    GameSession(std::unique_ptr<eng::KeyValueStore> s, eng::Host& h)
        : store(std::move(s)), host(h) {}
    ~GameSession() override {
        // The progress facade is unbound only while it still points at this store, so a binding
        // made since to another store stays in place. It has to happen here, because the store
        // itself is destroyed right after this body.
        if (&PrefInfo::Store() == store.get()) PrefInfo::Bind(nullptr, nullptr);
        store->Flush();
    }
    void OnApplicationFocus(eng::World&, bool hasFocus) override {
        // Progress is written out whenever the window loses focus, so a run that ends in the
        // background without a quit keeps what was reached up to then.
        if (!hasFocus) store->Flush();
    }
    void RequestQuit() override {
        store->Flush();
        eng::LogInfo("quitting");
        host.RequestQuit();
    }
    std::unique_ptr<eng::KeyValueStore> store;
    eng::Host& host;
};

/// What became of the level asked for on the command line, for HeadlessStartProblem.
class LevelJumpRecord final : public eng::WorldSystem {
  public:
    std::string level;  // "VizirIrav/3"
    bool started = false;
    std::string refused;  // why the game did not open it
};

/// Starts the level asked for on the command line once start-up has brought the home
/// screen up, then removes itself.
class LevelJump final : public eng::Component {
  public:
    int level = 1;
    GameMode mode = GameMode::VizirIrav;

  protected:
    void Update() override {
        Controller* controller = Controller::Instance.get();
        // Returning leaves the component in place, so the next frame's Update asks again until the
        // home screen is ready; everything below therefore runs once.
        if (!controller || !controller->isHomeReady()) return;
        // Asked for by name, a level that ships is played even when a gap in its mode's
        // numbering keeps it out of the player's way through the levels.
        LevelJumpRecord* record = world().GetSystem<LevelJumpRecord>();
        GameController* game = GameController::Instance.get();
        LevelManager* levels = LevelManager::Instance.get();
        const eng::Resources* resources = world().GetSystem<eng::Resources>();
        // With a total of 10, level 12 is past the end: if its resource is found it goes straight
        // to PrepareLevel, otherwise to PlayChallenge like an ordinary level, and the record then
        // names the total of 10.
        const bool pastTheEnd = levels && level > levels->GetTotalLevel(mode);
        const bool ships =
            resources && !resources->Locate(LevelManager::ResourcePath(level, mode)).empty();
        if (pastTheEnd && ships) {
            if (Home* home = Home::Instance.get()) {
                // This path does not go through the home screen's own start, so the screen is
                // marked as started and hidden by hand before the level is prepared.
                home->isStarted = true;
                home->Hide();
            }
            controller->PrepareLevel(level, mode, false);
        } else {
            controller->PlayChallenge(level, mode, false);
        }
        // The verdict is taken straight after the call above, so it knows only of load errors
        // reported by then. A missing level past the end is named first, ahead of any load error.
        // `levels` cannot be null in this branch, since pastTheEnd is false without it.
        if (record && pastTheEnd && !ships)
            record->refused = "the game has " + std::to_string(levels->GetTotalLevel(mode)) +
                              " levels of " + std::string(ModeName(mode));
        else if (record && game && !game->lastLoadError.empty())
            record->refused = game->lastLoadError;
        else if (record)
            record->started = true;
        // The whole object goes, not just the component: StartGame made it for this one jump.
        world().Destroy(&gameObject());
    }
};

std::unique_ptr<eng::KeyValueStore> OpenStore(const GameStartOptions& options) {
    if (options.memoryStore) return std::make_unique<eng::MemoryStore>();
    std::filesystem::path path =
        eng::ResolveStorePath(eng::StorePathSources::FromEnvironment(options.storePath));
    // Without a usable path the game still starts, on a store that is gone when the run ends.
    if (path.empty()) {
        eng::LogWarning("no place to keep progress (no home folder): it lasts for this run only");
        return std::make_unique<eng::MemoryStore>();
    }
    return eng::SqliteStore::Open(path);
}

/// The stored language, seeded once from the desktop's locale before the first text shows.
std::string StoredLanguage() {
    return ChooseFirstRunLanguage(PrefInfo::Store(), ProcessEnvironment());
}

}  // namespace

// Splits at the first slash: "VizirIrav/3" gives the name "VizirIrav" and the number "3". `level`
// is written only on success, but `mode` is already set when a valid mode is followed by a bad
// number, so callers must not use it after a false.
bool ParseLevelArgument(const std::string& text, int& level, GameMode& mode, std::string& error) {
    size_t slash = text.find('/');
    if (slash == std::string::npos) {
        error = "a level is <mode>/<number>, for example VizirIrav/3 (got \"" + text + "\")";
        return false;
    }
    std::string name = text.substr(0, slash);
    if (!ModeFromName(name, mode)) {
        error =
            "unknown mode \"" + name + "\" (one of VizirIrav, emoji, question, iqPack, Special)";
        return false;
    }
    std::string number = text.substr(slash + 1);
    int value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that is no digit, so "3x" yields 3 with the pointer
    // on the x; comparing it with the end rejects that. A number too large for int fails through
    // `ec`, and "-2" parses but falls to the range check below.
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        error = "\"" + number + "\" is not a level number";
        return false;
    }
    // The default total is static, so it can be asked before any LevelManager exists. The jump
    // later compares with the live manager's total, which is why a number accepted here can still
    // be past the end there.
    const int total = LevelManager::DefaultTotalLevel(mode);
    if (value < 1 || value > total) {
        error = name + " has levels 1 to " + std::to_string(total) + " (got " + number + ")";
        return false;
    }
    level = value;
    return true;
}

bool StartGame(eng::Host& host, const GameStartOptions& options, std::string& error) {
    try {
        RegisterGameComponents();
    } catch (const eng::RegistryError& e) {
        error = e.what();
        return false;
    }
    eng::World& world = host.world();

    // Zero stands for no jump; a parsed level is at least 1. The argument is parsed before the
    // store is opened, so a bad one ends the start without touching the progress file.
    int jumpLevel = 0;
    GameMode jumpMode = GameMode::VizirIrav;
    if (!options.level.empty() && !ParseLevelArgument(options.level, jumpLevel, jumpMode, error))
        return false;

    // The world owns the session and the session owns the store. The facade must be bound before
    // the language is chosen below, because StoredLanguage reads PrefInfo::Store().
    auto& session = world.AddSystem<GameSession>(OpenStore(options), host);
    world.ProvideService<IApplicationQuit>(&session);
    PrefInfo::Bind(session.store.get(), &world.clock());

    LocalizationSource& texts = LocalizationSource::Install(world, host.contentRoot() / "i18n");
    const std::string language = options.lang.empty() ? StoredLanguage() : options.lang;
    // An unavailable language falls back to English; when "en" itself was asked for there is
    // nothing to fall back to, so it is not tried twice.
    if (!texts.SetLanguage(language) && language != "en") {
        eng::LogWarning("language \"", language, "\" is not available; showing English");
        texts.SetLanguage("en");
    }

    ServiceSettings settings = ServiceSettings::FromEnvironment();
    settings.loopbackOnly = options.loopbackOnly;
    GameServices::Install(
        world, options.desktopServices ? GameServices::Desktop(settings) : GameServices::Offline());
    // Analytics, remote settings and reminders for a player; tools and tests keep theirs.
    if (options.desktopServices) {
        // Resolved from the same sources as in OpenStore, so both mean the same file; a memory
        // store has no file and passes an empty path.
        const std::filesystem::path storeFile =
            options.memoryStore
                ? std::filesystem::path()
                : eng::ResolveStorePath(eng::StorePathSources::FromEnvironment(options.storePath));
        ReportingServices::Install(
            world, ReportingServices::Desktop(*session.store, storeFile, PrefInfo::Now(),
                                              options.loopbackOnly));
    }

    if (jumpLevel > 0) {
        world.AddSystem<LevelJumpRecord>().level = options.level;
        eng::GameObject* jump = world.CreateObject("Level jump");
        // The jump waits for the home screen, which comes up after the loader scene has given way
        // to the main one, so its object must survive that scene change.
        world.DontDestroyOnLoad(jump);
        auto* component = jump->AddComponent<LevelJump>();
        component->level = jumpLevel;
        component->mode = jumpMode;
    }

    // Named replay lines ("tap Dynamic/Answer2") aim at the level being played.
    host.replayTargets().SetScope([]() -> eng::GameObject* {
        // Looked up on each call instead of being captured once, because the level's content is
        // destroyed and cloned anew for each play. Null means no level is up.
        GameController* game = GameController::Instance.get();
        LevelMap* map = game ? game->currentLevelMap() : nullptr;
        return map ? map->content.get() : nullptr;
    });

    std::vector<eng::LoadError> errors;
    // Loaded last, so that the store, texts, services and jump are already in place when the
    // loader's components come to life.
    if (!host.resources().Instantiate("Loader", nullptr, &errors)) {
        error = "the loader scene could not be loaded";
        for (const auto& e : errors) error += "\n  " + e.ToString();
        return false;
    }
    return true;
}

// The loader's error is reported first, since a main scene that failed to load also explains a
// jump that never happened. Without a level asked for there is no record and the result is empty.
std::string HeadlessStartProblem(eng::World& world) {
    if (const GameLoader* loader = world.FindObjectOfType<GameLoader>(true))
        if (!loader->error().empty()) return loader->error();
    if (const LevelJumpRecord* jump = world.GetSystem<LevelJumpRecord>()) {
        if (!jump->refused.empty()) return jump->level + " could not be started: " + jump->refused;
        // Neither refused nor started means LevelJump never got past its wait for the home screen.
        if (!jump->started)
            return jump->level +
                   " was not started: the home screen was not up within the frames "
                   "run";
    }
    return {};
}

}  // namespace pondra
