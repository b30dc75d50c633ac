// The fail screen: one stored heart is spent, the hearts left are shown, and the player may
// retry, continue or skip after a rewarded video, go back to the main mode, or go home.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/multicast.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class ResultPanelFail : public Panel {
  public:
    static inline eng::Ref<ResultPanelFail> Instance;
    /// Raised whenever the screen closes (a level's countdown stops its sound on it).
    static inline Multicast<> OnClose;

    /// Refill countdown; emptied by the heart refill clock once the hearts are full.
    eng::Ref<eng::Text> liveText;
    /// Mode caption and three-digit level number.
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> challengeLevelText;
    /// Caption of the play-normal button.
    eng::Ref<eng::Text> levelText2;
    eng::Ref<eng::Text> priceText;
    /// "x" + hearts left.
    eng::Ref<eng::Text> currentLiveText;
    eng::Ref<eng::Button> adBtn;
    /// The get-a-heart controls, shown only when no heart is left.
    eng::Ref<eng::GameObject> liveBtn;
    eng::Ref<eng::GameObject> heartBtnObj;
    eng::Ref<eng::GameObject> skipObj;
    eng::Ref<eng::GameObject> continueBtn;
    eng::Ref<eng::GameObject> playNormalBtn;
    /// The hearts area, hidden with unlimited hearts.
    eng::Ref<eng::GameObject> heartObj;
    /// Layouts of the hearts area for more than five hearts and for five or fewer.
    eng::Ref<eng::GameObject> more5Heart;
    eng::Ref<eng::GameObject> less5Heart;
    std::vector<eng::Ref<eng::Image>> heartImgs;
    std::vector<eng::Ref<eng::GameObject>> cooldownObj;
    /// Guards Retry.
    bool canClick = false;
    eng::Color heartColor = eng::Color::White();
    /// The level the screen was opened for.
    int level = 0;

    void SetUp(int level);
    /// Shows the first `current` hearts, popping in those that were hidden.
    void UpdateHeart(int current);
    /// A heart came back: the get-a-heart controls go.
    void OnAddHeart();
    void Retry();
    /// Replays without asking for a heart.
    void RetryNoHeart();
    /// The video button of the no-hearts layout: a rewarded video, then RetryNoHeart.
    void WatchAdToRetry();
    /// The get-hearts button: the hearts panel over this screen.
    void OpenHeartPanel();
    /// Skips the level after a rewarded video.
    void FreeGift();
    /// Replays the same level after a rewarded video.
    void OnContinue();
    void PlayNormalMode();
    void Home();
    void OnBack() override;
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<ResultPanelFail>& t);

  private:
    eng::Sequence PopIn(eng::Ref<eng::Image> heart, float to, float delay);
    /// The running pop-in of each heart image (0 when none).
    std::vector<eng::SequenceId> popIns_;
};

}  // namespace pondra
