// Registration of the cutting and slicing components.
#include "engine/core/registry.h"
#include "game/mechanics/cut/cut_to_kill.h"
#include "game/mechanics/cut/cut_to_share.h"
#include "game/mechanics/cut/cut_to_win.h"
#include "game/mechanics/cut/cut_to_win2.h"
#include "game/mechanics/cut/hint_segment.h"
#include "game/mechanics/cut/slice_controller.h"
#include "game/mechanics/cut/slice_line.h"
#include "game/mechanics/cut/slice_stroke_controller.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

// Adds the cutting and slicing component types to the global registry in one call. The two trigger
// types, TriggerCutObject and TriggerCutObject2, are components in their own right and so have
// their own entries beside CutToKill and CutToWin2.
void RegisterCutComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<SliceStrokeController>();
    r.Register<SliceLine>();
    r.Register<HintSegment>();
    r.Register<SliceController>();
    r.Register<CutToWin>();
    r.Register<CutToWin2>();
    r.Register<TriggerCutObject2>();
    r.Register<CutToKill>();
    r.Register<TriggerCutObject>();
    r.Register<CutToShare>();
}

}  // namespace pondra
