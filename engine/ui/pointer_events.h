// What the event system tells interface components about the pointer. A component takes a
// message by deriving from its handler; the message goes to the first object, from the one
// under the pointer up through its parents, that has an active handler for it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;

struct PointerEventData {
    /// Screen pixels, origin top-left, y down.
    Vec2 position;
    Vec2 pressPosition;
    /// Motion since the last message, in screen pixels.
    Vec2 delta;
    /// Screen pixels per canvas unit of the canvas the press began on.
    float canvasScale = 1.0f;
    /// The object under the pointer when the message was made (may be null).
    GameObject* hovered = nullptr;
    bool dragging = false;

    /// delta in canvas units, y up.
    Vec2 CanvasDelta() const {
        float s = canvasScale > 0.0f ? canvasScale : 1.0f;
        return {delta.x / s, -delta.y / s};
    }
    /// The motion since the press in canvas units, y up.
    Vec2 CanvasOffsetFromPress() const {
        float s = canvasScale > 0.0f ? canvasScale : 1.0f;
        return {(position.x - pressPosition.x) / s, -(position.y - pressPosition.y) / s};
    }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
/// Released over the object it was pressed on, without dragging in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
/// Drags: begin once the pointer moved past the event system's threshold while held.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

}  // namespace eng
