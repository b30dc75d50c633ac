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

// Adds the component types of the home screen and mode selection to the global registry in one
// call. ModeButtonManager and IQPackButton have no include named after them, so the list of types
// is longer than the list of component headers.
void RegisterHomeScreens() {
    auto& r = eng::Registry::Global();
    r.Register<Home>();
    r.Register<NoiHomeIQPack>();
    r.Register<ModeButton>();
    r.Register<ModeButtonManager>();
    r.Register<IQPackPanel>();
    r.Register<IQPackButton>();
    r.Register<PlayRandomLevelPanel>();
    r.Register<ChangeAnimHome>();
    r.Register<ScrollBackground>();
}

}  // namespace pondra
