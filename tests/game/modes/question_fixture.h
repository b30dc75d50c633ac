// A headless game around one small question-mode level written by the test: a pile of
// cards over a card area, a submit button, a countdown ring and a wrong mark, with pointer
// helpers that tap at world positions and a clock in seconds of game time.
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
#include "game/mechanics/mechanics_components.h"
#include "game/modes/tinder_control.h"

namespace question_test {

constexpr eng::Vec2 kLeftSide{-1.5f, 0.0f};
constexpr eng::Vec2 kRightSide{1.5f, 0.0f};
constexpr eng::Vec2 kSubmitButton{0.0f, -3.0f};

/// The whole level: a pile of `cards` cards (card 0 on top, each with a printed label that
/// shares its sorting order) and `trueIdCard` the right one.
inline std::string PileLevel(int cards, int trueIdCard, const std::string& extraPileFields = "") {
    std::string list;
    std::string children;
    for (int i = 0; i < cards; ++i) {
        const std::string name = "Card" + std::to_string(i);
        const std::string order = std::to_string(cards - i);
        list += (i ? ", \"" : "\"") + name + "\"";
        children += (i ? ", " : "") + std::string(R"({"name": ")") + name + R"(",
            "components": [{"type": "SpriteRenderer", "sprite": {"shape": "rect", "size": [3, 2]},
                            "sortingOrder": )" +
                    order + R"(}],
            "children": [{"name": "Label", "position": [0, 0, -0.01],
                          "components": [{"type": "SpriteRenderer", "sprite": "emoji:🍎",
                                          "sortingOrder": )" +
                    order + "}]}]}";
    }
    return R"({"format": "pondra-scene/1", "root": {"name": "Level 1",
        "components": [{"type": "VizirIravLevelMap", "hintType": "Text"}],
        "children": [{"name": "Template", "children": [
          {"name": "Dynamic", "children": [
            {"name": "Pile", "components": [
                {"type": "BoxCollider2D", "size": [4, 3]},
                {"type": "TinderControl", "levelMap": "/", "cardList": [)" +
           list + R"(], "trueIdCard": )" + std::to_string(trueIdCard) + R"(,
                 "falseObject": "../Wrong", "countdownImg": "../Countdown/Ring",
                 "countdownGroup": "../Countdown", "Submit": "../Submit",
                 "buttonCollider": "../Submit", "endGameParticle": "../Confetti")" +
           extraPileFields + R"(}],
              "children": [)" +
           children + R"(]},
            {"name": "Submit", "position": [0, -3], "components": [
                {"type": "BoxCollider2D", "size": [2, 1]},
                {"type": "Animator", "defaultState": "Idle", "states": [
                    {"name": "Idle", "clip": {"length": 0.1, "loop": true}},
                    {"name": "SubmitButton", "clip": {"length": 0.2}, "next": "Idle"}]},
                {"type": "SubbmitTinder", "tinderControl": "../Pile"}]},
            {"name": "Countdown", "position": [0, 2], "scale": [0, 0], "children": [
                {"name": "Ring", "components": [{"type": "SpriteRenderer",
                    "sprite": {"shape": "circle", "size": [1, 1]}, "fillMethod": "Radial360"}]}]},
            {"name": "Wrong", "active": false},
            {"name": "Confetti", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                "looping": false, "emissionRate": 0, "bursts": [{"time": 0, "count": 10}]}]}]},
          {"name": "Static"}]}]}})";
}

class QuestionFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void TearDown() override {
        host_.reset();
        pondra::PrefInfo::Bind(nullptr, nullptr);
        if (!contentRoot_.empty()) std::filesystem::remove_all(contentRoot_);
    }

    /// Starts a card-pile level (see PileLevel).
    void Start(const std::string& templateText) {
        StartLevel(templateText);
        ASSERT_NE(pile(), nullptr);
    }

    /// Starts level 1 of the question mode from `templateText`.
    void StartLevel(const std::string& templateText) {
        static std::atomic<int> counter{0};
        contentRoot_ =
            std::filesystem::temp_directory_path() /
            ("pondra_question_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::path folder = contentRoot_ / "levels" / "question";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Level 1.json") << templateText;

        pondra::RegisterGameComponents();
        pondra::RegisterLevelComponents();
        pondra::RegisterQuestionModeComponents();
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = contentRoot_;
        std::string error;
        host_ = eng::Host::Create(options, error);
        ASSERT_TRUE(host_) << error;

        store_ = std::make_unique<eng::MemoryStore>();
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
        Frames(1);
        game_->SetUp(1, pondra::GameMode::question);
        ASSERT_TRUE(game_->lastLoadError.empty()) << game_->lastLoadError;
        Frames(1);
    }

    eng::World& world() { return host_->world(); }
    pondra::GameController& game() { return *game_; }
    pondra::LevelMap* map() { return game_->currentLevelMap(); }
    /// An object of the live clone by its path under "Dynamic".
    eng::GameObject* Live(const std::string& path) {
        pondra::LevelMap* level = map();
        if (!level || !level->dynamicContent) return nullptr;
        eng::Transform* t = level->dynamicContent->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    template <typename T>
    T* LiveComponent(const std::string& path) {
        eng::GameObject* go = Live(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    pondra::TinderControl* pile() { return LiveComponent<pondra::TinderControl>("Pile"); }
    int OrderOf(const std::string& path) {
        return LiveComponent<eng::SpriteRenderer>(path)->sortingOrder;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host_->Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    eng::Vec2 ScreenOf(eng::Vec2 worldPoint) {
        return world().GetService<eng::IMainCamera>()->WorldToScreen(
            {worldPoint.x, worldPoint.y, 0});
    }
    /// Press and release at one point, a frame each.
    void Tap(eng::Vec2 at) {
        Send(eng::InputEvent::PointerDown(0, ScreenOf(at)));
        Send(eng::InputEvent::PointerUp(0, ScreenOf(at)));
    }
    /// A tap on the card area, then time for the card to settle under the pile.
    void Browse(eng::Vec2 side) {
        Tap(side);
        Seconds(0.4f);
    }

  private:
    void Send(const eng::InputEvent& event) {
        host_->input().Push(event);
        Frames(1);
    }

    std::filesystem::path contentRoot_;
    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<eng::MemoryStore> store_;
    pondra::GameController* game_ = nullptr;
};

}  // namespace question_test
