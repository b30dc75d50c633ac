// A catch-game piece's look: a random picture (and a random tilt for collectables) each
// time it comes out of the pool, and shrinking away when the catch game is won.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/multicast.h"

namespace pondra {

/// The catch game's win notification (CollectControl.OnWin): the catch game raises it and
/// its pieces shrink away. It lives beside its listener so that neither needs the other.
struct CollectEvents {
    static inline Multicast<> OnWin;
};

class ChangeSprite : public eng::Component {
  public:
    static constexpr float kShrinkSeconds = 0.2f;

    eng::Ref<eng::SpriteRenderer> spr;
    std::vector<eng::SpritePtr> sprites;

    /// Shrinks to nothing over 0.2 s.
    void ChangeScale();

    static void Reflect(eng::TypeBuilder<ChangeSprite>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Multicast<>::Id winSubscription_ = 0;
};

}  // namespace pondra
