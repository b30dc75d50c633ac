// The liquid counter.
#include "game/mechanics/count/counting_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Turns droplets entering a trigger into a count, a bar and finally a win. OnTriggerEnter2D counts
// and redraws through HPBar; at the target it sets isEnd and calls OnFinish, which runs onWin and
// schedules DelayWin, which hands over to the base class. Droplets arriving after that are still
// counted and drawn, but isEnd keeps the win from starting twice.
void CountingController::Reflect(eng::TypeBuilder<CountingController>& t) {
    IGame::Reflect(t);
    t.Field("count", &CountingController::count)
        .Field("countToWin", &CountingController::countToWin)
        .Field("onWin", &CountingController::onWin)
        .Field("delayWin", &CountingController::delayWin)
        .Field("timeDelayWin", &CountingController::timeDelayWin)
        .Field("isRemove", &CountingController::isRemove)
        .Field("isEnd", &CountingController::isEnd)
        .Field("trans", &CountingController::trans)
        .Field("o", &CountingController::o)
        .Field("setPar", &CountingController::setPar)
        .Field("countPar", &CountingController::countPar)
        .Field("isR", &CountingController::isR)
        .Field("listFires", &CountingController::listFires)
        .Method("HPBar", &CountingController::HPBar)
        .Method("OnFinish", &CountingController::OnFinish)
        .Method("DelayWin", &CountingController::DelayWin);
}

// At 3 of 10 the bar is 0.3 filling and 0.7 emptying. At 0 of 10 a filling bar is raised to 0.1;
// at 96 of 100 an emptying one has 0.04 left and is drawn as 0. A target of 0 or less counts as
// reached, which also avoids dividing by zero.
float CountingController::BarFill(int count, int countToWin, bool isReverse) {
    if (countToWin <= 0) return isReverse ? 0.0f : 1.0f;
    float total = static_cast<float>(countToWin);
    if (!isReverse) return std::clamp(static_cast<float>(count) / total, kMinFilling, 1.0f);
    float left = static_cast<float>(countToWin - count) / total;
    return left < kMinEmptying ? 0.0f : std::min(left, 1.0f);
}

void CountingController::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Metaball_liquid")) return;
    // The collider may sit on a child of the droplet, so the object holding the rigidbody is
    // preferred.
    eng::Rigidbody2D* body = other.attachedRigidbody();
    eng::GameObject& droplet = body ? body->gameObject() : other.gameObject();
    // A droplet made idle this step by a sink may still report its entry: it counts once.
    if (!droplet.activeInHierarchy()) return;
    // Deactivated, a droplet is idle again in its spawner's pool.
    if (isRemove) droplet.SetActive(false);
    ++count;
    if (trans) HPBar(isR);
    if (setPar && countPar) droplet.transform().SetParent(&countPar->transform());
    if (count >= countToWin && !isEnd) {
        isEnd = true;
        if (trans && o) eng::Tweens(world()).ScaleTo(*o, {0.0f, 0.0f, 0.0f}, kShrinkTime);
        OnFinish();
    }
}

void CountingController::HPBar(bool isReverse) {
    if (!trans) return;
    float x = BarFill(count, countToWin, isReverse);
    trans->transform().SetLocalScale({x, 1.0f, 1.0f});
    if (!isReverse) return;
    for (auto& fire : listFires)
        if (fire) fire->transform().SetLocalScale({x, x, 1.0f});
}

void CountingController::OnFinish() {
    onWin.Invoke();
    Invoke("DelayWin", timeDelayWin, [this] { DelayWin(); });
}

// The base method is named explicitly, since a plain OnFinish call would reach the override above
// and schedule DelayWin again.
void CountingController::DelayWin() {
    delayWin.Invoke();
    IGame::OnFinish();
}

}  // namespace pondra
