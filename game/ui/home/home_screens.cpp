// The home screen and mode selection: their component types.
#include "engine/core/registry.h"
#include "game/ui/home/change_anim_home.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/home/mode_button.h"
#include "game/ui/home/noi_home_iq_pack.h"
#include "game/ui/home/play_random_level_panel.h"
#include "game/ui/home/scroll_background.h"
#include "game/ui/screen_components.h"

namespace pondra {

void RegisterHomeScreens() {
    auto& r = eng::Registry::Global();
    r.Register<Home>("Home");
    r.Register<NoiHomeIQPack>("NoiHomeIQPack");
    r.Register<ModeButton>("ModeButton");
    r.Register<ModeButtonManager>("ModeButtonManager");
    r.Register<IQPackPanel>("IQPackPanel");
    r.Register<IQPackButton>("IQPackButton");
    r.Register<PlayRandomLevelPanel>("PlayRandomLevelPanel");
    r.Register<ChangeAnimHome>("ChangeAnimHome");
    r.Register<ScrollBackground>("ScrollBackground");
}

}  // namespace pondra
