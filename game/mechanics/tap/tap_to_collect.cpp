// Tap to collect.
#include "game/mechanics/tap/tap_to_collect.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Polls for a press each frame, picks the object under it on the chosen layers and collects it if
// it is an uncollected item. The running count selects the place to light and decides the win.
void TapToCollect::Reflect(eng::TypeBuilder<TapToCollect>& t) {
    IGame::Reflect(t);
    t.Field("trans", &TapToCollect::trans)
        .Field("numberOfItem", &TapToCollect::numberOfItem)
        .Field("lay", &TapToCollect::lay)
        .Field("listHoldItems", &TapToCollect::listHoldItems);
}

void TapToCollect::Update() {
    if (!eng::Input::Of(world()).GetMouseButtonDown(0) || !CanPlay()) return;
    eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    eng::GameObject* hit = TouchHandler::PickAt(world(), touch, lay);
    ICollectable* item = TouchHandler::FindOn<ICollectable>(hit);
    if (!item || item->IsCollected()) return;
    trans = hit;
    item->Collected();
    // The count before this item is the index: the first item lights place 0. With three places, a
    // fourth item still counts but lights nothing.
    if (count >= 0 && static_cast<size_t>(count) < listHoldItems.size())
        if (IHoldItem* place =
                TouchHandler::FindOn<IHoldItem>(listHoldItems[static_cast<size_t>(count)].get()))
            place->Active();
    ++count;
    if (count == numberOfItem) OnFinish();
}

}  // namespace pondra
