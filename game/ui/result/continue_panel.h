// The continue offer when an IQ pack level runs out of lives: five seconds to watch a video
// for three lives and the level again; refusing rewinds up to three steps of the pack.
#pragma once

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class ContinuePanel : public Panel {
  public:
    static inline eng::Ref<ContinuePanel> Instance;

    float timeCountdown = 5.0f;
    float currentTime = 0.0f;
    /// The refuse button, shown once the countdown is over.
    eng::Ref<eng::GameObject> noTksBtn;
    /// Whole seconds left.
    eng::Ref<eng::Text> timeText;
    /// The countdown ring.
    eng::Ref<eng::Image> fillImg;

    void SetUp();
    /// A rewarded video; earned: three lives and the level again.
    void OnClickContinueBtn();
    void OnReward();
    /// Refuses: the rewind, or three lives in place on the first step of a pack.
    void OnClickNoTksBtn();
    /// The back key refuses once the refuse button is there, and waits before.
    void OnBack() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<ContinuePanel>& t);

  private:
    eng::Sequence Countdown();
    eng::Sequence Ticks();
};

}  // namespace pondra
