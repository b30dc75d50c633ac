// Pointer messages for interface controls, and the over-interface hit test.
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace eng {

namespace {

/// The first object from `object` up that has an active component of handler type H.
template <typename H>
GameObject* HandlerObject(GameObject* object) {
    // The search includes the object itself and stops at the nearest match, so a hit on a label
    // inside a button finds the button. A null object gives null.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

/// Calls `fn` on every active handler of type H on `object`. Handlers are collected first,
/// as a handler may add, remove or deactivate things.
template <typename H, typename Fn>
void Send(GameObject* object, Fn&& fn) {
    // Callers pass the result of HandlerObject unchecked, so a null target means no message.
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    // Activity is tested here rather than while collecting, so a handler that an earlier one
    // disabled gets no message.
    for (auto& handler : handlers)
        if (Component* c = handler.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

}  // namespace

// Calling this again for the same world returns the system already there, so canvases and press
// state stay in one place.
EventSystem& EventSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<EventSystem>()) return *existing;
    return world.AddSystem<EventSystem>(world);
}

EventSystem* EventSystem::Of(const World& world) {
    return world.GetSystem<EventSystem>();
}

EventSystem::EventSystem(World& world) : world_(world) {
    world_.ProvideService<IInterfaceHitTest>(this);
    // Canvases enabled before the event system existed.
    for (GameObject* root : world_.roots())
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
            if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) AddCanvas(canvas);
}

EventSystem::~EventSystem() {
    // Undoes the registration made in the constructor, so the world doesn't go on offering a hit
    // test whose object is gone.
    world_.WithdrawService<IInterfaceHitTest>(this);
}

void EventSystem::AddCanvas(Canvas* canvas) {
    // Removing first keeps a canvas from being listed twice and moves it to the end, which puts it
    // in front of others with the same sorting order.
    RemoveCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    // Empty references are dropped in the same pass, so canvasCount() can include them until the
    // next add or remove.
    canvases_.erase(
        std::remove_if(canvases_.begin(), canvases_.end(),
                       [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; }),
        canvases_.end());
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    // Hit order is the reverse of drawing order: higher sorting orders first, and among equal
    // orders the canvas added last (drawn last) first.
    std::vector<Canvas*> order;
    // The backward walk puts the newest canvas first, and the stable sort keeps that for equal
    // orders. Added as A (0), B (5), C (0), they are tried as B, C, A.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (Canvas* c = it->get(); c && c->isActiveAndEnabled()) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    for (Canvas* canvas : order)
        if (GameObject* hit = canvas->Raycast(screen)) return hit;
    return nullptr;
}

bool EventSystem::IsOverInterface(Vec2 screen) const {
    return Raycast(screen) != nullptr;
}

float EventSystem::ScaleAt(GameObject* object) const {
    // Nested canvases are passed over, as the scale is read from the root canvas. Without one
    // above the object, the first listed canvas gives the scale, or 1 if there is none.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas->scale();
    for (const auto& c : canvases_)
        if (c) return c->scale();
    return 1.0f;
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> path;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        path.emplace_back(&t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(),
                           [go](const Ref<GameObject>& r) { return r.get() == go; });
    };
    // The members are replaced before any message goes out, so a handler that asks for the hovered
    // object gets the new one. The loops below run over local lists, which a handler can't change
    // by causing another hover update.
    std::vector<Ref<GameObject>> old = std::move(hovered_);
    hovered_ = path;
    lastHit_ = hit;
    // Exits go out before enters, and objects on both paths get neither. Going from [label,
    // button] to [icon, button] sends an exit to the label and an enter to the icon; the button
    // hears nothing.
    for (auto& r : old)
        if (GameObject* go = r.get(); go && !contains(path, go))
            Send<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto& r : path)
        if (GameObject* go = r.get(); go && !contains(old, go))
            Send<IPointerEnterHandler>(go,
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::PointerPressed(Vec2 screen) {
    // A press that is still open is finished first, so its target gets its release before the
    // state is overwritten.
    if (pressActive_) PointerReleased(screen);
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = screen;
    GameObject* hit = Raycast(screen);
    // The event data is filled in before UpdateHover, as enter and exit handlers receive it too.
    data_.hovered = hit;
    data_.canvasScale = ScaleAt(hit);
    UpdateHover(hit);

    pressActive_ = true;
    eligibleForClick_ = true;
    dragging_ = false;
    lastPosition_ = screen;
    // The three targets are searched separately, so a button inside a scroll view can take the
    // press and click while the view takes the drag. They are stored before the down message, so
    // its handlers already see the pressed object.
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    clickTarget_ = HandlerObject<IPointerClickHandler>(hit);
    dragTarget_ = HandlerObject<IDragHandler>(hit);
    // A control that handles clicks but not presses still counts as pressed; without this fallback
    // its release would send no click.
    pointerPress_ = downTarget ? downTarget : clickTarget_.get();
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::PointerMoved(Vec2 screen) {
    GameObject* hit = Raycast(screen);
    data_.position = screen;
    data_.hovered = hit;
    UpdateHover(hit);
    // Without an open press a move changes hover alone; the position is still kept up to date.
    if (!pressActive_) {
        lastPosition_ = screen;
        return;
    }
    data_.delta = screen - lastPosition_;
    lastPosition_ = screen;
    // Distance is measured straight from the press point, not summed along the way. With a
    // threshold of 12, a move by (8, 8) is about 11.3 and starts nothing, while (8, 9) is about
    // 12.04 and starts the drag.
    if (dragTarget_ && !dragging_ && Vec2::Distance(screen, data_.pressPosition) >= dragThreshold) {
        dragging_ = true;
        data_.dragging = true;
        // A drag takes the gesture over from the control that was pressed.
        if (pointerPress_ && pointerPress_.get() != dragTarget_.get()) {
            // The pressed control gets its release now; clearing pointerPress_ keeps it from
            // getting a second one later. If the drag target is itself the pressed object, the
            // press stays and can still end in a click.
            Send<IPointerUpHandler>(pointerPress_.get(),
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            eligibleForClick_ = false;
            pointerPress_.Reset();
        }
        Send<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnBeginDrag(data_); });
    }
    // The move that begins a drag also sends its first OnDrag. A pointer held still sends none.
    if (dragging_ && (data_.delta.x != 0.0f || data_.delta.y != 0.0f))
        Send<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerReleased(Vec2 screen) {
    if (!pressActive_) return;
    // A last move brings hover, hit and delta up to the release point. It can itself start a drag
    // and so cancel the click.
    PointerMoved(screen);
    GameObject* hit = lastHit_.get();
    if (GameObject* pressed = pointerPress_.get()) {
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // A click needs the release to lead to the same click handler object as the press did.
        // Pressing a button's label and letting go on its icon still clicks.
        GameObject* clickNow = HandlerObject<IPointerClickHandler>(hit);
        if (eligibleForClick_ && clickNow && clickNow == clickTarget_.get())
            Send<IPointerClickHandler>(clickNow,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    // OnEndDrag comes after the release and click messages, while the dragging flags are still
    // set; they are cleared below.
    if (dragging_ && dragTarget_)
        Send<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnEndDrag(data_); });
    pressActive_ = false;
    eligibleForClick_ = false;
    dragging_ = false;
    data_.dragging = false;
    pointerPress_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

void EventSystem::OnFrameBegin(World& world) {
    // Boxes are placed every frame, so scripts reading interface positions see this frame's.
    for (const auto& c : canvases_)
        if (Canvas* canvas = c.get(); canvas && canvas->isActiveAndEnabled()) {
            canvas->AttachToRenderSystem();
            canvas->UpdateLayout();
        }
    const Input& input = Input::Of(world);
    // With no pointer present, an open press is neither moved nor released.
    if (!input.pointerPresent()) return;
    const Vec2 at = input.mousePosition();
    const bool down = input.GetMouseButtonDown(0);
    const bool up = input.GetMouseButtonUp(0);
    const bool held = input.GetMouseButton(0);
    // Both edges fell in one frame, so the button's present state tells which came last.
    if (down && up) {
        if (held) {  // released, then pressed again within the frame
            PointerReleased(at);
            PointerPressed(at);
        } else {  // a tap shorter than a frame
            // This ends a press left open and does nothing otherwise.
            PointerReleased(at);
            PointerPressed(at);
            PointerReleased(at);
        }
    } else if (down) {
        PointerPressed(at);
    } else if (up) {
        PointerReleased(at);
    } else {
        // Runs even when the pointer rests, so hover follows elements that move beneath it.
        PointerMoved(at);
    }
}

}  // namespace eng
