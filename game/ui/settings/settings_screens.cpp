// Pause, settings, language, feedback, rate and quit screens: their component types.
#include "engine/core/registry.h"
#include "game/ui/screen_components.h"
#include "game/ui/settings/feed_back_panel.h"
#include "game/ui/settings/language_panel.h"
#include "game/ui/settings/pause_panel.h"
#include "game/ui/settings/quit_panel.h"
#include "game/ui/settings/rate_panel.h"
#include "game/ui/settings/setting_panel.h"

namespace pondra {

// Adds the component types of these screens, with the back key watcher QuitOnBack, to the global
// registry; the shared base SettingsTogglePanel is not registered here, only the panels built on
// it.
void RegisterSettingsScreens() {
    auto& r = eng::Registry::Global();
    r.Register<RatePanel>();
    r.Register<PausePanel>();
    r.Register<SettingPanel>();
    r.Register<LanguagePanel>();
    r.Register<FeedBackPanel>();
    r.Register<QuitPanel>();
    r.Register<QuitOnBack>();
}

}  // namespace pondra
