// The monkey soak over one level and every screen its random input reaches.
#include "game/soak_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/desktop_window.h"  // before host.h, which needs it complete
#include "engine/platform/host.h"
#include "game/core/back_button_controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/game_start.h"
#include "game/services/game_services.h"
#include "game/services/local_ad_provider.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"

namespace pondra {

namespace {

/// Ten seconds of game time without anything taking input is a game left dead.
constexpr int kStuckFrames = 600;
/// A language switch this often, through the languages whose text runs differently.
constexpr int kLanguageEvery = 1500;
constexpr std::array<const char*, 5> kLanguages{"vi", "ar", "jp", "ru", "en"};
/// Start-up (loader, main scene, home, the level jump) may take this long.
constexpr int kStartFrames = 1800;

/// A small generator of its own, so a seed gives the same input on every platform.
class Dice {
  public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Range(int low, int high) {  // low..high inclusive
        return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
    }

  private:
    uint64_t state_;
};

/// A screen, a level or an advertisement that takes the player's input now.
bool SomethingTakesInput() {
    if (GameController* game = GameController::Instance.get(); game && game->canTap) return true;
    if (BackButtonController* back = BackButtonController::Instance.get())
        if (back->stackSize() > 0 || back->heldByOverlay) return true;
    Home* home = Home::Instance.get();
    return home && home->isActive();
}

/// One start of the game on the level and up to `frames` frames of random input; false when
/// the run cannot go on (a problem was reported). `played` counts the frames of input.
template <typename Problem>
bool SoakOnce(const SoakOptions& options, uint64_t seed, int frames, int& played,
              SoakResult& result, Problem& problem) {
    eng::HostOptions hostOptions;
    hostOptions.offscreen = true;
    hostOptions.audio = false;
    hostOptions.seed = seed;
    hostOptions.contentRoot = options.contentRoot;
    hostOptions.offscreenWidth = options.width;
    hostOptions.offscreenHeight = options.height;
    std::string error;
    std::unique_ptr<eng::Host> host = eng::Host::Create(hostOptions, error);
    if (!host) {
        problem("cannot start the engine: " + error);
        return false;
    }
    GameStartOptions start;
    start.memoryStore = true;
    start.desktopServices = false;
    start.level = std::string(ModeName(options.mode)) + "/" + std::to_string(options.level);
    if (!StartGame(*host, start, error)) {
        problem("cannot start the game: " + error);
        return false;
    }
    // Our own advertisements, so the back key also meets a full-screen one.
    GameServices services = GameServices::Offline();
    services.ads = std::make_shared<LocalAdProvider>();
    GameServices::Install(host->world(), std::move(services));

    host->RunHeadless(kStartFrames, [&] {
        GameController* game = GameController::Instance.get();
        return game && game->canTap && game->currentLevelMap() &&
               game->currentLevel == options.level && game->currentMode == options.mode;
    });
    if (!GameController::Instance || !GameController::Instance->canTap) {
        problem("the level never took input after start-up");
        return false;
    }

    host->input().Play(MonkeyInput(seed, frames, options.width, options.height));
    played = 0;
    int quiet = 0;
    size_t language = 0;
    host->RunHeadless(frames, [&] {
        ++played;
        if (played % kLanguageEvery == 0)
            if (LocalizationSource* texts = LocalizationSource::Of(host->world()))
                texts->SetLanguage(kLanguages[language++ % kLanguages.size()]);
        quiet = SomethingTakesInput() ? 0 : quiet + 1;
        if (quiet == kStuckFrames)
            problem("frame " + std::to_string(played - kStuckFrames) +
                    ": nothing took input for 10 s");
        return !GameController::Instance;
    });
    const GameController* game = GameController::Instance.get();
    if (!game) {
        problem("the game controller went away");
        return false;
    }
    result.levelsPlayed += game->playCount;
    result.wins += game->winCount;
    return true;
}

}  // namespace

eng::Replay MonkeyInput(uint64_t seed, int frames, int width, int height) {
    Dice dice(seed);
    std::ostringstream text;
    text << "pondra-replay/1\nseed " << seed << "\nscreen " << width << " " << height << "\n";
    auto x = [&] { return dice.Range(0, width - 1); };
    auto y = [&] { return dice.Range(0, height - 1); };
    int frame = 0;
    while (frame < frames - 60) {
        frame += dice.Range(4, 45);
        const int kind = dice.Range(0, 99);
        if (kind < 45) {  // a tap
            const int px = x(), py = y();
            text << frame << " down 0 " << px << " " << py << "\n"
                 << frame + 1 << " up 0 " << px << " " << py << "\n";
            frame += 1;
        } else if (kind < 65 || kind < 75) {  // a drag, or a quick swipe
            const bool swipe = kind >= 65;
            const int steps = swipe ? 4 : dice.Range(6, 20);
            int px = x(), py = y();
            const int tx = x(), ty = y();
            text << frame << " down 0 " << px << " " << py << "\n";
            for (int s = 1; s <= steps; ++s) {
                const int mx = px + (tx - px) * s / steps, my = py + (ty - py) * s / steps;
                text << frame + s << " move 0 " << mx << " " << my << "\n";
            }
            text << frame + steps + 1 << " up 0 " << tx << " " << ty << "\n";
            frame += steps + 1;
            px = tx;
            py = ty;
        } else if (kind < 82) {  // a pinch about a point
            const int cx = x(), cy = y();
            const int spread = dice.Range(0, 1) == 0 ? 1 : -1;
            for (int s = 0; s <= 10; ++s) {
                const int d = 40 + (spread > 0 ? s : 10 - s) * 20;
                const char* verb = s == 0 ? "down" : "move";
                text << frame + s << " " << verb << " 0 " << std::clamp(cx - d, 0, width - 1) << " "
                     << cy << "\n"
                     << frame + s << " " << verb << " 1 " << std::clamp(cx + d, 0, width - 1) << " "
                     << cy << "\n";
            }
            text << frame + 11 << " up 0 " << std::clamp(cx - 40, 0, width - 1) << " " << cy << "\n"
                 << frame + 11 << " up 1 " << std::clamp(cx + 40, 0, width - 1) << " " << cy
                 << "\n";
            frame += 11;
        } else if (kind < 87) {  // a shake, then the phone held still again
            for (int s = 0; s < 12; ++s)
                text << frame + s << " accel " << (s % 2 == 0 ? "2.5" : "-2.5") << " -1.0 0.0\n";
            text << frame + 12 << " accel 0.0 -1.0 0.0\n";
            frame += 12;
        } else if (kind < 95) {  // the back key
            text << frame << " key down Escape\n" << frame + 1 << " key up Escape\n";
            frame += 1;
        } else {  // the game paused and resumed
            const int away = dice.Range(5, 90);
            text << frame << " focus lost\n" << frame + away << " focus gained\n";
            frame += away;
        }
    }
    text << frames << " end\n";
    eng::Replay replay;
    std::vector<std::string> errors;
    ParseReplay(text.str(), replay, errors, "monkey input");
    return replay;
}

SoakResult RunSoak(const SoakOptions& options) {
    SoakResult result;
    auto problem = [&](std::string text) {
        // One line a problem, and no flood: the first few of a run say what broke.
        if (result.problems.size() < 20) result.problems.push_back(std::move(text));
    };
    int played = -1;  // frames of random input so far in this start; -1 during start-up
    int total = 0;    // frames of random input over every start
    eng::Log::Sink previous = eng::Log::SetSink({});
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error)
            problem("frame " + std::to_string(total + std::max(played, 0)) +
                    ": logged error: " + std::string(line));
        if (level >= eng::LogLevel::Warning) {
            if (previous)
                previous(level, line);
            else
                eng::Log::WriteToStderr(level, line);
        }
    });
    RegisterGameComponents();
    // The random input may quit the game through its quit dialog: it is started again on the
    // level, with the input that was left, as a player would.
    for (int start = 0; total < options.frames && result.problems.empty(); ++start) {
        if (!SoakOnce(options, options.seed + static_cast<uint64_t>(start) * 7919,
                      options.frames - total, played, result, problem))
            break;
        if (played <= 0) {
            problem("the game stopped before any input after start " + std::to_string(start));
            break;
        }
        total += played;
        played = -1;
    }
    result.frames = total;
    eng::Log::SetSink(std::move(previous));
    return result;
}

}  // namespace pondra
