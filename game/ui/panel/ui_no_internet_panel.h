// The notice the services layer shows when a video or purchase needs the network and
// there is none.
#pragma once

#include "engine/core/object.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class UINoInternetPanel : public Panel {
  public:
    static inline eng::Ref<UINoInternetPanel> Instance;

    void SetUp();
    /// Closes and gives taps back.
    void Deactive() override;
    void Close() override { Deactive(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<UINoInternetPanel>& t);
};

}  // namespace pondra
