// Pause, settings, language, feedback, rate, message and quit screens: their component types.
#include "engine/core/registry.h"
#include "game/ui/message_panel.h"
#include "game/ui/rate_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterSettingsScreens() {
    auto& r = eng::Registry::Global();
    r.Register<MessagePanel>("MessagePanel");
    r.Register<RatePanel>("RatePanel");
}

}  // namespace pondra
