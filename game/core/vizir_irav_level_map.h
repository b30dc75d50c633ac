// The root class of every level template: turns the level's win and loss into the game
// controller's actions, re-clones the template for each play and shows the level's hint.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "game/core/game_mode.h"
#include "game/core/level_map.h"
#include "game/core/multicast.h"

namespace pondra {

enum class HintType : int {
    Text = 0,
    SwipeToMove = 1,
    SwipeToRotate = 2,
    Sushi = 3,
    BouncyDog = 4,
    BouncyPad = 5,
    Flag = 6,
    Image = 7,
    Other = 8,
    SwipeToErase = 9,
    NoHint = 10,
    DragTo = 11,
    DragToFit = 12,
    Draw = 13,
    TapToFillColor = 14,
    DragToMove2 = 15,
    FindPicture = 16,
    ParkCar = 17,
    Find = 18,
};

}  // namespace pondra

ENG_ENUM_NAMES(pondra::HintType, "Text", "SwipeToMove", "SwipeToRotate", "Sushi", "BouncyDog",
               "BouncyPad", "Flag", "Image", "Other", "SwipeToErase", "NoHint", "DragTo",
               "DragToFit", "Draw", "TapToFillColor", "DragToMove2", "FindPicture", "ParkCar",
               "Find");

namespace pondra {

class VizirIravLevelMap : public LevelMap {
  public:
    /// Level scripts whose hint is drawn in the level itself subscribe while enabled.
    static inline Multicast<> OnShowHint;

    HintType hintType = HintType::Text;
    /// The picture an Image hint shows.
    eng::SpritePtr hintSprite;
    bool cleaning = false;

    void Init() override;
    /// Destroys the live clone, clones the template again and clears `isFinished`.
    void SetUp(int level) override;
    void Show() override;
    void Check() override;
    /// Wins once: the win caption goes to the win screen, then the game controller finishes.
    void Finish() override;
    /// Loses once: the lose clip, then after 1 s the game controller's GameOver.
    void Lose() override;
    /// Loses one of the IQ pack's in-level lives, once.
    void IQPackLose();
    void ShowHint() override;
    /// Destroys the live clone and any older copy.
    void Clean();

    /// The localisation key (or empty) a hint of `type` shows in `mode` at `level`; for Image,
    /// Other and NoHint it is empty.
    static std::string HintKey(HintType type, GameMode mode, int level);

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        LevelMap::Reflect(t);
        t.Is("VizirIravLevelMap");
        t.Field("hintType", &VizirIravLevelMap::hintType)
            .Field("hintSprite", &VizirIravLevelMap::hintSprite)
            .Method("IQPackLose", &VizirIravLevelMap::IQPackLose);
    }

  private:
    eng::Sequence LoseRoutine();
};

}  // namespace pondra
