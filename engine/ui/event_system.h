// The interface event system: each frame it finds the element under the primary pointer
// (topmost canvas and element first) and delivers press, release, click, enter, exit and
// drag messages to the controls. It is also the world's IInterfaceHitTest: mechanics ask it
// whether the pointer is over the interface before they react to a touch.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/core/world_system.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Canvas;
class World;

class EventSystem : public WorldSystem, public IInterfaceHitTest {
  public:
    /// Screen pixels the held pointer must travel before a drag begins (and a press on a
    /// button inside a scroll view stops being a click).
    float dragThreshold = 12.0f;

    /// The world's event system, added on first use. Install it after the input system.
    static EventSystem& Install(World& world);
    static EventSystem* Of(const World& world);

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    bool IsOverInterface(Vec2 screen) const override;
    /// The element under a screen point: canvases from the highest sorting order down.
    GameObject* Raycast(Vec2 screen) const;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    size_t canvasCount() const { return canvases_.size(); }

    /// The pointer's changes, as the frame's input reports them; tests may call them too.
    void PointerPressed(Vec2 screen);
    void PointerMoved(Vec2 screen);
    void PointerReleased(Vec2 screen);

    GameObject* hoveredObject() const {
        return hovered_.empty() ? nullptr : hovered_.front().get();
    }
    GameObject* pressedObject() const { return pointerPress_.get(); }
    bool isDragging() const { return dragging_; }

    void OnFrameBegin(World& world) override;

  private:
    void UpdateHover(GameObject* hit);
    float ScaleAt(GameObject* object) const;

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GameObject>> hovered_;  // the hit object, then its parents
    PointerEventData data_;
    bool pressActive_ = false;
    bool eligibleForClick_ = false;
    bool dragging_ = false;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
    Ref<GameObject> lastHit_;
    Vec2 lastPosition_{};
};

}  // namespace eng
