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

    /// Catches the hearts up with the time that passed, then opens.
    void SetUp();
    /// Heart object i is shown exactly when i < stored hearts.
    void UpdateHeart();
    /// One heart (above the cap too) after a rewarded video; the panel closes 0.5 s later.
    void GetHeart();
    /// The refill button: fills the hearts up to the capacity and closes. It costs nothing.
    void OnBuyHeart();
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<HeartPanel>& t);

  private:
    void Reward();
    eng::Sequence CloseAfterMessage();
};

}  // namespace pondra
