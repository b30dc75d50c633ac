// Headless game worlds for the core and screen tests: a temporary content folder with the
// game's scenes and texts plus small level templates written by the test, the engine host
// offscreen, a memory store, a manual clock, fake outside services and captured analytics.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/input/input_system.h"
#include "engine/platform/host.h"
#include "engine/store/memory_store.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/game_start.h"
#include "game/services/analytics.h"
#include "game/services/fake_services.h"
#include "game/services/game_services.h"
#include "game/services/localization_source.h"

namespace gametest {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A level template: a root with the level component, its template child with "Dynamic"
/// (holding `dynamicChildren`) and "Static".
inline std::string LevelTemplate(const std::string& dynamicChildren = "",
                                 const std::string& rootFields = "") {
    return R"({"format": "pondra-scene/1", "root": {"name": "Level",
        "components": [{"type": "VizirIravLevelMap")" +
           (rootFields.empty() ? std::string() : ", " + rootFields) + R"(}],
        "children": [{"name": "Template", "children": [
            {"name": "Dynamic", "children": [)" +
           dynamicChildren + R"(]},
            {"name": "Static"}]}]}})";
}

/// A content folder of the test's own, removed afterwards.
class TempContent {
  public:
    TempContent() {
        static std::atomic<int> counter{0};
        root_ =
            std::filesystem::temp_directory_path() /
            ("pondra_game_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    /// Copies a file of the checkout's content folder.
    void CopyFromCheckout(const std::string& relative) const {
        std::filesystem::path to = root_ / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / relative,
                                   to, std::filesystem::copy_options::overwrite_existing);
    }
    /// Copies the main scene with every template it nests (sound manager, screens).
    void CopyMainSceneFromCheckout() const {
        CopyFromCheckout("scenes/Main.json");
        CopyFromCheckout("scenes/SoundManager.json");
        const std::filesystem::path screens =
            std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / "scenes" / "screens";
        for (const auto& entry : std::filesystem::directory_iterator(screens))
            if (entry.path().extension() == ".json")
                CopyFromCheckout("scenes/screens/" + entry.path().filename().string());
    }
    void Level(pondra::GameMode mode, int level, const std::string& text = LevelTemplate()) const {
        Write("levels/" + std::string(pondra::ModeName(mode)) + "/Level " + std::to_string(level) +
                  ".json",
              text);
    }

  private:
    std::filesystem::path root_;
};

/// The engine host over a temporary content folder, with the game's store, texts and
/// services bound the way StartGame binds them, but fakes in place of the outside world.
class GameWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        // The few templates a test writes stand for the whole game.
        pondra::LevelManager::readTotalsFromContent = false;
        pondra::RegisterGameComponents();
        CaptureEvents();
        pondra::PrefInfo::Bind(&store,
                               clock.get());  // tests may set progress before the host starts
        content.CopyFromCheckout("i18n/en.json");
    }
    void TearDown() override {
        host_.reset();
        pondra::LevelManager::readTotalsFromContent = true;
        pondra::PrefInfo::Bind(nullptr, nullptr);
        pondra::Analytics::SetSink({});
    }

    /// Creates the host (call after writing content).
    /// Throws when the host cannot start, so the test stops there.
    void StartHost() {
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = content.root();
        std::string error;
        host_ = eng::Host::Create(options, error);
        if (!host_) throw std::runtime_error("no host: " + error);
        world().SetClock(clock);
        pondra::LocalizationSource::Install(world(), content.root() / "i18n").SetLanguage("en");
        pondra::GameServices services;
        services.ads = ads;
        services.connectivity = network;
        services.urlOpener = links;
        pondra::GameServices::Install(world(), services);
    }

    /// The main scene of the checkout over the test's content, up to the home screen; throws
    /// when it does not get there.
    void StartMainScene() {
        content.CopyMainSceneFromCheckout();
        StartHost();
        std::vector<eng::LoadError> errors;
        if (!host_->resources().Instantiate("Main", nullptr, &errors))
            throw std::runtime_error("the main scene does not load: " +
                                     (errors.empty() ? std::string() : errors.front().ToString()));
        CaptureEvents();  // the scene's analytics manager took the events over
        for (int i = 0; i < 600 && !(pondra::Controller::Instance &&
                                     pondra::Controller::Instance->isHomeReady());
             ++i)
            Frames(1);
        if (!pondra::Controller::Instance || !pondra::Controller::Instance->isHomeReady())
            throw std::runtime_error("the home screen never came up");
    }

    /// Every Analytics::Log from now on lands in `events`, at once.
    void CaptureEvents() {
        pondra::Analytics::SetSink([this](const std::string& e) { events.push_back(e); });
    }

    eng::World& world() { return host_->world(); }
    eng::Host& host() { return *host_; }
    pondra::GameController& game() { return *pondra::GameController::Instance; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host_->Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Key(const std::string& name) {
        host_->input().Push(eng::InputEvent::KeyDown(name));
        host_->input().Push(eng::InputEvent::KeyUp(name));
    }
    /// Waits for the video the screen asked for and ends it; false when none came. An
    /// interstitial the screens asked for on opening is closed on the way.
    bool AnswerVideo(bool earned) {
        for (int i = 0; i < 30 && ads->waitingRewarded() == 0; ++i) {
            ads->CloseInterstitial();
            Frames(1);
        }
        const bool answered = ads->AnswerRewarded(earned);
        Frames(2);
        return answered;
    }
    bool Logged(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    TempContent content;
    eng::MemoryStore store;
    std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
    std::shared_ptr<pondra::FakeAdProvider> ads = std::make_shared<pondra::FakeAdProvider>();
    std::shared_ptr<pondra::FakeConnectivity> network =
        std::make_shared<pondra::FakeConnectivity>();
    std::shared_ptr<pondra::FakeUrlOpener> links = std::make_shared<pondra::FakeUrlOpener>();
    std::vector<std::string> events;

  private:
    std::unique_ptr<eng::Host> host_;
};

}  // namespace gametest
