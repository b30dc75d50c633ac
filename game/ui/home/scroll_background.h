// An endlessly drifting background: a tiled sprite's size grows a little every frame, or,
// on the interface, a pattern layer slides and jumps back by one tile so it never ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class ScrollBackground : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> spr;
    /// Added to the tiled size each frame.
    eng::Vec2 scrollSpeed{0.0f, 0.0f};
    /// Interface pattern: the size of one repeat of the pattern, in canvas units.
    eng::Vec2 wrapSize{0.0f, 0.0f};

    static void Reflect(eng::TypeBuilder<ScrollBackground>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
