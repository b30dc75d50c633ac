// The application controller: first-run set-up, bringing up the home screen, starting a
// level from any menu, the table that opens the challenge modes, and the pointer test
// every tap mechanic asks first.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_mode.h"

namespace pondra {

class Controller : public eng::Component {
  public:
    static inline eng::Ref<Controller> Instance;

    static constexpr int kChallengeRows = 3;
    static constexpr int kChallengeColumns = 18;
    using ChallengeTable = std::array<std::array<int, kChallengeColumns>, kChallengeRows>;
    /// Row r: the main-mode levels at which challenge mode r + 1 grows, in pairs.
    static constexpr ChallengeTable kLevelChallengeUnlock{{
        {15, 25, 55, 65, 95, 105, 135, 145, 175, 185, 205, 215, 225, 245, 260, 275, 290, 310},
        {35, 45, 75, 85, 115, 125, 155, 165, 195, 210, 245, 255, 285, 295, 325, 335, 1000, 1000},
        {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
         1000, 1000, 1000},
    }};
    /// Levels a challenge pair entry opens.
    static constexpr int kLevelsPerEntry = 5;
    /// Display names of modes 0–2 on the win screen.
    static inline const std::array<std::string, 3> MODE_NAMES{"VIZIR IRAV", "EMOJI", "QUESTION"};
    /// Seconds between start-up and the home screen.
    static constexpr float kHomeDelay = 1.5f;
    /// Test-build coins.
    static constexpr int kTestCoins = 50000;
    /// First-run IQ before the per-level increments.
    static constexpr float kBaseIQ = 80.0f;

    eng::Ref<eng::GameObject> mainCanvas;
    eng::Ref<eng::SpriteRenderer> loadingImg;
    /// The start-up cover.
    eng::Ref<eng::GameObject> loadingObj;
    /// The waiting overlay of the connectivity probe.
    eng::Ref<eng::GameObject> pleaseWaitPanel;
    eng::Ref<eng::GameObject> fadeStageObj;
    /// Test build: coins, free hints and the level-jump field.
    bool isTest = false;
    /// Build without advertising.
    bool isNoAds = false;
    ChallengeTable levelChallengeUnlock = kLevelChallengeUnlock;

    /// The one way menus start a level. A level past the mode's last shows the
    /// end-of-content panel instead.
    void PlayChallenge(int level, GameMode mode, bool delay);
    void PrepareLevel(int level, GameMode mode, bool delay);
    /// Brings up the home screen.
    void SetUp();
    void SetUpHome();

    /// The challenge row (0 or 1) whose table holds `currentLevel`, -1 when none;
    /// `isFirst` is true for the first entry of a pair.
    int IsAtUnlockLevel(int currentLevel, bool& isFirst) const;
    /// Levels of a challenge mode made available by main-mode progress, capped by its size.
    int GetMaxLevel(GameMode currentMode) const;
    /// The pointer (mouse or first touch) is over an interface element.
    bool IsPointerOverUIObject() const;
    void ActiveFadeUI();

    /// The table queries on any table (what the members answer with levelChallengeUnlock).
    static int UnlockRowOf(const ChallengeTable& table, int currentLevel, bool& isFirst);
    /// `unlockedMain` is the unlocked main-mode level, `totalOfMode` the mode's size.
    static int MaxLevelOf(const ChallengeTable& table, GameMode mode, int unlockedMain,
                          int totalOfMode);
    /// The answers of the scene's controller, or of the built-in table when there is none.
    static int UnlockRow(int currentLevel, bool& isFirst);
    static int MaxLevel(GameMode mode);

    /// The first-run IQ: 80 plus a level win's increment for each unlocked main level.
    static float FirstRunIQ(int unlockedLevel, eng::Random& random);
    /// Start-up has brought the home screen up.
    bool isHomeReady() const { return homeReady_; }

    static void Reflect(eng::TypeBuilder<Controller>& t);

  protected:
    void Awake() override;
    void Start() override;

  private:
    eng::Sequence StartUpRoutine();
    eng::Sequence PrepareRoutine(int level, GameMode mode, bool delay);
    bool homeReady_ = false;
};

}  // namespace pondra
