// The in-game HUD: the level caption in the form of the mode, the hint button with the hint
// count, skip, retry, pause and home, the IQ pack's hearts and step markers, and the
// opening of the win and fail screens a moment after a level ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/i18n/localization.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class MasterControl;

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
    /// One per heart slot, left to right.
    std::vector<eng::Ref<eng::Image>> heartImgs;
    /// The ten step markers of an IQ pack.
    std::vector<eng::Ref<eng::Image>> levelSprites;
    eng::SpritePtr levelLock;
    eng::SpritePtr levelPlaying;
    eng::SpritePtr levelComplete;
    /// Step caption of the IQ pack mode.
    eng::Ref<eng::Text> levelIQText;
    /// Level caption of the emoji and question modes.
    eng::Ref<eng::Text> levelEmojiText;
    /// Shown only while advertising is on (and not in IQ packs).
    eng::Ref<eng::GameObject> adsBtnObj;
    /// The number one IQ pack level hides in the HUD; its collider is below it.
    eng::Ref<eng::GameObject> numberForLevel10PackIQ1;
    eng::Ref<eng::Text> modeNameText;
    /// Cleared while a result screen is being opened.
    bool canBack = true;
    /// Seconds of play before the hint button starts asking for attention.
    float timeToPlayHintAnim = 15.0f;
    /// The hint button's attention animation; enabled = playing.
    eng::Ref<eng::Animator> hintAnim;
    /// Hint presses in this play of the level.
    int totalClickHint = 0;
    /// Seconds since set-up, up to `timeToPlayHintAnim`.
    float currentTime = 0.0f;
    /// The attention animation has been started or is no longer wanted.
    bool canShowHintAnim = false;

    void SetUp(int level, GameMode mode);
    /// Shows `current` hearts: new ones pop in one after another, lost ones vanish at once.
    void UpdateHeart(int current);
    /// The step caption and the ten markers of the IQ pack.
    void UpdateLevelIQPack();
    /// The advertising button, after set-up and after a purchase.
    void CheckAd();
    /// The hint count and its badge (shown while the count is above 0).
    void UpdateHintCount(int totalHints);
    /// Shows the level's hint: free when already paid for, else one hint is spent; with no
    /// hint left the out-of-hints screen opens.
    void Hint();
    /// Wins the level after a rewarded video.
    void Skip();
    void Retry();
    void OpenPause();
    /// The advertising button's action: buys the removal of advertising.
    void RemoveAds();
    void ToHome();
    /// Opens the win screen `timeActiveResultPanel` seconds later and closes the HUD.
    void ShowResult(int level, int earnedCoin);
    /// Opens the fail screen `timeActiveResultPanel` seconds later and closes the HUD.
    void ShowResultFail(int level, int earnedCoin);
    void ShowHintAnim();
    /// The caption again in the new language.
    void OnLanguageChanged();

    int level() const { return level_; }
    GameMode mode() const { return mode_; }

    void Show() override;
    void Active() override;
    void Deactive() override;
    void Close() override;
    void Hide() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<GameUI>& t);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Sequence ShowResultRoutine(int level, int earnedCoin);
    eng::Sequence ShowResultFailRoutine(int level);
    void StopHintAnim();
    void StopHeartPopIns();
    void ListenToLanguage();
    /// After any purchase the advertising button is checked again (once for the HUD's life).
    void ListenToPurchases();
    int level_ = 0;
    GameMode mode_ = GameMode::VizirIrav;
    eng::Localization::ListenerId languageListener_ = 0;
    eng::Ref<MasterControl> purchaseHub_;
    uint64_t purchaseListener_ = 0;
    /// The pop-in running on each heart slot (0 when none).
    std::vector<eng::SequenceId> heartPopIns_;
};

}  // namespace pondra
