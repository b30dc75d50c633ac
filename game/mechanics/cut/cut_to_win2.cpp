// Mass into the zone, and the zone that must not be hit.
#include "game/mechanics/cut/cut_to_win2.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/sounds.h"

namespace pondra {

// Collects fallen pieces by mass and decides the level by what lands where. The collecting zone
// adds each piece's mass and switches the piece off, finishing the level at the threshold; the
// forbidden zone starts a replay instead. Both go through the collector's isDone, so whichever
// zone decides first settles the result.
eng::GameObject& BodyObjectOf(eng::Collider2D& collider) {
    if (eng::Rigidbody2D* body = collider.attachedRigidbody()) return body->gameObject();
    return collider.gameObject();
}

void CutToWin2::Reflect(eng::TypeBuilder<CutToWin2>& t) {
    CutRule::Reflect(t);
    t.Field("startBlock", &CutToWin2::startBlock)
        .Field("percentToWin", &CutToWin2::percentToWin)
        .Field("currentValue", &CutToWin2::currentValue)
        .Field("startValue", &CutToWin2::startValue)
        .Field("isDone", &CutToWin2::isDone)
        .Field("smoke", &CutToWin2::smoke);
}

void CutToWin2::Start() {
    // The whole is measured once at the start and kept as the reference for every later piece.
    if (startBlock) startValue = startBlock->mass();
}

void CutToWin2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Block")) return;
    eng::GameObject& block = BodyObjectOf(other);
    // A piece with several colliders can enter more than once; after the first entry it is
    // inactive, so its mass is added a single time.
    if (!block.activeInHierarchy()) return;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    if (smoke) {
        smoke->transform().SetPosition(block.transform().position());
        smoke->Play();
    }
    eng::Rigidbody2D* body = other.attachedRigidbody();
    float mass = body ? body->mass() : 0.0f;
    block.SetActive(false);
    currentValue += mass;
    HideHint();
    // With a start mass of 4 and percentToWin 0.5 the goal is 2, so pieces of 0.75 and 1.25 reach
    // it exactly and win.
    if (currentValue >= startValue * percentToWin && !isDone) {
        isDone = true;
        FinishLevel();
    }
}

void TriggerCutObject2::Reflect(eng::TypeBuilder<TriggerCutObject2>& t) {
    t.Field("control", &TriggerCutObject2::control)
        .Field("dieEffect", &TriggerCutObject2::dieEffect);
}

void TriggerCutObject2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Block") || !control) return;
    // Once the level is decided (won, or lost here before) a piece changes nothing.
    if (control->isDone) return;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    // Marked before the replay is requested; a piece reaching the collecting zone afterwards still
    // adds mass but cannot win.
    control->isDone = true;
    control->ShowFalseAndReplay(CutToWin2::kReplayDelay);
    if (dieEffect) {
        dieEffect->transform().SetPosition(transform().position());
        dieEffect->Play();
    }
    gameObject().SetActive(false);
}

}  // namespace pondra
