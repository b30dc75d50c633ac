// A shape the player moves by touching it, in a level where the shapes must end up apart.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class ShapeInside : public eng::Component {
  public:
    int id = 0;
    bool isDeactive = false;
    bool isSet = false;
    bool isAutoMoving = false;
    float timeToMove = 0.4f;
    eng::Vec3 startPoint;
    eng::Vec3 to;
    int startLayer = 0;
    /// Its renderer (its own when not linked).
    eng::Ref<eng::SpriteRenderer> sr;

    /// Held: drawn above the other shapes.
    void Dragging();
    void EndDrag();

    static void Reflect(eng::TypeBuilder<ShapeInside>& t);

  protected:
    void Start() override;

  private:
    eng::SpriteRenderer* Renderer() const;
};

}  // namespace pondra
