// The question-mode tests' fixture: the shared headless level world started on a question
// level, and that level's usual build: a pile of cards over a card area, a submit button, a
// countdown ring and a wrong mark.
#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/modes/modes_components.h"
#include "game/modes/tinder_control.h"
#include "tests/game/level_test_world.h"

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

class QuestionFixture : public level_world::LevelTestWorld {
  protected:
    /// Starts a card-pile level (see PileLevel).
    void Start(const std::string& templateText) {
        StartLevel(templateText);
        ASSERT_NE(pile(), nullptr);
    }

    /// Starts level 1 of the question mode from `templateText`.
    void StartLevel(const std::string& templateText) {
        pondra::RegisterQuestionModeComponents();
        LevelTestWorld::StartLevel(templateText, pondra::GameMode::question);
    }

    pondra::TinderControl* pile() { return LiveComponent<pondra::TinderControl>("Pile"); }
    int OrderOf(const std::string& path) {
        return LiveComponent<eng::SpriteRenderer>(path)->sortingOrder;
    }

    /// A tap on the card area, then time for the card to settle under the pile.
    void Browse(eng::Vec2 side) {
        Tap(side);
        Seconds(0.4f);
    }
};

}  // namespace question_test
