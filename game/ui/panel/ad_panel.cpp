// The banner placeholder.
#include "game/ui/panel/ad_panel.h"

#include "engine/core/game_object.h"
#include "game/core/pref_info.h"

namespace pondra {

// Sets Instance before the advertising check, so a hidden placeholder is published too.
void AdPanel::Start() {
    Instance = this;
    if (!PrefInfo::IsUsingAd()) gameObject().SetActive(false);
}

}  // namespace pondra
