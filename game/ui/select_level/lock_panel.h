// Shown for a special level the player has not earned yet: how many main levels it needs,
// and a button to go on with the main levels instead.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class LockPanel : public Panel {
  public:
    static inline eng::Ref<LockPanel> Instance;

    eng::Ref<eng::Text> currentLevelText;
    eng::Ref<eng::Text> messageText;
    /// The main-mode level the play button starts.
    int currentLevel = 1;

    /// `message` is already localised.
    void SetUp(const std::string& message, bool overrideBack);
    void OnClickPlayNow();
    /// Closing gives the screen below its input back.
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<LockPanel>& t);
};

}  // namespace pondra
