// The button of the tap-the-moving-button game: it shows pressed when hit, then jumps to a
// place of its list it has not used yet and lights up again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class TapButtonController;

class ButtonTapObj : public eng::Component {
  public:
    eng::Ref<TapButtonController> controller;
    /// The places it can jump to; each is used once.
    std::vector<eng::Ref<eng::GameObject>> listPos;
    /// Its renderer (its own when not linked).
    eng::Ref<eng::SpriteRenderer> sr;
    eng::SpritePtr activeSp;
    eng::SpritePtr deactiveSp;
    float timeWaitPress = 0.2f;
    float timeMove = 0.4f;
    std::string onTapClip;
    std::string onMoveClip;

    /// Lit: ready to be hit.
    void Active();
    /// Pressed: its click and its pressed look.
    void Deactive();
    /// Jumps to an unused place, then lights up and lets the controller take taps again.
    void NextPos();

    static void Reflect(eng::TypeBuilder<ButtonTapObj>& t);

  protected:
    void Awake() override;

  private:
    eng::Sequence JumpRoutine();
    void Show(const eng::SpritePtr& sprite);
};

}  // namespace pondra
