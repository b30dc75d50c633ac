// Don't touch the clock.
#include "game/mechanics/tap/don_touch.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"

namespace pondra {

namespace {
// Runs a timed wait that a touch turns into a loss. Start launches Run, which advances the hand
// and the ring each frame and wins when the time is up, while OnMouseUpAsButton schedules Touched,
// which sets isLose and asks for the replay. The two paths meet on isLose, and either outcome
// switches the colliders off.
constexpr float kStartDelay = 0.1f;
constexpr float kTouchDelay = 0.1f;
constexpr float kWinDelay = 1.5f;
constexpr float kReplayDelay = 2.0f;
}  // namespace

void DonTouch::Reflect(eng::TypeBuilder<DonTouch>& t) {
    BaseLevel::Reflect(t);
    t.Field("countdownImg", &DonTouch::countdownImg)
        .Field("kim", &DonTouch::kim)
        .Field("totalTime", &DonTouch::totalTime)
        .Field("clockClip", &DonTouch::clockClip)
        .Field("anim", &DonTouch::anim)
        .Field("winParticle", &DonTouch::winParticle)
        .Field("loseParticle", &DonTouch::loseParticle);
}

void DonTouch::Start() {
    currentTime = 0.0f;
    StartSequence(Run());
}

void DonTouch::OnDisable() {
    // Drops what is still pending for this object, such as a Touched waiting out kTouchDelay, so
    // it does not act on a disabled level.
    eng::Tweens(world()).Cancel(gameObject());
    CancelInvoke();
}

void DonTouch::SetCollidersEnabled(bool enabled) {
    for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>())
        collider->SetEnabled(enabled);
}

void DonTouch::Ring() {
    if (eng::Animator* a = anim.get()) a->Play(kRingState);
    sounds::PlayClip(clockClip, 1.0f);
}

eng::Sequence DonTouch::Run() {
    co_await eng::Wait(kStartDelay);
    eng::GameObject* hand = kim.get();
    // The hand starts where it was authored and turns clockwise one full turn.
    const float startAngle = hand ? 360.0f - hand->transform().rotation() : 0.0f;
    // A zero or negative totalTime skips the loop, so the divisions by duration never see zero.
    const float duration = totalTime > 0.0f ? totalTime : 0.0f;
    float elapsed = 0.0f;
    while (currentTime < duration) {
        co_await eng::NextFrame();
        float dt = world().time().deltaTime;
        elapsed += dt;
        currentTime += dt;
        if (hand = kim.get(); hand) {
            // With totalTime 10 and a hand authored at 90, startAngle is 270. At 5 s the sum is
            // 270 + 180 = 450, wrapped to 90, and the rotation set is 270: half a turn clockwise.
            // Capping elapsed keeps a long last frame from turning the hand past its full turn.
            float turned =
                std::fmod(startAngle + 360.0f * std::min(elapsed, duration) / duration, 360.0f);
            hand->transform().SetRotation(360.0f - turned);
        }
        if (eng::SpriteRenderer* ring = countdownImg.get())
            ring->SetFillAmount(currentTime / duration);
    }
    if (eng::SpriteRenderer* ring = countdownImg.get()) ring->SetFillAmount(1.0f);
    // A loss does not end the loop above, so this check is what keeps a win from following it.
    if (isLose) co_return;
    if (eng::ParticleSystem* burst = winParticle.get()) burst->Play();
    Ring();
    FinishLevel(kWinDelay);
    SetCollidersEnabled(false);
}

void DonTouch::OnMouseUpAsButton() {
    if (isLose || !LevelTakesInput(Map())) return;
    Invoke("Touched", kTouchDelay, [this] { Touched(); });
}

void DonTouch::Touched() {
    GameController* game = GameController::Instance.get();
    // Tested again because kTouchDelay has passed since the release: an earlier touch may have
    // lost already, or the game may have stopped taking taps.
    if (isLose || (game && !game->canTap)) return;
    isLose = true;
    SetCollidersEnabled(false);
    if (eng::ParticleSystem* burst = loseParticle.get()) burst->Play();
    Ring();
    ShowFalseAndReplay(kReplayDelay);
}

}  // namespace pondra
