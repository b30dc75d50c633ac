// The no-hearts panel: the stored hearts, one more per rewarded video, or a full refill.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class HeartPanel : public Panel {
  public:
    static inline eng::Ref<HeartPanel> Instance;

    /// One object per heart slot.
    std::vector<eng::Ref<eng::GameObject>> hearts;
    /// Refill countdown; emptied by the heart refill clock once the hearts are full.
    eng::Ref<eng::Text> liveText;
    eng::Ref<eng::Text> priceText;
    /// Coins a full refill costs.
    int heartPrice = 100;

    /// Catches the hearts up with the time that passed, then opens.
    void SetUp();
    /// Heart object i is shown exactly when i < stored hearts.
    void UpdateHeart();
    /// One heart (above the cap too) after a rewarded video; the panel closes 0.5 s later.
    void GetHeart();
    /// Fills the hearts up to the capacity and closes.
    void OnBuyHeart();
    /// The refill button: OnBuyHeart for `heartPrice` coins, or a message without them.
    void BuyWithCoins();
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<HeartPanel>& t);

  private:
    void Reward();
    eng::Sequence CloseAfterMessage();
};

}  // namespace pondra
