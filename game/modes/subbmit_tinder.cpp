// The question mode's submit button.
#include "game/modes/subbmit_tinder.h"

#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/modes/tinder_control.h"

namespace pondra {

// Turns a release over the button into a click sound, a press animation and a call to the linked
// TinderControl, which does the judging.
void SubbmitTinder::Reflect(eng::TypeBuilder<SubbmitTinder>& t) {
    t.Field("tinderControl", &SubbmitTinder::tinderControl)
        .Field("anim", &SubbmitTinder::anim)
        .Field("clickButton", &SubbmitTinder::clickButton);
}

void SubbmitTinder::Awake() {
    if (!anim) anim = GetComponent<eng::Animator>();
}

void SubbmitTinder::OnMouseUpAsButton() {
    TinderControl* control = tinderControl.get();
    // Without a linked control the check is given null, and a click that passes it plays its sound
    // but judges nothing.
    if (!LevelTakesInput(control ? control->levelMap.get() : nullptr)) return;
    sounds::PlayClip(clickButton, 1.0f);
    if (eng::Animator* animator = anim.get(); animator && animator->isActiveAndEnabled())
        animator->Play(kPressState);
    if (control) control->OnSubmit();
}

}  // namespace pondra
