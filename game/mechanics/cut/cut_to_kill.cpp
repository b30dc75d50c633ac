// Targets to hit and targets to spare.
#include "game/mechanics/cut/cut_to_kill.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/sounds.h"

namespace pondra {

void CutToKill::Reflect(eng::TypeBuilder<CutToKill>& t) {
    CutRule::Reflect(t);
    t.Field("timeDelayCheck", &CutToKill::timeDelayCheck)
        .Field("totalKill", &CutToKill::totalKill)
        .Field("currentKill", &CutToKill::currentKill)
        .Field("isLose", &CutToKill::isLose)
        .Field("winParticle", &CutToKill::winParticle)
        .Field("loseParticle", &CutToKill::loseParticle)
        .Method("CheckWin", &CutToKill::CheckWin)
        .Method("CheckLose", &CutToKill::CheckLose);
}

void CutToKill::CheckWin() {
    HideHint();
    ++currentKill;
    if (currentKill == totalKill) StartSequence(WinRoutine());
}

eng::Sequence CutToKill::WinRoutine() {
    co_await eng::Wait(timeDelayCheck);
    if (isLose) co_return;
    if (winParticle) winParticle->Play();
    FinishLevel();
}

void CutToKill::CheckLose() {
    HideHint();
    // A second spared target hit on the way to the replay changes nothing.
    if (isLose) return;
    isLose = true;
    if (loseParticle) loseParticle->Play();
    ShowFalseAndReplay(kReplayDelay);
}

void TriggerCutObject::Reflect(eng::TypeBuilder<TriggerCutObject>& t) {
    t.Field("controller", &TriggerCutObject::controller)
        .Field("typeTrigger", &TriggerCutObject::typeTrigger)
        .Field("dieEffect", &TriggerCutObject::dieEffect);
}

void TriggerCutObject::OnTriggerEnter2D(eng::Collider2D& other) {
    // Two pieces may arrive in one step: the first one counts.
    if (hit_ || !other.CompareTag("Block")) return;
    hit_ = true;
    if (dieEffect) dieEffect->Play();
    if (controller) {
        if (typeTrigger == TypeTrigger::Kill)
            controller->CheckWin();
        else
            controller->CheckLose();
    }
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    if (eng::Transform* look = transform().GetChild(0)) look->gameObject().SetActive(false);
    // One hit a target: it takes no more.
    for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>())
        collider->SetEnabled(false);
}

}  // namespace pondra
