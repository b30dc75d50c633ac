// Cut the rope, not the bomb.
#include "game/mechanics/cut/cut_to_win.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"
#include "game/mechanics/cut/slice_stroke_controller.h"

namespace pondra {

// Runs the race between winning by a cut and losing by a cut bomb. The controller's win event
// starts WinRoutine, which advances in two timed steps, while OnCut starts a check at the end of
// the frame. The two sequences meet only in isLose: the bomb check sets it, and the win gives up
// when it finds it set after a wait.
void CutToWin::Reflect(eng::TypeBuilder<CutToWin>& t) {
    CutRule::Reflect(t);
    t.Field("strokeController", &CutToWin::strokeController)
        .Field("bombEffect", &CutToWin::bombEffect)
        .Field("loseParticle", &CutToWin::loseParticle)
        .Field("winParticle", &CutToWin::winParticle)
        .Field("bomb", &CutToWin::bomb)
        .Field("cutObjects", &CutToWin::cutObjects)
        .Field("explosion", &CutToWin::explosion)
        .Field("isLose", &CutToWin::isLose)
        .Field("background", &CutToWin::background)
        .Field("bombSprite", &CutToWin::bombSprite)
        .Field("bombWin", &CutToWin::bombWin)
        .Method("OnCutSuccess", &CutToWin::OnCutSuccess)
        .Method("OnCut", &CutToWin::OnCut);
}

void CutToWin::OnEnable() {
    CutRule::OnEnable();
    if (!strokeController) strokeController = world().FindObjectOfType<SliceStrokeController>();
    if (!strokeController || cutSubscription_ != 0) return;
    eng::Ref<CutToWin> self = this;
    subscribedTo_ = strokeController;
    cutSubscription_ = strokeController->OnCutToWin.Subscribe([self] {
        if (self) self->OnCutSuccess();
    });
}

void CutToWin::OnDisable() {
    CutRule::OnDisable();
    if (subscribedTo_) subscribedTo_->OnCutToWin.Unsubscribe(cutSubscription_);
    subscribedTo_ = nullptr;
    cutSubscription_ = 0;
}

void CutToWin::OnCutSuccess() {
    // One stroke may cut several sprites: one win sequence for them all.
    if (winning_) return;
    // Nothing in this class clears the flag, so an instance starts its win sequence once at most.
    winning_ = true;
    StartSequence(WinRoutine());
}

eng::Sequence CutToWin::WinRoutine() {
    if (strokeController) strokeController->canSlice = false;
    HideHint();
    co_await eng::Wait(kStepDelay);
    // The bomb check may have run during the wait, so isLose is read again after each one.
    // Undisturbed, the level finishes two steps, 1 s, after the cut.
    if (isLose) co_return;
    if (background) eng::Tweens(world()).ColorTo(*background, eng::Color::White(), kStepDelay);
    if (bombSprite && bombWin) bombSprite->sprite = bombWin;
    co_await eng::Wait(kStepDelay);
    if (isLose) co_return;
    if (winParticle) winParticle->Play();
    FinishLevel();
}

void CutToWin::OnCut() {
    StartSequence(CheckBombRoutine());
}

eng::Sequence CutToWin::CheckBombRoutine() {
    // The bomb counts as cut once it is inactive in the hierarchy; waiting for the end of the
    // frame lets the rest of this frame's work switch it off first.
    co_await eng::EndOfFrame();
    if (isLose || !bomb || bomb->activeInHierarchy()) co_return;
    // Set before the explosion and its wait, so a win sequence still pending stops at its next
    // check.
    isLose = true;
    if (bombEffect) {
        bombEffect->transform().SetPosition(bomb->transform().position());
        bombEffect->Play();
    }
    for (auto& object : cutObjects)
        if (object) object->SetActive(false);
    sounds::PlayClip(explosion, 1.0f);
    co_await eng::Wait(kStepDelay);
    if (loseParticle) loseParticle->Play();
    ShowFalseAndReplay(kReplayDelay);
}

}  // namespace pondra
