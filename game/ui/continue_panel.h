// The continue offer when an IQ pack level runs out of lives: continue after a rewarded
// video, or give up.
#pragma once

#include "engine/core/object.h"
#include "game/ui/panel.h"

namespace pondra {

class ContinuePanel : public Panel {
  public:
    static inline eng::Ref<ContinuePanel> Instance;

    void SetUp();
    /// Asks for a rewarded video; earned: three lives and the level again.
    void OnClickContinue();
    /// Gives up: three lives and the pack's level again.
    void OnClickNoTksBtn();
    void OnBack() override { OnClickNoTksBtn(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<ContinuePanel>& t);

  private:
    void Resume();
};

}  // namespace pondra
