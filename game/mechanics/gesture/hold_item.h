// A place of a collection that shows the item once it is collected (tap to collect): the
// item's shadow fades, then the item itself appears.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/tap/tap_to_collect.h"
#include "game/presentation/tween_obj.h"

namespace pondra {

class HoldItem : public eng::Component, public IHoldItem {
  public:
    static constexpr float kFadeTime = 0.4f;

    /// The dark shape that waits for the item.
    eng::Ref<eng::SpriteRenderer> shade;
    /// Fades out when the item comes.
    eng::Ref<TweenObj> ltObj;
    /// The item, shown when it has come.
    eng::Ref<eng::GameObject> anim;

    void Active() override;

    static void Reflect(eng::TypeBuilder<HoldItem>& t);

  private:
    eng::Sequence RevealRoutine();
};

}  // namespace pondra
