// Offered when a challenge mode has nothing new left: replay a random level of it, or go
// back to the main levels.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class PlayRandomLevelPanel : public Panel {
  public:
    static inline eng::Ref<PlayRandomLevelPanel> Instance;

    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> currentLevelNomarlMode;
    GameMode clickMode = GameMode::emoji;
    int maxLevel = 1;
    /// The level the last press started.
    int levelCreate = 0;

    /// `message` is already localised; random levels are drawn below `maxLevel`.
    void SetUp(const std::string& message, GameMode mode, int maxLevel);
    void OnClickPlayRandom();
    void OnClickNormalMode();
    void PostInit() override;
    /// Closing gives the level its input back.
    void Close() override;

    static void Reflect(eng::TypeBuilder<PlayRandomLevelPanel>& t);
};

}  // namespace pondra
