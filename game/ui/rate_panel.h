// The rate prompt: rate now (to the store page, "Rate" = 1) or later.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/ui/panel.h"

namespace pondra {

class RatePanel : public Panel {
  public:
    static inline eng::Ref<RatePanel> Instance;

    /// The store page the rate button opens.
    std::string storeUrl = "https://play.google.com/store/apps/details?id=com.pondra.game";

    void SetUp();
    /// Records the rating and opens the store page.
    void RateNow();
    void Later();
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<RatePanel>& t);
};

}  // namespace pondra
