// Per-object pointer messages: asks the pointer picker what lies under the primary
// pointer and tells the components of the topmost object that the pointer entered,
// pressed, dragged, released or left it.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class World;

/// One change of the primary pointer within a frame, in the order it happened.
struct PointerTransition {
    enum class Kind { Press, Release, Cancel };
    Kind kind = Kind::Press;
    Vec2 screen;
};

class PointerDispatcher {
  public:
    /// Sends the frame's messages. `held` is whether the primary pointer is held after
    /// the frame's events; `pointer` its last position (used when nothing changed).
    void Dispatch(World& world, const std::vector<PointerTransition>& transitions, bool held,
                  bool pointerPresent, Vec2 pointer);

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }

  private:
    GameObject* PickAt(World& world, Vec2 screen) const;
    void HoverOver(GameObject* object);

    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace eng
