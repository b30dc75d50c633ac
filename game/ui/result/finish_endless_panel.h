// The end-of-content screen: no more levels in this mode until the next update.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class FinishEndlessPanel : public Panel {
  public:
    static inline eng::Ref<FinishEndlessPanel> Instance;

    eng::Ref<eng::Text> messageText;

    void SetUp(const std::string& message);
    /// Back to the home screen.
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<FinishEndlessPanel>& t);
};

}  // namespace pondra
