// The screen base's manager and the screens every family opens: their component types.
#include "engine/core/registry.h"
#include "game/ui/panel/ad_panel.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/panel_manager.h"
#include "game/ui/panel/ui_no_internet_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterPanelScreens() {
    auto& r = eng::Registry::Global();
    r.Register<PanelManager>();
    r.Register<MessagePanel>();
    r.Register<UINoInternetPanel>();
    r.Register<AdPanel>();
}

}  // namespace pondra
