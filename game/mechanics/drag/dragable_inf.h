// A piece picked by touching it: remembers where it started, rises while held, and glides to
// a target point (a slot, or its start) when the level asks.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class DragableInf : public eng::Component {
  public:
    int id = 0;
    bool isSet = false;
    /// Gliding to `toPoint` or its start.
    bool isMoving = false;
    bool isDraging = false;
    /// Seconds of a glide the level starts without a time of its own.
    float timeMove = 0.5f;
    /// Its renderer (its own when not linked).
    eng::Ref<eng::SpriteRenderer> sr;
    int startLayer = 0;
    /// Where MoveToPoint goes.
    eng::Vec3 toPoint;
    eng::Vec3 startPoint;
    /// Run when a glide ends.
    eng::CallbackList onSet;
    eng::CallbackList onDrag;
    eng::CallbackList endDrag;

    // Overridable steps, in this order (the start-up is Start).
    virtual void Dragging();
    virtual void EndDrag();
    virtual void OnSet();

    void SetToPoint(eng::Vec2 point);
    void MoveToPoint(float seconds);
    void MoveToStart(float seconds);

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("DragableInf");
        t.Field("id", &DragableInf::id)
            .Field("isSet", &DragableInf::isSet)
            .Field("timeMove", &DragableInf::timeMove)
            .Field("sr", &DragableInf::sr)
            .Field("onSet", &DragableInf::onSet)
            .Field("onDrag", &DragableInf::onDrag)
            .Field("endDrag", &DragableInf::endDrag)
            .Method("Dragging", &DragableInf::Dragging)
            .Method("EndDrag", &DragableInf::EndDrag)
            .Method("OnSet", &DragableInf::OnSet)
            .Method("SetToPoint", &DragableInf::SetToPoint)
            .Method("MoveToPoint", &DragableInf::MoveToPoint)
            .Method("MoveToStart", &DragableInf::MoveToStart);
    }

  protected:
    void Start() override;

  private:
    void GlideTo(eng::Vec3 target, float seconds);
    eng::Sequence ArriveAfter(float seconds);
    eng::SpriteRenderer* Renderer() const;
};

/// A piece that only moves: it adds nothing to DragableInf.
class DragDontAction : public DragableInf {};

}  // namespace pondra
