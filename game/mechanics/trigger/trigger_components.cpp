// Registration of the trigger, overlap and position-check components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/trigger/check_groudn.h"
#include "game/mechanics/trigger/check_inside_glass.h"
#include "game/mechanics/trigger/check_object_inter_face.h"
#include "game/mechanics/trigger/check_out_screen.h"
#include "game/mechanics/trigger/check_over_lap_obj.h"
#include "game/mechanics/trigger/contact_relays.h"
#include "game/mechanics/trigger/item_action.h"
#include "game/mechanics/trigger/lv11_controller.h"
#include "game/mechanics/trigger/overlap_game.h"

namespace pondra {

// Adds this folder's sixteen component types to the global registry, with one Register call each
// and no state kept here. Register is instantiated on the class itself, so each type needs its
// full definition from the headers included above. A new component of this group therefore takes
// two edits, its header and its line in this function.
void RegisterTriggerComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<TriggerAction>();
    r.Register<TriggerActionAll>();
    r.Register<TriggerActionOnce>();
    r.Register<CollisionActionAll>();
    r.Register<FinishLineObj>();
    r.Register<CheckOverlapPoint>();
    r.Register<OverLapGame>();
    r.Register<CheckOverLapObj>();
    r.Register<CheckOutScreen>();
    r.Register<CheckInsideGlass>();
    r.Register<CheckGroudn>();
    r.Register<ItemActionObj>();
    r.Register<GroundObj>();
    r.Register<OverlapSun>();
    r.Register<Lv11Controller>();
    r.Register<CheckObjectInterFace>();
}

}  // namespace pondra
