// The win screen: the level won, the IQ counted up, and the ways forward that fit the mode: next
// level, replay, home, the next IQ pack, the main mode, a newly opened challenge mode or a bonus
// special level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/core/multicast.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class ResultPanel : public Panel {
  public:
    static inline eng::Ref<ResultPanel> Instance;
    /// Raised whenever the screen closes (a level's countdown stops its sound on it).
    static inline Multicast<> OnClose;

    eng::Ref<eng::Text> levelText;
    /// The challenge-opened notice.
    eng::Ref<eng::Text> newChallengeLevelText;
    /// Captions of the two play-normal buttons: the main-mode level play would resume at.
    eng::Ref<eng::Text> normalLevelTextSmall;
    eng::Ref<eng::Text> normalLevelTextBig;
    eng::Ref<eng::Text> iqText;
    eng::Ref<eng::Text> iqText2;
    /// The level's own congratulation.
    eng::Ref<eng::Text> winText;
    /// The IQ pack notice.
    eng::Ref<eng::Text> notiIQText;
    eng::Ref<eng::Button> getMoreHintBtn;
    eng::Ref<eng::Button> removeAdsBtn;
    /// One navigation per opening.
    bool canClick = false;
    /// Shown for the VizirIrav and Special modes, hidden in the others.
    std::vector<eng::Ref<eng::GameObject>> activeNormalMode;
    /// Shown for the emoji, question and IQ pack modes, hidden in the others.
    std::vector<eng::Ref<eng::GameObject>> activeIQMode;
    eng::Ref<eng::GameObject> noti;
    eng::Ref<eng::GameObject> playNormalBig;
    eng::Ref<eng::GameObject> playNormalSmall;
    eng::Ref<eng::GameObject> playNextPackIQ;
    eng::Ref<eng::GameObject> replayBtn;
    eng::Ref<eng::GameObject> homeBtn;
    eng::Ref<eng::GameObject> nextLevelBtn;
    eng::Ref<eng::GameObject> homeTopBtn;
    eng::Ref<eng::GameObject> playChallengeSmall;
    /// Icon of the opened challenge mode, one per challenge row (0 = emoji, 1 = question).
    eng::Ref<eng::Image> modeIcon;
    std::vector<eng::SpritePtr> iconList;
    /// The special-level layout and the normal layout of the lower area.
    eng::Ref<eng::GameObject> special;
    eng::Ref<eng::GameObject> normal;
    eng::Ref<eng::Image> previewSpecialImg;
    /// Entry n - 1 previews special level n.
    std::vector<eng::SpritePtr> previewSpecialSprites;
    eng::Ref<eng::GameObject> specialLevelBtn;
    /// What Share hands to the platform.
    std::string shareLink = "https://pondra.example/play";
    /// IQ packs that exist, used when the scene has no IQ pack screen to ask.
    int totalPackAvalble = 5;

    /// The level won and its coins (credited when the player moves on).
    void SetUp(int level, int earnedCoin);
    /// The level's congratulation, ready before the screen opens; `str` is not used.
    void ChangeWinText(const std::string& str);
    /// The key of a level's own congratulation: "/EndGame/Level12" on the main line,
    /// "/Special/Level3" for a special level, "/EndGame/emoji/Level3" in the other modes.
    static std::string WinTextKey(GameMode mode, int level);
    /// Remove-ads or a free hint, half the time each while advertising is on.
    void CheckBtn();
    /// The bonus special level offered every ten main-mode levels.
    void CheckSpecialLevel();
    void Next();
    void Retry();
    void ToHome();
    void OnBack() override;
    /// Credits the coins of the win, once per won level; the only way the win pays. The
    /// buttons that go on to the next level call it first.
    void SkipEndGame();
    /// A free hint for a rewarded video.
    void WatchAds();
    void OnReward();
    void PlayNextPack();
    void PlayNormalMode();
    void PlayChallengeMode();
    void OnClickPlaySpecialLevel();
    void PlaySpecialLevel();
    void Share();
    /// The remove-ads offer: the purchase of "pondra_remove_ads".
    void RemoveAds();
    /// Lets the back key work again, raises OnClose, then closes.
    void Close() override;
    /// After the interstitial the IQ is counted up again where the player can see it.
    void ShowAfterAd() override;
    void PostInit() override;

    int wonLevel() const { return level_; }
    int earnedCoin() const { return earnedCoin_; }

    static void Reflect(eng::TypeBuilder<ResultPanel>& t);

  private:
    void ShowModeLayout();
    void ShowIQPackEnd();
    void ShowChallengeOrOffer();
    void SetIQLabels(float value);
    eng::Sequence CountUpIQ();
    int level_ = 0;
    int earnedCoin_ = 0;
    eng::SequenceId countUp_ = 0;
};

}  // namespace pondra
