// The in-game HUD: the level caption for the mode, the hint button with the hint count,
// retry and home, the IQ pack's hearts, and the opening of the win screen after a level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel.h"

namespace pondra {

class GameUI : public Panel {
  public:
    static inline eng::Ref<GameUI> Instance;

    /// Level caption of the VizirIrav and Special modes.
    eng::Ref<eng::Text> challengeLevelText;
    /// Hints owned.
    eng::Ref<eng::Text> totalHintText;
    /// Seconds between the request to show a result screen and its opening.
    float timeActiveResultPanel = 0.5f;
    eng::Ref<eng::GameObject> hintButton;
    /// The badge behind the hint count.
    eng::Ref<eng::GameObject> hintBg;
    eng::Ref<eng::GameObject> heartGroup;
    eng::Ref<eng::GameObject> iqPackGroup;
    eng::Ref<eng::GameObject> vizirIravGroup;
    eng::Ref<eng::GameObject> emojiGroup;
    std::vector<eng::Ref<eng::Image>> heartImgs;
    eng::Ref<eng::Text> levelEmojiText;
    eng::Ref<eng::Text> modeNameText;
    /// Cleared while a result screen is being opened.
    bool canBack = true;

    void SetUp(int level, GameMode mode);
    /// Shows the first `current` hearts.
    void UpdateHeart(int current);
    /// The hint count and its badge (shown while the count is above 0).
    void UpdateHintCount(int totalHints);
    /// Shows the level's hint: free when already paid for, else one hint is spent; with no
    /// hint left the out-of-hints message opens.
    void Hint();
    void Retry();
    void ToHome();
    /// Opens the win screen `timeActiveResultPanel` seconds later and closes the HUD.
    void ShowResult(int level, int earnedCoin);

    void Show() override;
    void Active() override;
    void Deactive() override;
    void Close() override;
    void Hide() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<GameUI>& t);

  private:
    eng::Sequence ShowResultRoutine(int level, int earnedCoin);
    int level_ = 0;
    GameMode mode_ = GameMode::VizirIrav;
};

}  // namespace pondra
