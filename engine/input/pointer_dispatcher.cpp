// Per-object pointer messages.
#include "engine/input/pointer_dispatcher.h"

#include "engine/core/world.h"

namespace eng {

namespace {

// Sends pointer messages to the components of the object under the primary pointer. Dispatch walks
// the frame's transitions in order, picking again and updating the hover before each one, then
// handles plain motion and dragging. The hovered and pressed objects are kept between frames as
// Refs and tested before a send, because a handler may destroy or disable its target.
bool CanReceive(const GameObject* object) {
    return object && object->IsAlive() && object->activeInHierarchy() &&
           !object->isDestroyPending();
}

// A message may add, disable or destroy components of the object it is sent to, so the
// receivers are taken first and each is checked again just before its call.
void Send(GameObject* object, void (Component::*message)()) {
    if (!CanReceive(object)) return;
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object->components().size());
    for (const auto& c : object->components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) (c->*message)();
}

}  // namespace

GameObject* PointerDispatcher::PickAt(World& world, Vec2 screen) const {
    const IPointerPicker* picker = world.GetService<IPointerPicker>();
    if (!picker) return nullptr;
    const IMainCamera* camera = world.GetService<IMainCamera>();
    Vec2 point = camera ? camera->ScreenToWorld(screen) : screen;
    // Objects on the "Ignore Raycast" layer never take pointer messages.
    uint32_t mask = 0xffffffffu;
    // A negative layer means the name is unknown, and it must not reach the shift. Layer 2 would
    // turn the mask into 0xfffffffb.
    if (int ignored = world.layers().NameToLayer("Ignore Raycast"); ignored >= 0)
        mask &= ~(1u << ignored);
    // The picker's order decides; a candidate that cannot receive gives way to the next.
    for (GameObject* candidate : picker->PickAt(point, mask))
        if (CanReceive(candidate)) return candidate;
    return nullptr;
}

void PointerDispatcher::HoverOver(GameObject* object) {
    GameObject* previous = hovered_.get();
    if (previous == object) return;
    // Stored before the sends, so handlers calling hovered() see the new object.
    hovered_ = object;
    Send(previous, &Component::OnMouseExit);
    Send(object, &Component::OnMouseEnter);
}

void PointerDispatcher::Dispatch(World& world, const std::vector<PointerTransition>& transitions,
                                 bool held, bool pointerPresent, Vec2 pointer) {
    bool pressedThisFrame = false;
    for (const PointerTransition& t : transitions) {
        HoverOver(PickAt(world, t.screen));
        switch (t.kind) {
            case PointerTransition::Kind::Press:
                pressed_ = hovered_.get();
                pressedThisFrame = true;
                Send(pressed_.get(), &Component::OnMouseDown);
                break;
            case PointerTransition::Kind::Release:
            case PointerTransition::Kind::Cancel: {
                // The copy keeps the target while pressed_ is emptied, so pressed() is already
                // null inside the handlers.
                Ref<GameObject> released = pressed_;
                pressed_.Reset();
                Send(released.get(), &Component::OnMouseUp);
                // A click needs press and release over the same object, still there after
                // OnMouseUp.
                if (t.kind == PointerTransition::Kind::Release && released && released == hovered_)
                    Send(released.get(), &Component::OnMouseUpAsButton);
                break;
            }
        }
    }
    if (transitions.empty() && pointerPresent) HoverOver(PickAt(world, pointer));
    // The drag goes to the pressed object wherever the pointer is now, from the frame after the
    // press.
    if (held && !pressedThisFrame) Send(pressed_.get(), &Component::OnMouseDrag);
}

}  // namespace eng
