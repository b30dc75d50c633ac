// The screen base.
#include "game/ui/panel/panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/back_button_controller.h"
#include "game/core/sounds.h"

namespace pondra {

namespace {
/// Seconds a close animation may take before the screen goes anyway.
constexpr float kCloseAnimationLimit = 2.0f;

// Hide asks this before it sets the trigger: without a "Close" state there is no animation to wait
// for.
bool HasState(const eng::Animator& animator, const std::string& name) {
    for (const auto& state : animator.states)
        if (state.name == name) return true;
    return false;
}
}  // namespace

// An animator set in the scene is kept; otherwise the object's own is used, and none at all is
// allowed. PostInit comes last so it can use both pointers.
void Panel::Init() {
    if (!ani) ani = GetComponent<eng::Animator>();
    _transform = &transform();
    PostInit();
}

void Panel::PlayPopUp(bool open) {
    sounds::Play(open ? SFX::popUpOpen : SFX::popUpClose, 0.5f);
}

void Panel::OnBack() {
    Close();
}

void Panel::Show() {
    PlayPopUp(true);
    Active();
}

// Clearing closing_ cancels a close still running, which Update would otherwise finish by
// switching the reopened screen off. overrideBack counts for one opening: it is handed to
// Register, then reset.
void Panel::Active() {
    closing_ = false;
    if (BackButtonController* back = BackButtonController::Instance.get())
        back->Register(this, overrideBack);
    gameObject().SetActive(true);
    overrideBack = false;
}

void Panel::Hide() {
    PlayPopUp(false);
    if (BackButtonController* back = BackButtonController::Instance.get()) back->UnRegister(this);
    if (ani && gameObject().activeInHierarchy() && HasState(*ani, "Close")) {
        ani->SetTrigger("Close");
        // From here isOpen is false although the object stays active; Update switches it off
        // later.
        closing_ = true;
        closingFor_ = 0.0f;
        return;
    }
    gameObject().SetActive(false);
}

// Skips the sound and the animation, and also cuts short a close already under way.
void Panel::Deactive() {
    closing_ = false;
    // A closed screen leaves the back-key stack too, so the key never reopens or closes it.
    if (BackButtonController* back = BackButtonController::Instance.get()) back->UnRegister(this);
    gameObject().SetActive(false);
}

void Panel::Close() {
    Hide();
}

void Panel::Update() {
    if (!closing_) return;
    closingFor_ += world().time().unscaledDeltaTime;
    // The trigger may not have reached the "Close" state yet, so this stays false until that state
    // is entered and finished. The time limit covers an animator that never gets there.
    bool ended = !ani || (ani->IsInState("Close") && ani->isStateFinished());
    if (ended || closingFor_ > kCloseAnimationLimit) {
        closing_ = false;
        gameObject().SetActive(false);
    }
}

}  // namespace pondra
