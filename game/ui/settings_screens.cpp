// Pause, settings, language, feedback, rate, message and quit screens: their component types.
#include "engine/core/registry.h"
#include "game/ui/ad_panel.h"
#include "game/ui/feed_back_panel.h"
#include "game/ui/language_panel.h"
#include "game/ui/message_panel.h"
#include "game/ui/pause_panel.h"
#include "game/ui/quit_panel.h"
#include "game/ui/rate_panel.h"
#include "game/ui/screen_components.h"
#include "game/ui/setting_panel.h"
#include "game/ui/ui_no_internet_panel.h"

namespace pondra {

// Puts the component types behind these screens into the global registry, each under a string
// equal to its class name. The registry knows a type by that string, so the call has to come
// before anything looks one up by name, and a string changed here must change wherever it is used.
void RegisterSettingsScreens() {
    auto& r = eng::Registry::Global();
    r.Register<MessagePanel>("MessagePanel");
    r.Register<RatePanel>("RatePanel");
    r.Register<PausePanel>("PausePanel");
    r.Register<SettingPanel>("SettingPanel");
    r.Register<LanguagePanel>("LanguagePanel");
    r.Register<FeedBackPanel>("FeedBackPanel");
    r.Register<QuitPanel>("QuitPanel");
    r.Register<QuitOnBack>("QuitOnBack");
    r.Register<UINoInternetPanel>("UINoInternetPanel");
    r.Register<AdPanel>("AdPanel");
}

}  // namespace pondra
