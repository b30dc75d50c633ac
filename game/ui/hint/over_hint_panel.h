// The out-of-hints screen: the current level's hint for a rewarded video. The level is
// frozen while it is open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class OverHintPanel : public Panel {
  public:
    static inline eng::Ref<OverHintPanel> Instance;

    void SetUp(bool overrideBack);
    /// A rewarded video; when it was watched to the end this level's hint is unlocked
    /// (the hint count is not touched) and shown.
    void WatchAds();
    /// Closes; time runs again and taps reach the level 0.2 s later.
    void Deactive() override;
    void Close() override { Deactive(); }
    void OnBack() override { Deactive(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<OverHintPanel>& t);

  protected:
    void OnDestroy() override;

  private:
    /// Unlocks the hint of the level the screen was opened for, then shows it.
    void GrantHint();
    int level_ = 0;
    GameMode mode_ = GameMode::VizirIrav;
};

}  // namespace pondra
