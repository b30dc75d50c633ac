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

void RegisterTriggerComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<TriggerAction>("TriggerAction");
    r.Register<TriggerActionAll>("TriggerActionAll");
    r.Register<TriggerActionOnce>("TriggerActionOnce");
    r.Register<CollisionActionAll>("CollisionActionAll");
    r.Register<FinishLineObj>("FinishLineObj");
    r.Register<CheckOverlapPoint>("CheckOverlapPoint");
    r.Register<OverLapGame>("OverLapGame");
    r.Register<CheckOverLapObj>("CheckOverLapObj");
    r.Register<CheckOutScreen>("CheckOutScreen");
    r.Register<CheckInsideGlass>("CheckInsideGlass");
    r.Register<CheckGroudn>("CheckGroudn");
    r.Register<ItemActionObj>("ItemActionObj");
    r.Register<GroundObj>("GroundObj");
    r.Register<OverlapSun>("OverlapSun");
    r.Register<Lv11Controller>("Lv11Controller");
    r.Register<CheckObjectInterFace>("CheckObjectInterFace");
}

}  // namespace pondra
