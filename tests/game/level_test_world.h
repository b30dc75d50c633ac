// A headless game around one small level template written by the test: the engine host
// offscreen over a temporary content folder, a camera, the level manager and the game
// controller over a fresh in-memory store, and pointer helpers that press, move and release
// at world positions.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/store/memory_store.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/game_start.h"
#include "game/levels/level_components.h"

namespace level_world {

// Boots a silent offscreen host over a temporary folder holding a single level and advances it by
// hand, a sixtieth of a second per frame. StartLevel must run before the other helpers, because
// they dereference the host and game it creates. The pointer helpers turn a world point into a
// screen point through the main camera, queue the event and step a frame, so the game has had its
// chance to react when they return.
class LevelTestWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The order matters: the host goes first, while the store and clock that PrefInfo is bound to
    // still exist for anything shutting down. The folder goes last, when no host is using it. The
    // path is empty if the test never started a level.
    void TearDown() override {
        host_.reset();
        pondra::PrefInfo::Bind(nullptr, nullptr);
        if (!contentRoot_.empty()) std::filesystem::remove_all(contentRoot_);
    }

    /// Starts level 1 of `mode` from `templateText`.
    void StartLevel(const std::string& templateText, pondra::GameMode mode) {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates levels started within one process.
        contentRoot_ =
            std::filesystem::temp_directory_path() /
            ("pondra_level_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::path folder =
            contentRoot_ / "levels" / std::string(pondra::ModeName(mode));
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host exists.
        std::ofstream(folder / "Level 1.json") << templateText;

        // Templates name their components by type, so the types are registered before a level is
        // loaded.
        pondra::RegisterGameComponents();
        pondra::RegisterLevelComponents();
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = contentRoot_;
        std::string error;
        host_ = eng::Host::Create(options, error);
        ASSERT_TRUE(host_) << error;

        store_ = std::make_unique<eng::MemoryStore>();
        // The clock belongs to the host's world, so binding has to wait for the host; it still
        // comes before the game objects below are created.
        pondra::PrefInfo::Bind(store_.get(), &world().clock());

        eng::GameObject* camera = world().CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetLocalPosition({0, 0, -10});
        auto* lens = camera->AddComponent<eng::Camera>();
        lens->orthographicSize = 5.0f;
        lens->isMain = true;

        eng::GameObject* holder = world().CreateObject("Game");
        auto* manager = holder->AddComponent<pondra::LevelManager>();
        game_ = holder->AddComponent<pondra::GameController>();
        game_->levelManager = manager;
        // One frame passes before SetUp and another after it, giving first the controller and then
        // the new level a frame to start.
        Frames(1);
        game_->SetUp(1, mode);
        ASSERT_TRUE(game_->lastLoadError.empty()) << game_->lastLoadError;
        Frames(1);
    }

    eng::World& world() { return host_->world(); }
    pondra::GameController& game() { return *game_; }
    pondra::LevelMap* map() { return game_->currentLevelMap(); }
    /// An object of the live clone by its path under "Dynamic".
    eng::GameObject* Live(const std::string& path) {
        pondra::LevelMap* level = map();
        // Gives null both when no level is live and when the path leads nowhere, and LiveComponent
        // passes that null on.
        if (!level || !level->dynamicContent) return nullptr;
        eng::Transform* t = level->dynamicContent->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    template <typename T>
    T* LiveComponent(const std::string& path) {
        eng::GameObject* go = Live(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host_->Step(kFrame);
    }
    // Adding a half rounds to the nearest frame, so 1.2 seconds is 72 frames even if the float
    // product falls just short of 72.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    eng::Vec2 ScreenOf(eng::Vec2 worldPoint) {
        return world().GetService<eng::IMainCamera>()->WorldToScreen(
            {worldPoint.x, worldPoint.y, 0});
    }
    /// Each of these takes one frame.
    void Press(eng::Vec2 at) { Send(eng::InputEvent::PointerDown(0, ScreenOf(at))); }
    void Move(eng::Vec2 to) { Send(eng::InputEvent::PointerMove(0, ScreenOf(to))); }
    void Release(eng::Vec2 at) { Send(eng::InputEvent::PointerUp(0, ScreenOf(at))); }
    /// Press and release at one point, a frame each.
    void Tap(eng::Vec2 at) {
        Press(at);
        Release(at);
    }

  private:
    void Send(const eng::InputEvent& event) {
        host_->input().Push(event);
        Frames(1);
    }

    std::filesystem::path contentRoot_;
    // TearDown resets this explicitly, because members are destroyed in reverse order and the
    // store would otherwise go before the host.
    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<eng::MemoryStore> store_;
    // Owned by the host's world, so it is valid only until TearDown resets the host.
    pondra::GameController* game_ = nullptr;
};

}  // namespace level_world
